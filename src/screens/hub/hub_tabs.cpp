// The hub's bottom bar: a tab for each page, and a highlight that slides along with the pages.
#include "data/constants.h"
#include "data/game_data.h"
#include "data/task_manager.h"
#include "engine/actions/actions.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"
#include "screens/hub/hub.h"
#include "screens/hub/list_page.h"
#include "screens/hub/main_page.h"
#include "screens/hub/ornaments.h"
#include "screens/play/dressing.h"
#include "screens/play/layout_file.h"
#include "screens/play/ui_tools.h"

using namespace engine;
using namespace screens;

namespace {

// Indexed by Page, so the order of the rows must match that enum.
constexpr struct {
  const char* picture;
  const char* titleKey;
} kTabs[SORVEK_UISelectLevel::PageCount] = {
    {"buttonLevels.png", "levels_name"},
    {"buttonHome.png", "scene_title"},
    {"buttonRanking.png", "task_name"},
};

// The look of a tab in one of its two conditions: background frame, button size, height in the bar
// and scale of the icon.
struct TabShape {
  const char* ground;
  Size size;
  float y;
  float pictureScale;
};
constexpr TabShape kRaisedTab{"selectBG.png", {235, 240}, 260, 1.2f};
constexpr TabShape kRestingTab{"unSelectBG.png", {220, 220}, 115, 1};

// The two resting tabs have a slot of this width each; the raised one takes the rest of the bar.
constexpr float kSlotWidth = 368;
// What remains of the bar is the raised tab's slot: a bar 1242 wide leaves 1242 - 736 = 506.
constexpr float kRestingWidth = 2 * kSlotWidth;
constexpr float kSlideSeconds = 0.2f;
constexpr Look kTitleLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDBtnPageViewInMain, 60};

// Moves a node sideways only. Running actions are stopped first, or an unfinished slide would go
// on pulling towards its old place. The target takes the node's present y, so a new height must be
// set before the call.
void slideTo(Node& node, float x, bool animate) {
  node.stopAllActions();
  if (animate) {
    node.run(act::moveTo(kSlideSeconds, {x, node.position().y}));
  } else {
    node.setX(x);
  }
}

}  // namespace

void SORVEK_UISelectLevel::buildTabs(LayoutFile& layout) {
  const float width = stage().visibleRect().size.width;
  m_pPanelBottom = layout.find("Panel_Bottom");
  m_pPanelBottom->setPosition(0, SORVEK_UITools::SXAWRD_getLsardndBannerHeight());
  m_pPanelBottom->setSize({width, m_pPanelBottom->height()});

  m_pImageSelectBg = layout.find<ImageView>("Image_SelectBg", m_pPanelBottom);
  // As wide as the raised tab's slot, so that it covers the slot exactly when the pages are at
  // rest.
  m_pImageSelectBg->setSize({width - kRestingWidth, m_pImageSelectBg->height()});
  m_pImageSelectBg->setUserNumber(MainPage);
  m_cSelectBgPosition = m_pImageSelectBg->position();
  m_pImageLine1 = layout.find<ImageView>("Image_vLine1");
  m_pImageLine2 = layout.find<ImageView>("Image_vLine2");

  for (int tab = 0; tab < PageCount; ++tab) {
    // The layout counts its buttons from 1, the pages from 0: Button_Select1 belongs to
    // LevelsPage.
    Button* button = m_pButtonSelect[tab] = layout.find<Button>("Button_Select" + std::to_string(tab + 1));
    button->setUserNumber(tab);
    wire(button, [this, tab] { pressTab(tab); });
    m_pImageSelect[tab] = makePicture(kTabs[tab].picture, {175, 180});
    button->renderer()->addChild(m_pImageSelect[tab], 1, "SelectImageName");
  }
  // Needs all three buttons and icons in place. Without animation, since there is no earlier
  // arrangement to slide from.
  SXAWRD_upLsardndPageViewSelect(MainPage, false);
  SXAWRD_upLsardndTaskRemind();
}

void SORVEK_UISelectLevel::nameTabs() {
  for (int tab = 0; tab < PageCount; ++tab) {
    Button* button = m_pButtonSelect[tab];
    dress(button, gameData().text(kTabs[tab].titleKey), kTitleLook);
    // Fits the title into the highlight with 40 units to spare.
    SORVEK_UITools::SXAWRD_setLsardndAdjustText(button, m_pImageSelectBg->width() - 40);
    button->title()->setPosition(button->width() / 2, gameData().reviseHeight() - 40);
  }
}

// Lays out the whole bar with `selected` raised. It changes neither the page nor the highlight;
// followPages moves the highlight and calls this when another page becomes the nearest.
void SORVEK_UISelectLevel::SXAWRD_upLsardndPageViewSelect(int selected, bool animate) {
  raisedTab_ = selected;
  const float raisedWidth = m_pPanelBottom->width() - kRestingWidth;
  // Left edge of a slot; tabs right of the raised one are pushed on by its greater width. In a bar
  // 1242 wide with tab 1 raised, the edges are 0, 368, 874 and 1242. The last is the edge of a tab
  // 3 that does not exist, and closes the slot of tab 2.
  const auto leftEdge = [&](int tab) {
    return tab <= selected ? kSlotWidth * tab : kSlotWidth * (tab - 1) + raisedWidth;
  };

  for (int tab = 0; tab < PageCount; ++tab) {
    const TabShape& shape = tab == selected ? kRaisedTab : kRestingTab;
    Button* button = m_pButtonSelect[tab];
    button->setPicture(Picture::frame(shape.ground));
    button->setSize(shape.size);
    button->setY(shape.y);
    button->title()->setVisible(tab == selected);
    button->title()->setPosition(shape.size.width / 2, -30);
    m_pImageSelect[tab]->setPosition(shape.size.centre());
    m_pImageSelect[tab]->setScale(shape.pictureScale);
    slideTo(*button, (leftEdge(tab) + leftEdge(tab + 1)) / 2, animate);
  }
  // The lines mark the two borders between the three slots, so they move with them.
  slideTo(*m_pImageLine1, leftEdge(MainPage), animate);
  slideTo(*m_pImageLine2, leftEdge(TaskPage), animate);
}

void SORVEK_UISelectLevel::SXAWRD_upLsardndTaskRemind() {
  showRemindDot(*m_pButtonSelect[TaskPage], dailyTasks().SXAWRD_getLsardndIsHavaTaskReward());
}

// Only starts the scroll; the tabs change shape in followPages as the pages pass. Pressing the
// chosen tab again scrolls nothing, but still hides the reward bubble and closes the main page's
// open dialog.
void SORVEK_UISelectLevel::pressTab(int tab) {
  SXAWRD_sendLsardndEvent(SORVEK_CommonData::m_sMessageHideTaskRewardInfo);
  const bool changes = tab != m_pImageSelectBg->userNumber();
  if (changes) {
    m_cSelectBgPosition = m_pImageSelectBg->position();
    m_pImageSelectBg->setUserNumber(tab);
    m_pPageView->scrollToPage(tab);
  }
  if (m_pWidgetMain->SXAWRD_getLsardndIsShowDialog()) {
    m_pWidgetMain->SXAWRD_closeLsardndIsShowDialog(changes ? 0.5f : 0);
  }
}

void SORVEK_UISelectLevel::followPages(ScrollEvent event) {
  if (event == ScrollEvent::AutoScrollEnded) {
    // Once the pages rest, the lists out of sight go back to their start. The main page is left
    // out because listPage has no list for it.
    for (const Page page : {LevelsPage, TaskPage}) {
      if (page != m_pPageView->currentPage()) listPage(page)->getListView()->jumpToStart();
    }
    return;
  }

  // The container moves left as the pages advance, hence the minus. With pages 1242 wide, a
  // container at -621 is half a page on, so x = 0.5 * 368 = 184.
  const float x = -m_pPageView->container()->position().x / m_pPageView->width() * kSlotWidth;
  m_pImageSelectBg->setX(x);
  // The borders lie halfway between resting places, at 184 and 552. Exactly on a border the page
  // to the right wins.
  const Page nearest = x < 0.5f * kSlotWidth ? LevelsPage : x < 1.5f * kSlotWidth ? MainPage : TaskPage;
  m_pImageSelectBg->setUserNumber(nearest);
  // Without this return each scroll event would lay out the tabs again and restart their slide.
  if (nearest == raisedTab_) return;

  SXAWRD_upLsardndPageViewSelect(nearest, true);
  // The reward bubble belongs to the hub, and would stay behind when its page leaves.
  SXAWRD_sendLsardndEvent(SORVEK_CommonData::m_sMessageHideTaskRewardInfo);
}
