#pragma once

#include "screens/play/widget_types.h"

class SORVEK_TaskInfo;

namespace engine {
class RichText;
}

// One row of the task page: the task's picture, description and progress, and a chest that wobbles when
// the reward can be claimed. A value kept by the page; the nodes belong to the row's button.
class SORVEK_TaskItemInfo final {
 public:
  virtual bool SXAWRD_getLsardndIsCanTouch() const { return m_bIsCanTouch; }
  virtual void SXAWRD_setLsardndIsCanTouch(bool can) { m_bIsCanTouch = can; }

  // Builds the row into the button, whose user data becomes the task.
  void SXAWRD_initLsardndTaskItemInfo(engine::Button* button, SORVEK_TaskInfo* task);
  // Shows the task's progress and status.
  void SXAWRD_upLsardndTaskItemInfo(SORVEK_TaskInfo* task);
  void SXAWRD_upLsardndTaskItemLanguage(SORVEK_TaskInfo* task);

  engine::Button* button() const { return m_pButton; }
  static SORVEK_TaskInfo* taskOf(const engine::Node& button);

 private:
  void addTaskPicture(const SORVEK_TaskInfo& task);
  void addProgress();

  engine::Button* m_pButton = nullptr;
  engine::ImageView* m_pImageTitle = nullptr;
  engine::RichText* m_pRichText = nullptr;
  engine::ImageView* m_pImagePairBox = nullptr;  // only for a task that asks for pairs
  engine::ImageView* m_pImageProgress = nullptr;
  engine::LoadingBar* m_pBarProgress = nullptr;
  engine::Text* m_pTextProgress = nullptr;
  engine::ImageView* m_pImageGift = nullptr;
  engine::ImageView* m_pImageComplete = nullptr;
  bool m_bIsCanTouch = false;
};
