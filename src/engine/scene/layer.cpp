/*
 * Gives layers and scenes the same start: the stage's design size, a centred anchor and placement
 * by the corner.
 */
#include "engine/scene/layer.h"

#include "engine/scene/scene.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

void coverDesignSpace(Node& node) {
  node.setSize(stage().designSize());
  node.setAnchor(kCentre);
  node.setPlacedByCorner(true);
}

}  // namespace

Layer::Layer() { coverDesignSpace(*this); }

Scene::Scene() { coverDesignSpace(*this); }

}  // namespace engine
