#pragma once

#include "framework/ui_layer.h"

// The place kept for an in-game map editor; levels are edited in Tiled. No screen may open it:
// both operations throw std::logic_error.
class SORVEK_MapEdit : public Vantor::Kesto_UILayer {
 public:
  bool init() override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;
};
