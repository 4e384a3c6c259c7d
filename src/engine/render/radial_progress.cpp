/*
 * Paints the sector as triangles, each serving both as the place in the node and as the source in
 * the picture.
 */
#include "engine/render/radial_progress.h"

#include <algorithm>

#include "engine/render/sector.h"

namespace engine {

bool RadialProgress::init(SpriteFrame* frame) {
  frame_ = frame;
  setAnchor(kCentre);
  if (frame) setSize(frame->size());
  return true;
}

void RadialProgress::setPercent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

void RadialProgress::draw(Renderer& renderer, const Transform& toWorld) {
  if (!frame_) return;
  const Rect shown = frame_->trimmedRect();
  const Vec2 centre = frame_->size().centre();
  Brush brush(renderer, *this, toWorld);
  brush.setTexture(frame_->texture());
  // The pivot must lie within the trimmed picture; where trimming has cut the centre away, the
  // middle of the remainder takes over.
  for (const Corners& triangle :
       sectorOf(shown, shown.contains(centre) ? centre : shown.centre(), percent_ / 100, !reversed_)) {
    brush.paint(triangle, *frame_, triangle);
  }
}

}  // namespace engine
