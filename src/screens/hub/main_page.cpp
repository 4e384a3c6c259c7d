/*
 * Sets up the hub's middle page in two stages. init() finds or adds the buttons, registers the
 * listeners and creates the chest's states; SXAWRD_initLsardndInfo() follows when the size and the
 * hub are known, adds the backdrop and places everything. All the buttons share one click handler,
 * which tells them apart by pointer and opens a dialog or scene or passes the click to the hub.
 * Later events refresh single parts, such as the dot on the free button or the backdrop.
 */
#include "screens/hub/main_page.h"

#include "data/constants.h"
#include "data/game_data.h"
#include "data/save_record.h"
#include "devtools/ads_test_dialog.h"
#include "devtools/level_browser.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "framework/ui_manager.h"
#include "screens/hub/free_ladder.h"
#include "screens/hub/gift_dialog.h"
#include "screens/hub/hub.h"
#include "screens/hub/ornaments.h"
#include "screens/hub/theme.h"
#include "screens/play/dressing.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"
#include "services/event_names.h"

using namespace engine;
using namespace screens;
using namespace Vantor;

namespace {

// The same file name is used for the first backdrop and for the one that replaces it, whose folder
// comes with the event.
constexpr char kSceneryFile[] = "level_bg.jpg";
constexpr Look kFreeLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDBtnYuanInMain, 64};
constexpr Look kOpenLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDFangCompleteInMain, 82};
constexpr float kOpenTitleWidth = 270;
constexpr float kSideMargin = 50;
constexpr float kRowGap = 70;
constexpr std::uint8_t kGiftMaskOpacity = 238;

// Reaching the goal exactly is enough: 20 stars of 20 make the box full.
bool isStarBoxFull() {
  return saveRecord().SXAWRD_getLsardndCollectStarCount() >=
         saveRecord().SXAWRD_getLsardndCollectStarDestCount();
}

// The text is set first, because the width adjustment and the position work on the title that
// dress() fills.
void sayOpen(Button* box, float x) {
  dress(box, gameData().text("open"), kOpenLook);
  SORVEK_UITools::SXAWRD_setLsardndAdjustText(box, kOpenTitleWidth);
  box->title()->setPosition(x, box->height() / 2 + gameData().reviseHeight());
}

}  // namespace

bool SORVEK_WidgetMain::init() {
  LayoutFile layout("WidgetMain.csb");
  m_pRootWidget = layout.root();
  addChild(m_pRootWidget, 1);
  m_pPanelMain = layout.find("Panel_Main");
  m_pButtonStart = layout.find<Button>("Button_Start", m_pPanelMain);
  m_pButtonDebugAds = layout.find<Button>("Button_DebugAds", m_pPanelMain);
  m_pButtonBuildMap = layout.find<Button>("Button_BuildMap", m_pPanelMain);
  // The buttons are used without null checks from here on, so an incomplete layout has to end
  // init() now. This includes the two debug buttons, which the layout must contain even when they
  // stay hidden.
  if (!layout.isComplete()) return false;

  m_nShowStage = stageBeforeLastLevel();
  wireButton(m_pButtonStart);
  for (Button* button : {m_pButtonDebugAds, m_pButtonBuildMap}) {
    wireButton(button);
    button->setVisible(SORVEK_CommonData::m_bIsDebug);
  }

  addTimedChest();
  m_pButtonFree = addButton("Button_Free");
  SXAWRD_setLsardndYuanButton(m_pButtonFree, "play_gold_03.png", false);
  m_pButtonFree->title()->setVisible(true);
  addStarBox();

  // Called by hand for the first display, as the listeners report only later changes. The free
  // button must exist by now, because the dot is put on it.
  SXAWRD_upLsardndFreeState(nullptr);
  SXAWRD_upLsardndThemeState(nullptr);
  listen();
  createChestStates();
  SXAWRD_upLsardndGetRewardState(nullptr);
  return true;
}

void SORVEK_WidgetMain::wireButton(Button* button) {
  wire(button, [this, button] { SXAWRD_clickLsardndButton(button); });
}

void SORVEK_WidgetMain::listen() {
  using Self = SORVEK_WidgetMain;
  // Each row ties an event name to the method that handles it, so a further listener is one more
  // row with a method of this signature.
  const std::pair<const char*, void (Self::*)(Kesto_Event*)> listeners[] = {
      {kNetTimeOverEvent, &Self::SXAWRD_upLsardndGiftButton},
      {kDialogCloseEvent, &Self::SXAWRD_handleLsardndDialogClose},
      {SORVEK_CommonData::m_sMessageUpFreeButton, &Self::SXAWRD_upLsardndFreeState},
      {SORVEK_CommonData::m_sMessageUpMainBg, &Self::SXAWRD_upLsardndMainBg},
      {SORVEK_CommonData::m_sMessageUpThemeButton, &Self::SXAWRD_upLsardndThemeState},
      {SORVEK_CommonData::m_sMessageUpGetTimeRewardButton, &Self::SXAWRD_upLsardndGetRewardState},
  };
  for (const auto& [name, handler] : listeners) {
    // The method pointer is copied into the lambda, which outlives the local table.
    SXAWRD_addLsardndEventListener(name,
                                   [this, handle = handler](Kesto_Event* event) { (this->*handle)(event); });
  }
}

void SORVEK_WidgetMain::SXAWRD_initLsardndInfo(SORVEK_UISelectLevel* hub) {
  m_pSelectLevel = hub;
  m_pRootWidget->setSize(size());
  m_pPanelMain->setSize(size());
  m_pImageBg = makeBackdrop(themePicture(kSceneryFile), {{0, 0}, size()});
  // Goes to -1, behind the root widget, which init() added at 1.
  addChild(m_pImageBg, -1);

  timedChest().setFull(false);
  starBox().setFull(false);
  showCountdown();
  // Stays off until SXAWRD_setLsardndButtonTouch(true) switches it on with the others.
  m_pButtonFree->setTouchEnabled(false);
  SXAWRD_upLsardndInfo();
}

void SORVEK_WidgetMain::SXAWRD_upLsardndInfo() {
  // Positions are centres, so half the width is added to the margin. A button 200 wide goes to x =
  // 150 on the left, and to 850 on the right of a page 1000 wide.
  const auto placeLeft = [](Node* node, float y) { node->setPosition(kSideMargin + node->width() / 2, y); };
  const auto placeRight = [this](Node* node, float y) {
    node->setPosition(width() - kSideMargin - node->width() / 2, y);
  };

  const float boxesY = height() - kRowGap - m_pButtonTimeReward->height() / 2;
  placeLeft(m_pButtonTimeReward, boxesY);
  placeRight(m_pButtonStar, boxesY);
  // Reads the chest's bounds, so the chest must have been placed before. With a page 2000 high, a
  // chest 200 high and a free button 160 high, the chest's centre is at 1830, its foot at 1730 and
  // the free button's centre at 1580.
  placeLeft(m_pButtonFree, m_pButtonTimeReward->bounds().bottom() - kRowGap - m_pButtonFree->height() / 2);

  const float startY = height() / 4;
  m_pButtonStart->setPosition(width() / 2, startY);
  placeLeft(m_pButtonBuildMap, startY);
  placeRight(m_pButtonDebugAds, startY);
}

void SORVEK_WidgetMain::SXAWRD_upLsardndLanguage() {
  SXAWRD_setLsardndLevelButton();
  dress(m_pButtonFree, "Free", kFreeLook);
  m_pButtonFree->title()->setPosition(m_pButtonFree->size().centre() - Vec2{0, 120});
  // On a chest button 400 wide the title is centred at x = 270.
  sayOpen(m_pButtonTimeReward, m_pButtonTimeReward->width() * 3 / 5 + 30);
  sayOpen(m_pButtonStar, m_pButtonStar->width() / 3);
  // Only the font changes here; the text of the gauge is left as it is.
  m_pTextStar->label()->setFont(fontFile(Font::Numbers));
}

// Turning touch on does not open a box that is not ready, while turning it off affects all four
// buttons. The answer holds for the moment of the call, so it has to be called again after a box
// fills or empties.
void SORVEK_WidgetMain::SXAWRD_setLsardndButtonTouch(bool on) {
  m_pButtonStar->setTouchEnabled(on && isStarBoxFull());
  m_pButtonTimeReward->setTouchEnabled(on && isTimedRewardReady());
  m_pButtonStart->setTouchEnabled(on);
  m_pButtonFree->setTouchEnabled(on);
}

void SORVEK_WidgetMain::SXAWRD_clickLsardndButton(Object* sender) {
  // Drops clicks while a dialog is open, including the delayed one from
  // SXAWRD_clickLsardndStartButton().
  if (isAnyDialogOpen()) return;

  if (sender == m_pButtonStart) {
    m_pSelectLevel->SXAWRD_clickLsardndLevelButton(nullptr);
  } else if (sender == m_pButtonFree) {
    // The two boxes below are tested again at the click, since their state may have changed after
    // touch was switched on. A box that fails the test matches no later branch, so nothing
    // happens.
    openDialog(SORVEK_UIFree::create());
  } else if (sender == m_pButtonTimeReward && isTimedRewardReady()) {
    openDialogAtOnce(SORVEK_UIGift::create(SORVEK_GIFT_FROM::TimedChest), kGiftMaskOpacity);
  } else if (sender == m_pButtonStar && isStarBoxFull()) {
    openDialogAtOnce(SORVEK_UIGift::create(SORVEK_GIFT_FROM::StarBox), kGiftMaskOpacity);
  } else if (sender == m_pButtonDebugAds) {
    openDialog(SORVEK_UIAdsTest::create());
  } else if (sender == m_pButtonBuildMap) {
    if (auto* browser = SORVEK_BuildMap::create())
      Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(browser);
  }
}

void SORVEK_WidgetMain::SXAWRD_clickLsardndStartButton(float delay) {
  // Takes the same path as a real click, so whether a dialog is open is judged when the delay
  // ends, not when this is called.
  run(act::after(delay, act::call([this] { SXAWRD_clickLsardndButton(m_pButtonStart); })));
}

void SORVEK_WidgetMain::SXAWRD_handleLsardndDialogClose(Kesto_Event* event) {
  // The event is sent for other dialogs too; the cast picks out the free ladder, the only one
  // after which the dot is worked out again here.
  if (event && dynamic_cast<SORVEK_UIFree*>(event->SXAWRD_getLsardndDataRef())) {
    SXAWRD_upLsardndFreeState(nullptr);
  }
}

void SORVEK_WidgetMain::SXAWRD_upLsardndFreeState(Kesto_Event* /*event*/) {
  // The dot stays on after the last step too: only opening the ladder starts it afresh on a new day.
  const int videos = saveRecord().SXAWRD_getLsardndPlayRewardVedioIndex();
  const bool mayWait = saveRecord().isAtLadderPause();
  // At a pause of the ladder the dot depends on the waiting time alone: hidden while any is left,
  // shown at 0. Elsewhere it shows as long as the index is not above kSteps.
  showRemindDot(*m_pButtonFree, mayWait ? saveRecord().SXAWRD_getLsardndPlayRewardVedioWaitTime() <= 0
                                        : videos <= SORVEK_UIFree::kSteps);
}

void SORVEK_WidgetMain::SXAWRD_upLsardndMainBg(Kesto_Event* event) {
  // Without an event there is no folder to load from, so the present picture stays.
  if (!event) return;
  const Picture scenery = Picture::file(event->SXAWRD_getLsardndDataString() + "/" + kSceneryFile);
  // A change that arrives during an earlier fade would start from a half-faded picture, so that
  // fade is stopped and full opacity restored first.
  m_pImageBg->stopAllActions();
  m_pImageBg->setOpacity(255);
  // The picture is swapped after 0.3 seconds, when the old one is fully faded out, and the whole
  // change takes 0.5. The lambda holds its own copy of the picture because it runs after this
  // method has returned.
  m_pImageBg->run(
      act::sequence({act::fadeOut(0.2f), act::wait(0.1f),
                     act::call([this, scenery] { m_pImageBg->setPicture(scenery); }), act::fadeIn(0.2f)}));
}
