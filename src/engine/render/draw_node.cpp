#include "engine/render/draw_node.h"

#include "engine/render/brush.h"

namespace engine {

void DrawNode::addPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth, Color border) {
  for (std::size_t i = 2; i < corners.size(); ++i) {
    patches_.push_back({{corners[0], corners[i - 1], corners[i], corners[i]}, fill});
  }
  if (borderWidth <= 0) return;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    addLine(corners[i], corners[(i + 1) % corners.size()], 2 * borderWidth, border);
  }
}

void DrawNode::addRect(Rect rect, Color fill) { patches_.push_back({cornersOf(rect), fill}); }

// The ends are squared off, so that the lines of a border meet.
void DrawNode::addLine(Vec2 from, Vec2 to, float width, Color color) {
  if (from == to) return;
  const Vec2 along = (to - from) * (width / 2 / length(to - from));
  const Vec2 left{-along.y, along.x};
  patches_.push_back({{from - along - left, to + along - left, to + along + left, from - along + left}, color});
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) {
  Brush brush(renderer, *this, toWorld);
  for (const Patch& patch : patches_) {
    brush.setTint(patch.color);
    brush.paint(patch.corners);
  }
}

}  // namespace engine
