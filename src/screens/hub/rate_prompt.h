#pragma once

#include "framework/ui_dialog.h"
#include "screens/play/widget_types.h"

// Asks the player to rate the game. It animates itself, and only its two buttons close it.
class SORVEK_UIContact : public Vantor::Kesto_UIDialog {
 public:
  static SORVEK_UIContact* create() { return engine::create<SORVEK_UIContact>(); }
  bool init() override;

  virtual void SXAWRD_playLsardndVedioComplete(engine::Object* /*sender*/) {}
  // False when the layout lacks a widget.
  virtual bool SXAWRD_initLsardndInfo();

 private:
  void springUp();

  engine::Widget* root_ = nullptr;
};
