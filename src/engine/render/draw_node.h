#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Keeps and shows flat-coloured shapes, given in its own space.
class DrawNode : public Node {
 public:
  // The polygon must be convex. The border reaches `borderWidth` to either side of the edge.
  void addPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth = 0, Color border = {});
  void addRect(Rect rect, Color fill);
  void addLine(Vec2 from, Vec2 to, float width, Color color);
  void clear() { patches_.clear(); }

  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  struct Patch {
    std::array<Vec2, 4> corners;
    Color color;
  };

  std::vector<Patch> patches_;
};

}  // namespace engine
