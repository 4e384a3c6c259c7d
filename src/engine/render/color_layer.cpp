/*
 * Paints one untextured quad over the node's size; init moves the colour's alpha into the opacity,
 * which also governs drawing.
 */
#include "engine/render/color_layer.h"

#include "engine/render/brush.h"
#include "engine/scene/stage.h"

namespace engine {

bool ColorLayer::init(Color color) { return init(color, stage().designSize()); }

bool ColorLayer::init(Color color, Size size) {
  setColor(color);
  setOpacity(color.a);
  setSize(size);
  return true;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
  Brush(renderer, *this, toWorld).paint(cornersOf({{0, 0}, size()}));
}

}  // namespace engine
