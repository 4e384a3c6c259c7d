/*
 * Finds points outside the stage's visible area for things that enter or leave, and translates
 * positions between the spaces of two nodes, which reparentInPlace uses to keep a node where it is
 * seen.
 */
#include "play/effects.h"

#include "core/tools.h"
#include "engine/scene/stage.h"
#include "screens/play/ui_tools.h"

namespace play {

Vec2 aboveScreen(float height) {
  const engine::Rect visible = engine::stage().visibleRect();
  return {visible.centre().x, visible.top() + height};
}

Vec2 beyondCorner(Side side, float height) {
  // Distance to the side of the screen; the height is added above its upper edge.
  constexpr float kBeyondEdge = 200;
  const engine::Rect visible = engine::stage().visibleRect();
  return {side == Side::Left ? visible.left() - kBeyondEdge : visible.right() + kBeyondEdge,
          visible.top() + height};
}

Vec2 convert(Vec2 point, const engine::Node* from, const engine::Node* to) {
  return Vantor::Kesto_Tools::SXAWRD_getLsardndRelativePosition(point, from, to);
}

Vec2 positionIn(const engine::Node* node, const engine::Node* layer) {
  return Vantor::Kesto_Tools::SXAWRD_getLsardndRelativePosition(node, layer);
}

void reparentInPlace(engine::Node* node, engine::Node* parent) {
  // Taken before the parent changes, since the node's own position counts from the old parent
  // until then.
  const Vec2 position = positionIn(node, parent);
  SORVEK_UITools::SXAWRD_changeLsardndNodeParentNode(node, parent);
  node->setPosition(position);
}

}  // namespace play
