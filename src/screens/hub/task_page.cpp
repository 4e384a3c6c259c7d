/*
 * Builds one button per daily task and turns each touch into a scroll of the list or a press of a
 * row. The page receives the touches itself and hands them on to the list and to at most one row.
 * A press either claims a reward or sends an event that this page also listens for, and which
 * opens the bubble. Rows and tasks share their index, and a button carries its task as user data.
 * Building a row sets its progress; its description comes with the language update.
 */
#include "screens/hub/task_page.h"

#include <cmath>

#include "core/tools.h"
#include "data/constants.h"
#include "data/task_manager.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"
#include "screens/hub/gift_dialog.h"
#include "screens/hub/hub.h"
#include "screens/hub/reward_bubble.h"
#include "screens/play/dressing.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"

using namespace engine;
using namespace screens;
using namespace Vantor;

namespace {

// A move this long, in points along either axis, scrolls the list.
constexpr float kScrollDistance = 10;
constexpr std::uint8_t kGiftMaskOpacity = 230;
constexpr int kBubbleZ = 100;

}  // namespace

bool SORVEK_WidgetTask::init() {
  LayoutFile layout("WidgetTask.csb");
  adoptLayout(layout, "ListView_Task");
  for (const char* name :
       {SORVEK_CommonData::m_sMessageShowTaskRewardInfo, SORVEK_CommonData::m_sMessageHideTaskRewardInfo}) {
    SXAWRD_addLsardndEventListener(name, [this](auto* event) { SXAWRD_showLsardndTaskRewardInfo(event); });
  }
  return layout.isComplete();
}

void SORVEK_WidgetTask::addRows() {
  for (int row = 0; SORVEK_TaskInfo* task = dailyTasks().SXAWRD_getLsardndTaskInfo(row); ++row) {
    auto* button = make<Button>();
    button->setSize(rowPattern_->size());
    SXAWRD_createLsardndTaskItem(button, task);
    m_pListView->addItem(button);
    SXAWRD_upLsardndTaskInfo(row);
  }
}

void SORVEK_WidgetTask::SXAWRD_createLsardndTaskItem(Button* button, SORVEK_TaskInfo* task) {
  // Growing a deque at its end keeps references to its elements valid, so the press handler may
  // hold on to `row`. In a vector the rows could move and leave it dangling.
  SORVEK_TaskItemInfo& row = m_dequeTaskItemInfo.emplace_back();
  row.SXAWRD_initLsardndTaskItemInfo(button, task);
  wire(button, [this, &row] { pressRow(row); });
  // The page hands touches to the button by direct calls, so that it can cancel a press once the
  // list scrolls.
  button->setTouchEnabled(false);
}

void SORVEK_WidgetTask::SXAWRD_upLsardndLanguage() {
  ListPage::SXAWRD_upLsardndLanguage();
  for (SORVEK_TaskItemInfo& row : m_dequeTaskItemInfo) {
    row.SXAWRD_upLsardndTaskItemLanguage(SORVEK_TaskItemInfo::taskOf(*row.button()));
  }
}

void SORVEK_WidgetTask::SXAWRD_upLsardndTaskInfo() {
  for (std::size_t row = 0; row < m_dequeTaskItemInfo.size(); ++row) SXAWRD_upLsardndTaskInfo(row);
}

void SORVEK_WidgetTask::SXAWRD_upLsardndTaskInfo(int row) {
  // An index without a task is ignored, but one with a task must have its row built already: the
  // deque is indexed unchecked.
  if (SORVEK_TaskInfo* task = dailyTasks().SXAWRD_getLsardndTaskInfo(row)) {
    m_dequeTaskItemInfo[row].SXAWRD_upLsardndTaskItemInfo(task);
  }
}

void SORVEK_WidgetTask::pressRow(SORVEK_TaskItemInfo& row) {
  SORVEK_TaskInfo& task = *SORVEK_TaskItemInfo::taskOf(*row.button());
  if (task.SXAWRD_getLsardndTaskStaus() == SORVEK_TaskInfo::RewardReady) {
    claim(row, task);
  } else {
    SXAWRD_sendLsardndEvent(SORVEK_CommonData::m_sMessageShowTaskRewardInfo, row.button());
  }
}

void SORVEK_WidgetTask::claim(SORVEK_TaskItemInfo& row, SORVEK_TaskInfo& task) {
  // Blocks a second claim first of all. The row stays closed until its
  // SXAWRD_upLsardndTaskItemInfo runs again.
  row.SXAWRD_setLsardndIsCanTouch(false);
  // True keeps the row in use, with a new description that fades in at the end of 0.9 seconds;
  // false ends the task.
  if (task.SXAWRD_addLsardndTaskCount()) {
    row.SXAWRD_upLsardndTaskItemLanguage(&task);
    row.button()->setOpacity(0);
    row.button()->run(act::sequence({act::fadeOut(0.2f), act::wait(0.5f), act::fadeIn(0.2f)}));
  } else {
    task.SXAWRD_setLsardndTaskStaus(SORVEK_TaskInfo::Finished);
  }

  // The gift saves as it opens, so the task's new state is stored together with its reward.
  SXAWRD_sendLsardndEvent(SORVEK_CommonData::m_sMessageHideTaskRewardInfo);
  openDialogAtOnce(SORVEK_UIGift::create(SORVEK_GIFT_FROM::Task, {rewardOf(task)}), kGiftMaskOpacity);
  SXAWRD_sendLsardndEvent(SORVEK_CommonData::m_sMessageUpTaskButton);
}

void SORVEK_WidgetTask::SXAWRD_showLsardndTaskRewardInfo(Kesto_Event* event) {
  if (!event) return;
  if (event->name() == SORVEK_CommonData::m_sMessageHideTaskRewardInfo) return hideBubble();
  auto* row = dynamic_cast<Button*>(event->SXAWRD_getLsardndDataRef());
  if (!row) return;

  // The bubble hangs from m_pSelectLevel, not from the row, so it does not follow the list, and
  // scrolling has to hide it.
  if (!m_pRewardInfo) {
    m_pRewardInfo = makePicture("tips_bg.png");
    m_pRewardInfo->setAnchor({0.5f, 0});
    m_pSelectLevel->addChild(m_pRewardInfo, kBubbleZ);
  }
  // Placed afresh also for the same row, which may have scrolled since.
  const Vec2 chest = Kesto_Tools::SXAWRD_getLsardndRelativePosition(row->find("Image_Gift"), m_pSelectLevel);
  fillRewardBubble(*m_pRewardInfo, rewardOf(*SORVEK_TaskItemInfo::taskOf(*row)), chest);
  m_pRewardInfo->setVisible(true);
}

void SORVEK_WidgetTask::hideBubble() {
  if (m_pRewardInfo) m_pRewardInfo->setVisible(false);
}

bool SORVEK_WidgetTask::onTouchBegan(const Touch& touch) {
  m_pTouchItem = nullptr;
  for (const SORVEK_TaskItemInfo& row : m_dequeTaskItemInfo) {
    if (row.SXAWRD_getLsardndIsCanTouch() && row.button()->onTouchBegan(touch)) {
      m_pTouchItem = row.button();
      break;
    }
  }
  m_nTouchMode = m_pTouchItem ? TouchMode::Undecided : TouchMode::List;
  // The list hears of the touch even when a row took it, because the gesture may still become a
  // scroll.
  m_pListView->onTouchBegan(touch);
  return true;
}

void SORVEK_WidgetTask::onTouchMoved(const Touch& touch) {
  if (m_nTouchMode == TouchMode::Undecided) {
    const bool far = std::max(std::abs(touch.delta().x), std::abs(touch.delta().y)) >= kScrollDistance;
    // The first move settles the mode for the rest of the touch: a delta of (3, -12) measures 12
    // and picks List, while (3, -6) measures 6 and picks Row, after which no move reaches the
    // list.
    m_nTouchMode = far ? TouchMode::List : TouchMode::Row;
  }
  if (m_nTouchMode != TouchMode::List) return;
  m_pListView->onTouchMoved(touch);
  hideBubble();
}

void SORVEK_WidgetTask::onTouchEnded(const Touch& touch) {
  // The member is cleared before the row is called, so a press handler finds no touch item. A
  // touch that ends without a move is still Undecided and counts as a press.
  if (Button* row = std::exchange(m_pTouchItem, nullptr)) {
    if (m_nTouchMode == TouchMode::List) {
      row->onTouchCancelled(touch);
    } else {
      row->onTouchEnded(touch);
    }
  }
  m_pListView->onTouchEnded(touch);
}

void SORVEK_WidgetTask::onTouchCancelled(const Touch& touch) {
  if (Button* row = std::exchange(m_pTouchItem, nullptr)) row->onTouchCancelled(touch);
  hideBubble();
  m_pListView->onTouchCancelled(touch);
}
