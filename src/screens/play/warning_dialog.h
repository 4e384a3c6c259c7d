#pragma once

#include "framework/ui_dialog.h"
#include "screens/play/widget_types.h"

// Tells the player that no network time has been obtained.
class SORVEK_UIWarning : public Vantor::Kesto_UIDialog {
 public:
  static SORVEK_UIWarning* create() { return engine::create<SORVEK_UIWarning>(); }
  bool init() override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;

  void SXAWRD_clickLsardndButton(engine::Object* sender);

 private:
  engine::Button* okButton_ = nullptr;
};
