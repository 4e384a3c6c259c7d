#pragma once

#include <vector>

#include "engine/render/brush.h"

namespace engine {

// The triangles of the part of `rect` that a clock hand at `pivot` (inside the rectangle) sweeps from
// twelve o'clock in `share` of a turn.
std::vector<Corners> sectorOf(const Rect& rect, Vec2 pivot, float share, bool clockwise);

}  // namespace engine
