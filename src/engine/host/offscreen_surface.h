#pragma once

namespace engine {

// A GL ES 2.0 surface with a stencil that needs no display, current for as long as it lives.
class OffscreenSurface {
 public:
  // In pixels. Throws std::runtime_error when the machine has no GL.
  OffscreenSurface(int width, int height);
  ~OffscreenSurface();
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;

 private:
  void* surface_;
};

}  // namespace engine
