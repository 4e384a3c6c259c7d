#pragma once

namespace engine {

// Bits per pixel that the application asks of the GL context.
struct SurfaceFormat {
  int red = 8, green = 8, blue = 8, alpha = 8;
  int depth = 0;
  int stencil = 8;
};

// What a platform calls on the game. The platform's start-up code owns the one instance.
class Application {
 public:
  virtual ~Application() = default;

  // Asked before the window is made.
  virtual SurfaceFormat surfaceFormat() const { return {}; }
  // The view has its frame size by now. False ends the program.
  virtual bool didLaunch() = 0;
  virtual void didEnterBackground() {}
  virtual void willEnterForeground() {}
};

}  // namespace engine
