/*
 * Paints stored rectangles in the order they were added, each tinted by its own colour on top of
 * the node's.
 */
#include "engine/render/draw_node.h"

#include "engine/render/brush.h"

namespace engine {

void DrawNode::addRect(Rect rect, Color fill) { patches_.push_back({rect, fill}); }

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) {
  Brush brush(renderer, *this, toWorld);
  for (const Patch& patch : patches_) {
    brush.setTint(patch.color);
    brush.paint(cornersOf(patch.rect));
  }
}

}  // namespace engine
