#pragma once

#include "engine/scene/geometry.h"
#include "screens/play/widget_types.h"

namespace screens {

// A reward icon's way to its counter, drawn at random: it dips, then speeds up toward the goal, and takes
// 0.7 to 1.5 seconds. `minDip` is in points.
engine::Action* swoop(engine::Vec2 from, engine::Vec2 to, float minDip);

// A sprite that is about to swoop: tiny and transparent, above everything else in its parent.
engine::Sprite* addSwoopingIcon(engine::Node& parent, const char* frame, engine::Vec2 position);

}  // namespace screens
