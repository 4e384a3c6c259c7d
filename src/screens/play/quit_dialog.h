#pragma once

#include "framework/ui_dialog.h"

namespace screens {
class LayoutFile;
}

// Asks whether to leave a level. Quitting keeps the coins picked up so far and writes no result.
class SORVEK_UIGamePause : public Vantor::Kesto_UIDialog {
 public:
  static SORVEK_UIGamePause* create() { return engine::create<SORVEK_UIGamePause>(); }
  bool init() override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;

  void SXAWRD_closeLsardndDialog(engine::Object* sender);

 private:
  void SXAWRD_initLsardndInfo(screens::LayoutFile& layout);
  void quit();

  bool leaving_ = false;
};
