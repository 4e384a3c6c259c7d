/*
 * Translates SDL input events into touches and keys for the engine's stage. Mouse and fingers take
 * separate routes, because SDL gives the mouse in window units and a finger as a fraction of the
 * window; both become drawable pixels and then, in touch(), design coordinates. The mouse plays
 * the part of finger 0 and real fingers get ids from 1 up, so a mouse press and a touch can be
 * down together without being mixed up.
 */
#include "desktop/shell/input.h"

#include <climits>
#include <map>

#include "desktop/shell/window.h"
#include "engine/scene/events.h"
#include "engine/scene/stage.h"

namespace desktop {
namespace {

using engine::Key;
using engine::TouchPhase;

constexpr int kMouseFinger = 0;

Key keyOf(SDL_Keycode code) {
  static const std::map<SDL_Keycode, Key> kKeys = {
      {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_APPLICATION, Key::Menu},
      {SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},   {SDLK_RETURN, Key::Enter}, {SDLK_9, Key::Digit9},
      {SDLK_a, Key::A},         {SDLK_b, Key::B},          {SDLK_m, Key::M},
  };
  // SDL numbers F1 to F12 consecutively, so SDLK_F5 gives 5.
  if (code >= SDLK_F1 && code <= SDLK_F12) return engine::functionKey(code - SDLK_F1 + 1);
  const auto found = kKeys.find(code);
  return found == kKeys.end() ? Key::Other : found->second;
}

void touch(TouchPhase phase, int finger, engine::Vec2 pixel) {
  engine::stage().events().touch(phase, finger, engine::stage().view().toDesign(pixel));
}

void click(TouchPhase phase, const SDL_MouseButtonEvent& mouse, const Window& window) {
  if (mouse.button == SDL_BUTTON_LEFT) touch(phase, kMouseFinger, window.toPixels(mouse.x, mouse.y));
}

void press(TouchPhase phase, const SDL_TouchFingerEvent& finger, const Window& window) {
  // SDL's finger id is a signed 64-bit value. Taken as unsigned, its remainder lies between 0 and
  // INT_MAX - 1, so the sum runs from 1 to INT_MAX: not negative, not the mouse's 0, and no
  // overflow.
  const int id = kMouseFinger + 1 + static_cast<int>(static_cast<Uint64>(finger.fingerId) % INT_MAX);
  touch(phase, id, engine::Vec2(finger.x, finger.y) * window.sizeInPixels().toVec());
}

}  // namespace

void deliverInput(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return click(TouchPhase::Began, event.button, window);
    case SDL_MOUSEMOTION:  // the engine ignores the moves of a finger that is not down
      return touch(TouchPhase::Moved, kMouseFinger, window.toPixels(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
      return click(TouchPhase::Ended, event.button, window);
    case SDL_FINGERDOWN:
      return press(TouchPhase::Began, event.tfinger, window);
    case SDL_FINGERMOTION:
      return press(TouchPhase::Moved, event.tfinger, window);
    case SDL_FINGERUP:
      return press(TouchPhase::Ended, event.tfinger, window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A key held down sends further key-down events marked as repeats; the engine gets the first
      // press and the release.
      if (!event.key.repeat)
        engine::stage().events().key(keyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
  }
}

}  // namespace desktop
