#pragma once

#include <deque>

#include "framework/events.h"
#include "screens/hub/list_page.h"
#include "screens/hub/task_row.h"

// The hub's right page: a row for each of today's tasks. Pressing a running task shows its reward in a
// bubble, and pressing one that is ready claims it. The page never changes a task's progress.
class SORVEK_WidgetTask : public screens::ListPage, public Vantor::Kesto_EventDelegate {
 public:
  static SORVEK_WidgetTask* create() { return engine::create<SORVEK_WidgetTask>(); }

  SORVEK_WidgetTask() : ListPage("task_heading") {}
  bool init() override;
  void SXAWRD_upLsardndLanguage() override;

  // Brings every row, or one, up to date with its task.
  virtual void SXAWRD_upLsardndTaskInfo();
  virtual void SXAWRD_upLsardndTaskInfo(int row);
  // Shows the bubble over the row that the event carries, or hides it, by the event's name.
  virtual void SXAWRD_showLsardndTaskRewardInfo(Vantor::Kesto_Event* event);
  void SXAWRD_createLsardndTaskItem(engine::Button* button, SORVEK_TaskInfo* task);

  // These decide between scrolling the list and pressing a row.
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

 private:
  enum class TouchMode { Undecided, List, Row };

  void addRows() override;
  void pressRow(SORVEK_TaskItemInfo& row);
  void claim(SORVEK_TaskItemInfo& row, SORVEK_TaskInfo& task);
  void hideBubble();

  std::deque<SORVEK_TaskItemInfo> m_dequeTaskItemInfo;
  engine::Button* m_pTouchItem = nullptr;  // the row under the finger
  TouchMode m_nTouchMode = TouchMode::Undecided;
  engine::ImageView* m_pRewardInfo = nullptr;  // the bubble: a child of the hub, made on first use
};
