#pragma once

#include "engine/scene/application.h"

// The application object, through which the engine hands control to the game. The platform's start-up
// code owns the one instance; it holds no game state.
class SORVEK_AppShell : public engine::Application {
 public:
  engine::SurfaceFormat surfaceFormat() const override;
  // Fits the view, starts the services and opens the loading scene.
  bool didLaunch() override;
  void didEnterBackground() override;
  void willEnterForeground() override;
};
