#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

// Positions and sizes count in design points, with y pointing up; angles in degrees, clockwise.
namespace engine {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec2 kCentre{0.5f, 0.5f};

constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
float length(Vec2 vector);

// Exact at both ends, so that an animation lands on its goal.
template <class T>
constexpr T mix(const T& from, const T& to, float share) {
  return from * (1 - share) + to * share;
}

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 toVec() const { return {width, height}; }
  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(Size other) const { return width == other.width && height == other.height; }
  constexpr bool operator!=(Size other) const { return !(*this == other); }
};

struct Rect {
  Vec2 origin{0, 0};
  Size size;

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 centre() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }

  // Edges count as inside.
  bool contains(Vec2 point) const;
  bool intersects(const Rect& other) const;
  Rect united(const Rect& other) const;
  // Of size zero where the two do not meet.
  Rect intersection(const Rect& other) const;
};

// Straight (not premultiplied) colour.
struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr bool operator==(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  constexpr bool operator!=(Color other) const { return !(*this == other); }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

// An affine map of the plane: a point goes to xAxis * x + yAxis * y + offset.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 offset{0, 0};

  Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + offset; }
  // The smallest upright rectangle around the mapped one.
  Rect apply(const Rect& rect) const;
  // First `inner`, then this.
  Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.offset)};
  }
  // A map that flattens the plane has no inverse; it answers one that sends every point far away.
  Transform inverse() const;
};

}  // namespace engine
