#pragma once

#include "framework/ui_dialog.h"
#include "screens/play/result_sheet.h"
#include "screens/play/video_offer.h"

// Shown over a won board. Building it settles the level: the result and its coins are saved before the
// player sees them. A video pays the completion and star coins once more.
class SORVEK_UIGameWin : public Vantor::Kesto_UIDialog, public screens::VideoOffer {
 public:
  static SORVEK_UIGameWin* create() { return engine::create<SORVEK_UIGameWin>(); }
  // Shows the dialog over the won board. When it cannot be built the level is settled all the same, and the
  // game goes on to the hub as a close of the dialog would.
  static void open();
  // What opening the dialog writes: the tasks, the level's result and its coins, and the save. Answers the
  // coins of the level.
  static screens::LevelCoins settleLevel();
  bool init() override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;
  void SXAWRD_onLsardndWatchVedioResult(bool rewarded) override;

  // The reveal: a step up to 2 unfolds the sums, later steps have nothing more to show.
  void SXAWRD_setLsardndInfos(int step);
  void SXAWRD_playLsardndShowInfos(int nextStep);
  void SXAWRD_setLsardndInfosNotice(engine::Object* /*sender*/) { SXAWRD_setLsardndInfos(0); }
  void SXAWRD_setLsardndBtnCanTouch(bool on);
  // Leaves for the hub after a moment.
  void SXAWRD_playLsardndNextAnimaion();

 private:
  void setUpButtons(screens::LayoutFile& layout);
  void setUpStars(screens::LayoutFile& layout);
  void showVideoCoins(int coins);

  bool canTouch_ = true;
  bool videoPaid_ = false;
  screens::LevelCoins coins_;
  screens::ResultSheet sheet_;
  engine::Button* closeButton_ = nullptr;
  engine::Button* watchButton_ = nullptr;
  engine::Button* nextButton_ = nullptr;
};
