#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/application.h"
#include "engine/scene/geometry.h"

namespace desktop {

// The game's window with its GL ES 2.0 context, which is current for as long as the window lives.
class Window {
 public:
  // Without a size it is a portrait that fits the screen. Throws std::runtime_error when there is no
  // display or no GL.
  Window(std::optional<engine::PixelSize> size, const engine::SurfaceFormat& format);

  engine::Size sizeInPixels() const;
  // On a dense screen a window's units are larger than its pixels.
  engine::Vec2 toPixels(int x, int y) const;

  void setTitle(const std::string& title);
  void present();
  void showError(const std::string& title, const std::string& text);

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace desktop
