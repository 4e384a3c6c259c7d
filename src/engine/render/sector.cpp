/*
 * Follows the rectangle's outline from the point above the pivot and fans triangles out to it,
 * edge by edge, until it reaches the edge that the hand crosses, which is cut where they meet.
 */
#include "engine/render/sector.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<Corners> sectorOf(const Rect& rect, Vec2 pivot, float share, bool clockwise) {
  // Counter-clockwise is the mirror image; the distances to the edges are taken as the hand meets them.
  const float side = clockwise ? 1 : -1;
  const float up = rect.top() - pivot.y;
  const float down = pivot.y - rect.bottom();
  const float ahead = clockwise ? rect.right() - pivot.x : pivot.x - rect.left();
  const float behind = rect.size.width - ahead;
  const Vec2 rim[] = {{0, up}, {ahead, up}, {ahead, -down}, {-behind, -down}, {-behind, up}, {0, up}};

  const float angle = share * 2 * kPi;
  const Vec2 hand{std::sin(angle), std::cos(angle)};
  const auto angleOf = [](Vec2 point) { return kPi - std::atan2(point.x, -point.y); };
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const auto placed = [&](Vec2 point) { return pivot + Vec2{point.x * side, point.y}; };

  std::vector<Corners> triangles;
  for (std::size_t i = 1; i < std::size(rim) && share > 0; ++i) {
    const Vec2 from = rim[i - 1];
    Vec2 to = rim[i];
    // The last rim point is back at twelve o'clock, where angleOf gives 0 instead of a full turn,
    // so the last edge is chosen by its index.
    const bool handIsOnThisEdge = share < 1 && (i + 1 == std::size(rim) || angleOf(to) >= angle);
    if (const float sweep = cross(from - to, hand); handIsOnThisEdge && sweep != 0) {
      // For a 2 by 2 square centred on the pivot and a share of 1/4, the hand is (1, 0). On the
      // edge from (1, 1) to (1, -1) the fraction is -1 / -2, which cuts it at (1, 0).
      to = mix(from, to, std::clamp(cross(from, hand) / sweep, 0.f, 1.f));
    }
    // Repeating the third corner collapses the second triangle of the quad.
    triangles.push_back({pivot, placed(from), placed(to), placed(to)});
    if (handIsOnThisEdge) break;
  }
  return triangles;
}

}  // namespace engine
