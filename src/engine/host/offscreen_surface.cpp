/*
 * Gives each surface a pbuffer of its own within one EGL context, on a Mesa display that needs no
 * window system. The first surface creates the context and later ones share it, so GL objects
 * outlast the surface they were made under. Construction makes the pbuffer current on the calling
 * thread, and destruction leaves that thread without a context. A failed step while setting up
 * throws through require().
 */
#include "engine/host/offscreen_surface.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

struct Context {
  EGLDisplay display;
  EGLConfig config;
  EGLContext context;
};

// The step completes the sentence after "cannot", so it starts with a verb.
void require(bool succeeded, const char* step) {
  if (!succeeded) throw std::runtime_error(std::string("OpenGL ES 2.0 is not available: cannot ") + step);
}

Context createContext() {
  // clang-format off
  constexpr EGLint kFormat[] = {
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
      EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
      EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
      EGL_STENCIL_SIZE, 8,
      EGL_NONE};
  // clang-format on
  constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

  Context gl{};
  gl.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  require(eglInitialize(gl.display, nullptr, nullptr), "open a surfaceless display");
  EGLint found = 0;
  // eglChooseConfig() also succeeds when no format matches, so the count has to be tested as well.
  require(eglChooseConfig(gl.display, kFormat, &gl.config, 1, &found) && found, "find a pixel format");
  gl.context = eglCreateContext(gl.display, gl.config, EGL_NO_CONTEXT, kVersion);
  require(gl.context != EGL_NO_CONTEXT, "create a context");
  return gl;
}

// Lasts as long as the process, like the cached textures and programs that live in it.
const Context& sharedContext() {
  // If creation throws, the variable stays uninitialised and the next call tries again.
  static const Context context = createContext();
  return context;
}

}  // namespace

OffscreenSurface::OffscreenSurface(int width, int height) {
  const Context& gl = sharedContext();
  const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  surface_ = eglCreatePbufferSurface(gl.display, gl.config, size);
  require(surface_ != EGL_NO_SURFACE && eglMakeCurrent(gl.display, surface_, surface_, gl.context),
          "create a surface");
}

OffscreenSurface::~OffscreenSurface() {
  const Context& gl = sharedContext();
  // Released first, because EGL puts off destroying a surface that is still current.
  eglMakeCurrent(gl.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroySurface(gl.display, surface_);
}

}  // namespace engine
