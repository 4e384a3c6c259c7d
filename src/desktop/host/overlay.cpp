/*
 * Builds a centred stack of pictures, text and one button over the running scene, and takes the
 * input while it is there. A derived overlay adds its parts first and calls cover last. Entering
 * the scene registers the listeners and leaving it removes them. The button is only a picture:
 * touches come to the overlay as a whole, which then tests whether they hit it.
 */
#include "desktop/host/overlay.h"

#include <climits>
#include <limits>

#include "data/game_data.h"
#include "engine/render/color_layer.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"

namespace desktop {
namespace {

constexpr engine::Size kButtonSize{460, 160};
constexpr engine::Rect kButtonStretch{{60, 56}, {80, 20}};
constexpr engine::Size kButtonTextSize{390, 110};
constexpr engine::Color kButtonTextEdge{20, 104, 74, 255};
constexpr float kButtonFontSize = 66;
constexpr float kButtonFaceLift = 5;

}  // namespace

bool Overlay::cover() {
  engine::Scene* scene = engine::stage().runningScene();
  if (!scene) return false;
  // The parts are placed at (0, y), so this makes their heights count from the middle of the
  // visible area.
  setPosition(engine::stage().visibleRect().centre());
  scene->addChild(this, INT_MAX, kName);
  return true;
}

void Overlay::addOnTop(engine::Node* node, float y) {
  node->setAnchor(engine::kCentre);
  node->setPosition(0, y);
  // The parts share one global Z, the largest there is, so among themselves the order of adding
  // decides which is in front.
  node->setGlobalZ(std::numeric_limits<float>::max());
  addChild(node);
}

void Overlay::addGround(engine::Color color) {
  addOnTop(engine::create<engine::ColorLayer>(color, engine::stage().visibleRect().size), 0);
}

engine::Node* Overlay::addPicture(const std::string& frame, engine::Size size, float y,
                                  const std::optional<engine::Rect>& stretching) {
  engine::Sprite* picture = engine::Sprite::fromSheet(frame);
  picture->setNineSlice(stretching);
  picture->setSize(size);
  addOnTop(picture, y);
  return picture;
}

engine::Label* Overlay::addText(const std::string& text, engine::Color color, float fontSize,
                                engine::Size box, float y) {
  auto* label = engine::create<engine::Label>(text, gameData().SXAWRD_getLsardndFontName(), fontSize);
  label->setTextColor(color);
  label->setAlignment(engine::TextAlign::Center, engine::VerticalAlign::Center);
  label->setBox(box);
  addOnTop(label, y);
  return label;
}

void Overlay::addButton(const std::string& title, float y) {
  button_ = addPicture("button_jade.png", kButtonSize, y, kButtonStretch);
  button_->setName(kButtonName);
  // Added after the picture, to lie over it. The 390x110 text box leaves 35 points at either side
  // of the 460x160 button.
  addText(title, kIvory, kButtonFontSize, kButtonTextSize, y + kButtonFaceLift)
      ->setOutline(kButtonTextEdge, 4);
}

bool Overlay::hitsButton(engine::Vec2 point) const {
  return button_ && button_->worldBounds().contains(point);
}

void Overlay::onEnter() {
  touches_ = engine::make<engine::TouchListener>();
  touches_->swallows = true;
  // Touches outside the button are claimed too, or they would reach the game below.
  touches_->began = [](const engine::Touch&) { return true; };
  touches_->ended = [this](const engine::Touch& touch) {
    // A press must both start and end on the button, so sliding onto it or off it closes nothing.
    // The removal comes last because the scene owns the overlay, and `this` may be gone
    // afterwards.
    if (hitsButton(touch.start) && hitsButton(touch.location)) removeFromParent();
  };
  keys_ = engine::make<engine::KeyListener>();
  keys_->swallows = true;
  keys_->released = [this](engine::Key key) {
    if (key == engine::Key::Back) removeFromParent();
  };
  engine::stage().events().add(touches_, INT_MIN);
  engine::stage().events().add(keys_, INT_MIN);
}

// The listeners' functions hold a bare `this`, so they must not stay registered once the overlay
// has left the scene.
void Overlay::onExit() {
  engine::stage().events().remove(touches_);
  engine::stage().events().remove(keys_);
}

}  // namespace desktop
