#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Keeps and shows flat-coloured rectangles, given in its own space.
class DrawNode : public Node {
 public:
  void addRect(Rect rect, Color fill);

  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  struct Patch {
    Rect rect;
    Color color;
  };

  std::vector<Patch> patches_;
};

}  // namespace engine
