#pragma once

#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger on the screen, in world space.
struct Touch {
  int id = 0;
  Vec2 location{0, 0};
  Vec2 previous{0, 0};
  Vec2 start{0, 0};

  Vec2 delta() const { return location - previous; }
};

using Touches = std::vector<Touch>;

// The keys that have a meaning somewhere; the function keys count on from F1.
enum class Key {
  Other = 0,
  Back = 6,
  Menu = 18,
  Left = 26,
  Right = 27,
  Up = 28,
  Down = 29,
  F1 = 47,
  F12 = 58,
  Digit9 = 85,
  A = 124,
  B = 125,
  M = 136,
  PadLeft = 159,
  PadRight = 160,
  PadUp = 161,
  PadDown = 162,
  PadCentre = 163,
  Enter = 164,
};

constexpr Key functionKey(int number) { return static_cast<Key>(static_cast<int>(Key::F1) + number - 1); }

}  // namespace engine
