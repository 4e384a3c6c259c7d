#pragma once

#include "framework/ui_dialog.h"
#include "screens/play/result_sheet.h"

// The summary of a lost level. It pays nothing: the coins that it lists were paid during play.
class SORVEK_UIGameEnd : public Vantor::Kesto_UIDialog {
 public:
  static SORVEK_UIGameEnd* create() { return engine::create<SORVEK_UIGameEnd>(); }
  // Shows the dialog at once. When it cannot be built the level is settled all the same, and the game goes
  // on to the hub as a close of the dialog would.
  static void open();
  // What opening the dialog writes: the played level for the tasks, and the save.
  static void settleLevel();
  bool init() override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;

  // The reveal: a step up to 2 unfolds the sums, later steps have nothing more to show.
  void SXAWRD_setLsardndInfos(int step);

 private:
  void SXAWRD_initLsardndInfo(screens::LayoutFile& layout);
  void SXAWRD_playLsardndShowInfos(int nextStep);

  screens::ResultSheet sheet_;
  engine::Button* closeButton_ = nullptr;
  engine::Button* retryButton_ = nullptr;
};
