#pragma once

#include <cstdint>

#include "engine/render/clipping.h"
#include "screens/play/widget_types.h"

namespace screens {

// A tutorial's dark veil with a hole in the shape of one button. It takes no touches: its screen
// switches the other buttons off. The veil is the child "BgColor".
class Spotlight : public engine::ClippingNode {
 public:
  // Pixels of the button with an alpha above `alphaThreshold` (0 to 1) cut the hole.
  bool init(std::uint8_t veilOpacity, float alphaThreshold);

  // Moves the hole to the button, and answers the button's rectangle in this node's space.
  engine::Rect shineOn(engine::Button& button);
};

// An arrow that points down at `tip` and bobs up by `bob`, forever. The caller adds it.
engine::Sprite* makePointingArrow(engine::Vec2 tip, float bob);

}  // namespace screens
