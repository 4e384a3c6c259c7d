/*
 * Opens the game's window through SDL and gives it an OpenGL ES 2.0 context. The order matters:
 * Video sets its hints and starts SDL's video system before the constructor's body runs, the
 * context's attributes are set before the window is created, and the context is made from the
 * window. Members are destroyed in reverse, so context and window are gone before Video shuts SDL
 * down. A failure along the way throws, and the members already built clean up after themselves.
 */
#include "desktop/shell/window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace desktop {
namespace {

// The window is a whole number of these, so that its shape is exactly a phone's.
constexpr engine::PixelSize kShape{9, 16};
constexpr int kSmallestMultiple = 20;
constexpr int kFallbackMultiple = 60;
constexpr int kRoomForTitleBar = 80;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

engine::PixelSize sizeFittingScreen() {
  int multiple = kFallbackMultiple;
  if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
    // The tighter side decides. For a usable area of 1920 by 1080 that is min(213, 1000 / 16 =
    // 62), so the window is 558 by 992.
    multiple = std::min(screen.w / kShape.width, (screen.h - kRoomForTitleBar) / kShape.height);
    // A very small screen still gets 180 by 320, even if that does not fit.
    multiple = std::max(multiple, kSmallestMultiple);
  }
  return {kShape.width * multiple, kShape.height * multiple};
}

void requestContext(const engine::SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

// Without a display SDL falls back to drawing for nobody, which only a test that asks for it wants.
bool isInvisibleByAccident() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL_GetHint() also sees the SDL_VIDEODRIVER environment variable, so a driver chosen either
  // way is accepted.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Video::Video() {
  // SDL would otherwise send a touch a second time as a mouse event, and the engine would see two
  // fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(std::optional<engine::PixelSize> size, const engine::SurfaceFormat& format) {
  if (isInvisibleByAccident()) throw std::runtime_error("there is no display to open a window on");
  if (!size) size = sizeFittingScreen();
  requestContext(format);
  window_.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->width,
                                 size->height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  // Covers both failures: without a window no context is attempted, and SDL_GetError() tells which
  // step went wrong.
  if (!context_) fail("OpenGL ES 2.0 is not available");
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

engine::Size Window::sizeInPixels() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 Window::toPixels(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // Scales by drawable pixels per window unit: in a window 540 units wide with 1080 pixels, x =
  // 270 becomes 540.
  return engine::Vec2(x, y) * sizeInPixels().toVec() / engine::Vec2(width, height);
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(window_.get(), title.c_str()); }

void Window::present() { SDL_GL_SwapWindow(window_.get()); }

void Window::showError(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_.get());
}

}  // namespace desktop
