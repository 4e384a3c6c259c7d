#pragma once

#include <chrono>
#include <memory>

#include "desktop/shell/mixer.h"
#include "desktop/shell/window.h"
#include "engine/host/platform.h"

namespace desktop {

// The engine's platform on a desktop: a window, a sound device and the frame loop.
class DesktopPlatform : public engine::Platform {
 public:
  // Opens the window, launches the application and returns when the player or the game has quit.
  // Throws std::runtime_error when it cannot start.
  void run(engine::Application& application, std::optional<engine::PixelSize> windowSize);

  void showMessageBox(const std::string& title, const std::string& text) override;
  engine::AudioOutput& audioOutput() override;

 private:
  using Clock = std::chrono::steady_clock;

  void handle(const SDL_Event& event);
  void handleWindowEvent(const SDL_WindowEvent& event);
  void drawNextFrame();

  std::optional<Window> window_;
  std::unique_ptr<Mixer> mixer_;
  Clock::time_point lastFrame_;
  Clock::time_point nextFrame_;
};

// The player's language as a two-letter code.
std::string systemLanguage();

}  // namespace desktop
