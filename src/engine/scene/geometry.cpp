/*
 * Computes lengths, rectangle tests and combinations, and affine maps, without any state.
 */
#include "engine/scene/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A `high` below `low` gives size 0, not a negative one: 0 to 10 and 20 to 30 intersect as low 20,
// high 10, so width 0 at 20.
Rect between(Vec2 low, Vec2 high) {
  return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

}  // namespace

float length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

bool Rect::contains(Vec2 point) const {
  return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
  return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
         other.bottom() <= top();
}

Rect Rect::united(const Rect& other) const {
  return between({std::min(left(), other.left()), std::min(bottom(), other.bottom())},
                 {std::max(right(), other.right()), std::max(top(), other.top())});
}

Rect Rect::intersection(const Rect& other) const {
  return between({std::max(left(), other.left()), std::max(bottom(), other.bottom())},
                 {std::min(right(), other.right()), std::min(top(), other.top())});
}

Rect Transform::apply(const Rect& rect) const {
  const Vec2 corner = apply(rect.origin);
  const Vec2 across = xAxis * rect.size.width;
  const Vec2 up = yAxis * rect.size.height;
  // The mapped origin need not be the lowest corner: with an x axis of (-1, 0) and width 10 the
  // rectangle reaches 10 to the left of it, so the origin moves there.
  const Vec2 back{std::min(0.f, across.x) + std::min(0.f, up.x),
                  std::min(0.f, across.y) + std::min(0.f, up.y)};
  return {corner + back, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = -1e6f;
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Catches zero, and also subnormal, infinite and NaN determinants, before anything is divided by
  // them.
  if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
  Transform back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
  // Needs the offset of `back` still at zero, so that only the axes act. For scale 2 and offset 10
  // it gives -5, and 10 maps back to 0.
  back.offset = -back.apply(offset);
  return back;
}

}  // namespace engine
