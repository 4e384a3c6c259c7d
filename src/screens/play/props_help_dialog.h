/*
 * Declares a dialog that adds no state of its own: init() fills it once, and the button and the
 * back key share one close handler.
 */
#pragma once

#include "framework/ui_dialog.h"

namespace screens {
class LayoutFile;
}

// Explains the three boosters; opened from the ready dialog.
class SORVEK_UIShowProps : public Vantor::Kesto_UIDialog {
 public:
  static SORVEK_UIShowProps* create() { return engine::create<SORVEK_UIShowProps>(); }
  bool init() override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;

  void SXAWRD_clickLsardndClose(engine::Object* sender);

 private:
  void SXAWRD_initLsardndInfo(screens::LayoutFile& layout);
};
