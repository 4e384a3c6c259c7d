#pragma once

#include <array>
#include <vector>

#include "framework/ui_dialog.h"
#include "screens/play/video_offer.h"
#include "screens/play/widget_types.h"

class SORVEK_UITopCommon;

namespace screens {
class LayoutFile;
}

// What one step of the ladder pays.
struct SORVEK_FreeReward {
  int coins = 0;
  int freePlays = 0;
  int bombs = 0;
};

// The ladder of free rewards: ten steps a day, each paid for one watched video, with a wait after every
// third. The save record keeps the step and the wait. Only the close button closes it.
class SORVEK_UIFree : public Vantor::Kesto_UIDialog, public screens::VideoOffer {
 public:
  static constexpr int kSteps = 10;

  static SORVEK_UIFree* create() { return engine::create<SORVEK_UIFree>(); }
  bool init() override;
  void SXAWRD_onLsardndWatchVedioResult(bool watched) override;

  // Every frame: the clocks, then what the last click asked for.
  virtual void SXAWRD_upLsardndLoading(float seconds);
  virtual void SXAWRD_upLsardndRewardBtnIndoTime(float seconds);

  // False when the layout lacks a widget.
  virtual bool SXAWRD_initLsardndInfo();
  // All texts; those of the steps alone; and which steps are done, with the watch button to match.
  virtual void SXAWRD_upLsardndInfo();
  virtual void SXAWRD_upLsardndPanelInfo(engine::Widget* panel);
  virtual void SXAWRD_upLsardndPanelRewardBtnInfo();

  // Pays the current step, saves, and flies the rewards into a top bar that slides down for them.
  virtual void SXAWRD_playLsardndRewardAnimation();

 private:
  enum class ClickAction { None, Watch, Close };

  // The widgets of one step.
  struct Rung {
    engine::Widget* item = nullptr;
    engine::Text* title = nullptr;
    engine::Widget* arrow = nullptr;
    engine::ImageView* ground = nullptr;
    std::vector<engine::Text*> counts;  // coins, free plays, bombs, as far as the step has them
  };

  // From 0 to kSteps, whatever the save record holds.
  static int stepsClimbed();
  static float waitLeft();

  // free_ladder.cpp
  bool addTopBar();
  void request(ClickAction action);
  void setWatchable(bool watchable);

  // free_ladder_steps.cpp
  void findRungs(screens::LayoutFile& layout);
  void showRung(int step);
  void moveHighlight(int step);
  void showWatchButton();

  const std::vector<SORVEK_FreeReward> m_vecFreeRewards{
      {200, 0, 0}, {200, 0, 0}, {200, 1, 0}, {250, 0, 0}, {250, 0, 0},
      {250, 1, 0}, {300, 0, 0}, {300, 0, 0}, {300, 1, 0}, {500, 1, 1},
  };

  engine::Widget* m_pRootWidget = nullptr;
  engine::Text* m_pLabelTitle = nullptr;
  engine::Button* m_pButtonClose = nullptr;
  engine::Widget* m_pPanelLadder = nullptr;
  std::array<Rung, kSteps> rungs_;
  engine::Button* m_pButtonWatch = nullptr;
  engine::Text* m_pTextDayTime = nullptr;       // counts down to the next day's ladder
  engine::ImageView* m_pImageChoose = nullptr;  // the frame around the current step
  SORVEK_UITopCommon* m_pTopCommon = nullptr;

  ClickAction m_nClickAction = ClickAction::None;
  static constexpr float m_fClickCoolLength = 0.2f;
  float m_fClickCoolTime = 0;  // seconds until the close button reacts again
  float m_fWaitSign = -1;      // positive while the steps show a wait
};
