/*
 * Puts together the hub screen: a top bar, a row of tabs and three pages that share one page view
 * between the bars. Building comes first, then texts, then a lock on touches, and last the first
 * state, which the state manager drives from there on. Entering the screen registers the listeners
 * and starts the frame updates that feed the states, the coin counter and the main page. When a
 * dialog closes, its event comes back here, so the tasks can be refreshed and a gift's rewards
 * shown.
 */
#include "screens/hub/hub.h"

#include "data/constants.h"
#include "data/game_data.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/music_manager.h"
#include "framework/ui_manager.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/gift_dialog.h"
#include "screens/hub/levels_page.h"
#include "screens/hub/main_page.h"
#include "screens/hub/rate_prompt.h"
#include "screens/hub/task_page.h"
#include "screens/hub/theme.h"
#include "screens/play/dressing.h"
#include "screens/play/layout_file.h"
#include "screens/play/ui_tools.h"
#include "screens/play/warning_dialog.h"
#include "services/hub.h"

using namespace engine;
using namespace screens;
using namespace Vantor;

namespace {

constexpr Look kMoreGamesLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDBtnMoreGameInMain, 36};
constexpr float kMoreGamesTitleWidth = 230;
constexpr Color kBeyondThePages{10, 41, 38, 255};

// Gives null for a key that has no dialog of its own.
Kesto_UIDialog* debugDialogFor(KEY_CODE key) {
  switch (key) {
    case KEY_CODE_F3:
      return SORVEK_UIDailyBouns::create();
    case KEY_CODE_F4:
      return SORVEK_UIWarning::create();
    case KEY_CODE_F5:
      return SORVEK_UIContact::create();
    default:
      return nullptr;
  }
}

}  // namespace

SORVEK_UISelectLevel* SORVEK_UISelectLevel::create(SelectLevelSceneState entry) {
  return initialised(new SORVEK_UISelectLevel(entry));
}

bool SORVEK_UISelectLevel::init() {
  if (!Kesto_UILayer::init()) return false;
  setTouchEnabled(true);
  whenEntered([this] { SXAWRD_onLsardndEnterCallback(); });
  whenExiting([this] { SXAWRD_onLsardndExitCallback(); });

  createStates();
  // The calls below use the buttons and pages directly, so they may run only after this has
  // succeeded.
  if (!SXAWRD_initLsardndBtnInfo()) return false;
  SXAWRD_upLsardndGameLanguage();
  SXAWRD_setLsardndPageViewCanTouch(false, true);
  startFirstState();
  return true;
}

bool SORVEK_UISelectLevel::SXAWRD_initLsardndBtnInfo() {
  LayoutFile layout("UIMainSelect.csb", *this, 1);
  m_pRootWidget = layout.root();
  buildTopBar(layout);
  buildTabs(layout);

  for (Widget* bar : {m_pPanelTop, m_pPanelBottom}) {
    Widget* ground = layout.find("Image_Bg", bar);
    // The ground is widened or heightened to cover its bar but never shrunk: a ground 1080 wide in
    // a bar of 1200 becomes 1200, and one of 1300 stays as it is.
    ground->setSize({std::max(ground->width(), bar->width()), std::max(ground->height(), bar->height())});
    ground->setX(bar->width() / 2);
  }
  // The pages are measured against both bars, so they are built only once the layout has proved
  // complete.
  return layout.isComplete() && buildPages();
}

bool SORVEK_UISelectLevel::buildPages() {
  m_pWidgetLevels = screens::LevelsPage::create();
  m_pWidgetMain = SORVEK_WidgetMain::create();
  m_pWidgetTask = SORVEK_WidgetTask::create();
  // Checked before the page view is made, because all three pages are used without further checks
  // from here on.
  if (!m_pWidgetLevels || !m_pWidgetMain || !m_pWidgetTask) return false;

  const float bottom = m_pPanelBottom->bounds().top();
  m_pPageView = make<PageView>();
  // The page view fills the space between the bars. If the bottom bar ends at 150 and the top bar
  // begins at 1700, it is 1550 high and starts 150 above the root's origin.
  m_pPageView->setSize({m_pRootWidget->width(), m_pPanelTop->bounds().bottom() - bottom});
  m_pPageView->setPosition(m_pRootWidget->position() + Vec2{0, bottom});
  m_pPageView->setBounces(true);
  m_pPageView->setBackground(kBeyondThePages);
  m_pPageView->setTouchEnabled(false);
  addChild(m_pPageView, 0);

  const auto addPage = [this](auto* page) {
    // The size is set first, so it is already in place when the page lays itself out.
    page->setSize(m_pPageView->size());
    page->SXAWRD_initLsardndInfo(this);
    m_pPageView->addItem(page);
  };
  // The order of these calls decides the page indices, and it has to agree with the constants that
  // jumpToPage and scrollToPage are given.
  addPage(m_pWidgetLevels);
  addPage(m_pWidgetMain);
  addPage(m_pWidgetTask);
  m_pPageView->whenScrolled([this](ScrollEvent event) { followPages(event); });
  m_pPageView->jumpToPage(MainPage);
  return true;
}

// Runs while the screen is being built and again on each language message, so it has to stand
// being repeated.
void SORVEK_UISelectLevel::SXAWRD_upLsardndGameLanguage() {
  m_pWidgetMain->SXAWRD_upLsardndLanguage();
  m_pWidgetTask->SXAWRD_upLsardndLanguage();
  m_pWidgetLevels->SXAWRD_upLsardndLanguage();
  nameTabs();

  dress(m_pButtonMoreGame, gameData().text("more_game_name"), kMoreGamesLook);
  SORVEK_UITools::SXAWRD_setLsardndAdjustText(m_pButtonMoreGame, kMoreGamesTitleWidth);
  Label* caption = m_pButtonMoreGame->title();
  // This comes after the text has been set and fitted, because the position depends on the
  // caption's final height.
  caption->setPosition(m_pButtonMoreGame->width() / 2, caption->height() / 2 + gameData().reviseHeight());
}

// Works as a pair with the exit callback: updates are scheduled here and stopped there, so no
// frame runs while the screen is off stage.
void SORVEK_UISelectLevel::SXAWRD_onLsardndEnterCallback() {
  SXAWRD_addLsardndEventListener(SORVEK_CommonData::m_sMessageUpLanguage,
                                 [this](auto*) { SXAWRD_upLsardndGameLanguage(); });
  SXAWRD_addLsardndEventListener(SORVEK_CommonData::m_sMessageUpTaskButton,
                                 [this](auto*) { SXAWRD_upLsardndTaskRemind(); });
  SXAWRD_addLsardndEventListener(SORVEK_CommonData::m_sMessageUpCoin,
                                 [this](auto*) { SXAWRD_upLsardndUserCoin(); });
  SXAWRD_addLsardndEventListener(kDialogCloseEvent,
                                 [this](auto* event) { SXAWRD_handleLsardndDialogClose(event); });
  Kesto_MusicManager::getInstance()->SXAWRD_playLsardndMusic(selectedSceneSet().m_nSceneMusic, true);
  scheduleUpdate();
}

void SORVEK_UISelectLevel::SXAWRD_onLsardndExitCallback() { unscheduleUpdate(); }

void SORVEK_UISelectLevel::update(float seconds) {
  m_pStateManager->SXAWRD_upLsardndState(seconds);
  SXAWRD_upLsardndUICoin(seconds);
  m_pWidgetMain->SXAWRD_updateLsardnd(seconds);
}

// The excepted button keeps whatever state it had; with null, all six are switched.
void SORVEK_UISelectLevel::SXAWRD_setLsardndTouchState(Node* except, bool on) {
  for (Button* button : {m_pButtonMoreGame, m_pButtonSetting, m_pButtonCoin, m_pButtonSelect[LevelsPage],
                         m_pButtonSelect[MainPage], m_pButtonSelect[TaskPage]}) {
    if (button != except) button->setTouchEnabled(on);
  }
}

// With `all` false, the tabs, the settings button and the more-games button keep their state,
// while the coin button and those of the main page follow `can` in either case.
void SORVEK_UISelectLevel::SXAWRD_setLsardndPageViewCanTouch(bool can, bool all) {
  if (all) SXAWRD_setLsardndTouchState(nullptr, can);
  m_bIsPageViewCanTouch = can;
  m_pButtonCoin->setTouchEnabled(can);
  m_pWidgetMain->SXAWRD_setLsardndButtonTouch(can);
}

void SORVEK_UISelectLevel::SXAWRD_handleLsardndDialogClose(Kesto_Event* event) {
  // A gift restarts the task that it pays for, and coins spent in any dialog count toward one.
  m_pWidgetTask->SXAWRD_upLsardndTaskInfo();
  SXAWRD_upLsardndTaskRemind();

  // Stays null when there is no event or another kind of dialog has closed; the work for tasks
  // above is done regardless.
  const auto* gift = event ? dynamic_cast<SORVEK_UIGift*>(event->SXAWRD_getLsardndDataRef()) : nullptr;
  if (!gift) return;

  const SORVEK_GIFT_FROM source = gift->SXAWRD_getLsardndGiftFrom();
  // These two chests used up a counter of levels or stars when they were built, so the main page
  // now plays its move to the next goal.
  if (source == SORVEK_GIFT_FROM::LevelBox || source == SORVEK_GIFT_FROM::StarBox) {
    m_pWidgetMain->SXAWRD_playLsardndGotoNextLevelAnimation(SORVEK_WidgetMain::kAsItIs);
  }
  // The gift granted and saved its rewards while it was being built, so nothing is paid at this
  // point.
  flyRewardsToCounter(*gift);
}

// The back key works in every build, while the other keys open dialogs only in debug mode.
void SORVEK_UISelectLevel::SXAWRD_keyLsardndOnRelease(KEY_CODE key) {
  if (key == KEY_CODE_BACK) {
    goBack();
  } else if (SORVEK_CommonData::m_bIsDebug) {
    Kesto_UIManager::getInstance()->SXAWRD_showLsardndDialog(debugDialogFor(key), /*mask=*/false);
  }
}

// Each press undoes one layer: from a side page it scrolls to the main page, there it closes an
// open dialog, and only with neither left does it ask to exit.
void SORVEK_UISelectLevel::goBack() {
  if (m_pPageView->currentPage() != MainPage) {
    m_pPageView->scrollToPage(MainPage);
  } else if (m_pWidgetMain->SXAWRD_getLsardndIsShowDialog()) {
    m_pWidgetMain->SXAWRD_closeLsardndIsShowDialog(0);
  } else {
    Kesto_GameAbout::getInstance()->SXAWRD_gameLsardndExit();
  }
}
