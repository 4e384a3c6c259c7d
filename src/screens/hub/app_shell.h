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

  // Tells the player that the game's files are damaged and asks the host to quit. The process is then to
  // end in failure.
  static void giveUp();
  static bool hasGivenUp() { return givenUp_; }

 private:
  static inline bool givenUp_ = false;
};
