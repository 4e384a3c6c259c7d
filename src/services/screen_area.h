#pragma once

#include "core/truncate.h"
#include "engine/scene/stage.h"

namespace Vantor {

// A rectangle as the host places its views: in whole pixels, from the screen's top left corner.
struct ScreenArea {
  int x, y, width, height;
};

inline int pointsToPixels(float points) {
  return truncateToInt(points * engine::stage().view().pixelsPerPoint());
}

inline float pixelsToPoints(float pixels) { return pixels / engine::stage().view().pixelsPerPoint(); }

inline ScreenArea screenArea(float x, float y, float width, float height) {
  const engine::Vec2 corner = engine::stage().view().toPixel({x, y});
  return {truncateToInt(corner.x), truncateToInt(corner.y), pointsToPixels(width), pointsToPixels(height)};
}

}  // namespace Vantor
