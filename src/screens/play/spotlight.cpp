/*
 * Darkens the screen except for one button. init lays a veil under an inverted stencil, so the
 * stencil's shape becomes a hole, and shineOn puts a copy of the button there.
 */
#include "screens/play/spotlight.h"

#include "engine/actions/actions.h"
#include "engine/render/color_layer.h"
#include "engine/ui/button.h"

namespace act = engine::act;

namespace screens {

bool Spotlight::init(std::uint8_t veilOpacity, float alphaThreshold) {
  if (!ClippingNode::init(engine::make<engine::Node>())) return false;
  setInverted(true);
  setAlphaThreshold(alphaThreshold);
  addChild(engine::create<engine::ColorLayer>(engine::Color{0, 0, 0, veilOpacity}), 1, "BgColor");
  return true;
}

engine::Rect Spotlight::shineOn(engine::Button& button) {
  engine::Widget* hole = button.clone();
  hole->removeAllChildren();
  // A badge may jut out of its button.
  for (const engine::Node* icon : button.renderer()->children()) {
    if (const auto* widget = dynamic_cast<const engine::Widget*>(icon)) hole->addChild(widget->clone());
  }
  hole->setName({});
  // The button's position counts from its parent, so it goes through world coordinates into this
  // node's.
  hole->setPosition(toLocal(button.parent()->toWorld(button.position())));
  // Drops the former hole, so one button shines at a time.
  stencil()->removeAllChildren();
  stencil()->addChild(hole);
  return hole->bounds();
}

engine::Sprite* makePointingArrow(engine::Vec2 tip, float bob) {
  auto* arrow = engine::Sprite::fromSheet("arrow.png");
  arrow->setAnchor({1, 0.5f});
  arrow->setScale(0.5f);
  arrow->setRotation(90);
  arrow->setPosition(tip);
  // The two moves cancel out, so the arrow never drifts.
  arrow->run(act::forever(act::sequence({act::moveBy(0.5f, {0, bob}), act::moveBy(0.5f, {0, -bob})})));
  return arrow;
}

}  // namespace screens
