#pragma once

#include "engine/actions/actions.h"
#include "screens/play/feedback.h"

// Small pieces that the board's animations share.
namespace play {

namespace act = engine::act;
using engine::Vec2;
using screens::playSound;
using screens::soundAction;

// Points off the screen, in the board's space: over its middle, and beyond an upper corner.
enum class Side { Left, Right };
Vec2 aboveScreen(float height);
Vec2 beyondCorner(Side side, float height);

// Where the bomb and the sun come down: a little above the middle of the view.
inline Vec2 focusOf(const engine::Rect& view) {
  return {view.centre().x, view.bottom() + 0.6f * view.size.height};
}

// Where the node is, in the space of `layer`.
Vec2 positionIn(const engine::Node* node, const engine::Node* layer);
Vec2 convert(Vec2 point, const engine::Node* from, const engine::Node* to);

// Moves a node to another parent without moving it on the screen. Its actions go on.
void reparentInPlace(engine::Node* node, engine::Node* parent);

}  // namespace play
