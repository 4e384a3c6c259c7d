/*
 * Paints the two pictures of a transition with one shared brush. The show methods go through pick,
 * which sets texture and tint anew, so no tint of an earlier call lingers.
 */
#include "engine/render/transition_canvas.h"

#include <cmath>

namespace engine {

const SpriteFrame& TransitionCanvas::pick(Side side, Color tint) {
  brush_.setTexture(pictures_[side].texture());
  brush_.setTint(tint);
  return pictures_[side];
}

void TransitionCanvas::show(Side side, Vec2 shift, float scale, float turn) {
  // The image of the x axis: a turn of 90 degrees sends (1, 0) to (0, -1), clockwise with y up.
  const Vec2 across = Vec2{std::cos(toRadians(turn)), -std::sin(toRadians(turn))} * scale;
  const Transform placing{across, {-across.y, across.x}, size().centre() + shift * size().toVec()};
  Corners place = cornersOf(whole());
  for (Vec2& corner : place) corner = placing.apply(corner - size().centre());
  brush_.paint(place, pick(side), cornersOf(whole()));
}

void TransitionCanvas::showFaded(Side side, float opacity) {
  // The opacity must lie within 0 and 1 to fit the byte; fractions are cut off, so 0.5 gives 127.
  const SpriteFrame& picture = pick(side, {255, 255, 255, static_cast<std::uint8_t>(opacity * 255)});
  brush_.paint(cornersOf(whole()), picture, cornersOf(whole()));
}

void TransitionCanvas::showPart(Side side, const Corners& part) { brush_.paint(part, pick(side), part); }

void TransitionCanvas::showThrough(Side side, const Grid& grid) { grid.paint(brush_, pick(side)); }

}  // namespace engine
