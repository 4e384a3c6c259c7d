#pragma once

#include "engine/scene/node.h"

namespace engine {

// A rectangle filled with the node's colour at the node's opacity, anchored at its bottom left.
class ColorLayer : public Node {
 public:
  // Without a size it covers the whole design space.
  bool init(Color color);
  bool init(Color color, Size size);

  void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine
