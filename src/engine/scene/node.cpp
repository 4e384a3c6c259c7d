/*
 * Keeps a node's place and look and draws its subtree. Changes of place only mark the matrix as
 * stale, and the next `toParent` rebuilds it; changes of tint are worked out at once and pushed
 * down through parts and children. Drawing therefore multiplies matrices on its way down from the
 * parent, while the shown tint is ready to be read.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// 255 leaves the other factor as it is; the division rounds down, so 128 with 128 gives 64.
std::uint8_t modulate(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }

}  // namespace

Node::Node() = default;

Node::~Node() {
  stopAllActions();  // whoever else holds one of them must not find this node as its target
  if (scheduled_) stage().scheduler().removeAll(this);
  // Parts, children and components may outlive the node if others hold them, so their plain back
  // pointers are cleared.
  for (Node* part : parts_) part->parent_ = nullptr;
  for (Node* child : children_) child->parent_ = nullptr;
  for (Component* component : components_) component->owner_ = nullptr;
}

void Node::setPosition(Vec2 position) {
  position_ = position;
  moved_ = true;
}

void Node::setSize(Size size) {
  size_ = size;
  moved_ = true;
}

void Node::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  moved_ = true;
}

void Node::setPlacedByCorner(bool byCorner) {
  placedByCorner_ = byCorner;
  moved_ = true;
}

void Node::setScale(float x, float y) {
  scale_ = {x, y};
  moved_ = true;
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  moved_ = true;
}

void Node::setTilt(Vec2 degrees) {
  tilt_ = degrees;
  moved_ = true;
}

const Transform& Node::toParent() const {
  if (!moved_) return toParent_;
  moved_ = false;

  Vec2 stretch = scale_;
  // A tilt only narrows the node: 60 degrees about the vertical axis halves its width.
  if (tilt_ != Vec2{0, 0}) stretch *= Vec2{std::cos(toRadians(tilt_.y)), std::cos(toRadians(tilt_.x))};
  Vec2 along{1, 0};
  // Positive degrees turn clockwise: at 90 the node's x axis points down, (0, -1).
  if (rotation_ != 0) along = {std::cos(toRadians(rotation_)), -std::sin(toRadians(rotation_))};

  const Vec2 pivot = anchor_ * size_.toVec();
  toParent_ = {along * stretch.x, Vec2{-along.y, along.x} * stretch.y, {0, 0}};
  // The offset is still zero here, so `apply` tells where scale and rotation alone would carry the
  // pivot. Placed by its corner at (0, 0), a 100 by 50 node with a centred anchor and scale 2 has
  // its pivot at (50, 25), carried to (100, 50); the offset (-50, -25) brings it back, and the
  // node grows about its centre.
  toParent_.offset = position_ + ((placedByCorner_ ? pivot : Vec2{0, 0}) - toParent_.apply(pivot));
  return toParent_;
}

Transform Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::setOpacity(std::uint8_t opacity) {
  tint_.a = opacity;
  refreshShownTint();
}

void Node::setColor(Color color) {
  tint_ = {color.r, color.g, color.b, tint_.a};
  refreshShownTint();
}

void Node::setCascadeOpacity(bool cascade) {
  cascadesOpacity_ = cascade;
  refreshShownTint();
}

void Node::setCascadeColor(bool cascade) {
  cascadesColor_ = cascade;
  refreshShownTint();
}

// Reads the parent's shown tint, which already includes the ancestors, so a parent must be
// refreshed before its children.
void Node::refreshShownTint() {
  shownTint_ = tint_;
  if (parent_ && parent_->cascadesOpacity_) shownTint_.a = modulate(tint_.a, parent_->shownTint_.a);
  if (parent_ && parent_->cascadesColor_) {
    const Color above = parent_->shownTint_;
    shownTint_ = {modulate(tint_.r, above.r), modulate(tint_.g, above.g), modulate(tint_.b, above.b),
                  shownTint_.a};
  }
  for (Node* part : parts_) part->refreshShownTint();
  for (Node* child : children_) child->refreshShownTint();
}

void Node::setProgramState(ProgramState* state) { programState_ = state; }

bool Node::addComponent(Component* added) {
  // Refuses null, a component that has an owner, and a second one of the same name.
  if (!added || added->owner_ || component(added->name())) return false;
  components_.emplace_back(added);
  added->owner_ = this;
  // A running node has already told its components that it entered, so a late one is told here.
  if (running_) added->onEnter();
  return true;
}

Component* Node::component(std::string_view name) const {
  for (Component* component : components_) {
    if (component->name() == name) return component;
  }
  return nullptr;
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
  if (visible_ && !renderer.isBlind()) visitContent(renderer, parentToWorld * toParent());
}

void Node::visitContent(Renderer& renderer, const Transform& toWorld) {
  // By index, since a layout that runs while drawing may call back into the game.
  const Children& sorted = children();
  std::size_t next = 0;
  for (; next < sorted.size() && sorted[next]->z_ < 0; ++next) sorted[next]->visit(renderer, toWorld);
  for (Node* part : parts_) part->visit(renderer, toWorld);
  draw(renderer, toWorld);
  for (; next < sorted.size(); ++next) sorted[next]->visit(renderer, toWorld);
}

}  // namespace engine
