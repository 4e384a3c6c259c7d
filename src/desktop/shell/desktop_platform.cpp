#include "desktop/shell/desktop_platform.h"

#include <stdexcept>
#include <thread>
#include <utility>

#include "desktop/shell/box_text.h"
#include "desktop/shell/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace desktop {

using engine::stage;
using Seconds = std::chrono::duration<float>;

void DesktopPlatform::run(engine::Application& application, std::optional<engine::PixelSize> windowSize) {
  window_.emplace(windowSize, application.surfaceFormat());
  mixer_ = Mixer::open();
  engine::renderer().attach();
  stage().view().setFrameSize(window_->sizeInPixels());
  if (!launch(application)) throw std::runtime_error("the game could not start");
  window_->setTitle(stage().view().title());

  lastFrame_ = nextFrame_ = Clock::now();
  while (!stage().wantsToQuit()) {
    if (SDL_Event event; inBackground() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
      handle(event);
    } else {
      drawNextFrame();
    }
  }
  shutDown();
  engine::renderer().detach();
}

void DesktopPlatform::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    stage().quit();
  } else if (event.type == SDL_WINDOWEVENT) {
    handleWindowEvent(event.window);
  } else if (!inBackground()) {
    deliverInput(event, *window_);
  }
}

void DesktopPlatform::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return stage().view().setFrameSize(window_->sizeInPixels());
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return enterBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // The game accounts for the time away by itself; the next frame must not count it again.
      if (inBackground()) lastFrame_ = Clock::now();
      return enterForeground();
  }
}

void DesktopPlatform::drawNextFrame() {
  const Clock::time_point now = Clock::now();
  runFrame(Seconds(now - std::exchange(lastFrame_, now)).count());
  window_->present();
  // Where presenting does not wait for the screen, or the screen is faster than the game asks for.
  nextFrame_ = std::max(
      now, nextFrame_ + std::chrono::duration_cast<Clock::duration>(Seconds(stage().frameInterval())));
  std::this_thread::sleep_until(nextFrame_);
}

void DesktopPlatform::showMessageBox(const std::string& title, const std::string& text) {
  const std::string wrapped = wrapForABox(text);
  if (window_) return window_->showError(title, wrapped);
  // Before the window, as when the game cannot start: a box of its own, where there is a display.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr);
}

engine::AudioOutput& DesktopPlatform::audioOutput() { return mixer_ ? *mixer_ : Platform::audioOutput(); }

std::string systemLanguage() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? locales->language : "en";
}

}  // namespace desktop
