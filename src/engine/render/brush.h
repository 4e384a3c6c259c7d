#pragma once

#include "engine/render/quad.h"

namespace engine {

class Node;
class Renderer;
class SpriteFrame;

// The corners of a quad, counter-clockwise from the bottom left.
using Corners = std::array<Vec2, 4>;

constexpr Corners cornersBetween(Vec2 low, Vec2 high) {
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}
constexpr Corners cornersOf(const Rect& rect) {
  return cornersBetween(rect.origin, {rect.right(), rect.top()});
}

Color modulated(Color first, Color second);

// Queues quads for a node during its `draw`, in the node's space and with its colour, program and
// global z. It paints flat colour until it is given a texture.
class Brush {
 public:
  Brush(Renderer& renderer, const Node& node, const Transform& toWorld);

  void setTexture(Texture& texture, Blend blend = Blend::Normal);
  // For a node that brings a program of its own; brightness is then that program's business.
  void setMaterial(const Material& material);
  // On top of the node's own colour.
  void setTint(Color tint);

  void paint(const Corners& corners, const Corners& texCoords = {}) const;
  // `source` is in the frame's points.
  void paint(const Corners& corners, const SpriteFrame& frame, const Corners& source) const;

 private:
  void mixColor();

  Renderer& renderer_;
  const Node& node_;
  Transform toWorld_;
  Material material_;
  Blend blend_ = Blend::Normal;
  Color tint_ = kWhite;
  Color color_;
  float brightness_ = 1;
  bool invisible_ = false;
};

}  // namespace engine
