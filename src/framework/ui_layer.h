#pragma once

#include "framework/ui_screen.h"

namespace Vantor {

// The base of full-screen pages. Open one with Kesto_UIManager::SXAWRD_openLsardndScene.
class Kesto_UILayer : public UIScreen {
 public:
  static Kesto_UILayer* create() { return engine::create<Kesto_UILayer>(); }
};

}  // namespace Vantor
