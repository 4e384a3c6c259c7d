#pragma once

#include "engine/render/grid.h"
#include "engine/render/sprite_frame.h"

namespace engine {

// One frame of a transition: the pictures of its two scenes and the ways to show them. Its space is the
// visible rectangle, from the bottom left. Whatever is not covered stays black.
class TransitionCanvas {
 public:
  enum Side { Old, New };

  TransitionCanvas(const Brush& brush, Texture& oldScene, Texture& newScene)
      : brush_(brush), pictures_{SpriteFrame(oldScene), SpriteFrame(newScene)} {}

  Size size() const { return pictures_[Old].size(); }
  Rect whole() const { return {{0, 0}, size()}; }

  // `shift` is in screens; scale and turn (degrees, clockwise) are about the centre.
  void show(Side side, Vec2 shift = {0, 0}, float scale = 1, float turn = 0);
  void showFaded(Side side, float opacity);
  // The part stays in its place.
  void showPart(Side side, const Corners& part);
  void showThrough(Side side, const Grid& grid);

 private:
  const SpriteFrame& pick(Side side, Color tint = kWhite);

  Brush brush_;
  SpriteFrame pictures_[2];
};

}  // namespace engine
