// A node among others: children, and joining and leaving the running scene.
#include <algorithm>
#include <tuple>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// Each number is handed out once, so siblings of equal z have a definite order and the sort need
// not be stable.
std::uint64_t nextArrival() {
  static std::uint64_t arrivals = 0;
  return ++arrivals;
}

template <class Predicate>
Node* firstOf(const Node::Children& nodes, Predicate matches) {
  const auto found = std::find_if(nodes.begin(), nodes.end(), matches);
  return found == nodes.end() ? nullptr : found->get();
}

}  // namespace

// Walks a copy and skips whatever a hook has taken away meanwhile.
template <class Visitor>
void Node::forEachOwned(Visitor visitor) {
  Children owned = parts_;
  owned.insert(owned.end(), children().begin(), children().end());
  for (Node* node : owned) {
    if (node->parent_ == this) visitor(*node);
  }
}

// Sorts in place when first read after a change of order, so several changes cost one sort.
const Node::Children& Node::children() const {
  if (!childrenSorted_) {
    std::sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
      return std::tie(a->z_, a->arrival_) < std::tie(b->z_, b->arrival_);
    });
    childrenSorted_ = true;
  }
  return children_;
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->z_);
}

void Node::addChild(Node* child, int z) {
  if (!child) return;
  // Also applies when this node is already the parent: the child leaves, enters again and counts
  // as a new arrival.
  child->removeFromParent(Cleanup::No);
  if (child->parent_) return;  // its leaving hook has found it another parent
  child->z_ = z;
  child->arrival_ = nextArrival();
  // The newcomer has the highest arrival number, so comparing with the last child is enough. After
  // z 0 and 2, another 2 keeps the order, while a 1 calls for a sort.
  if (!children_.empty() && children_.back()->z_ > z) childrenSorted_ = false;
  children_.emplace_back(child);
  adopt(child);
}

void Node::addChild(Node* child, int z, std::string name) {
  if (child) child->setName(std::move(name));
  addChild(child, z);
}

void Node::addPart(Node* part) {
  // The part must not be null, as `adopt` uses it unchecked.
  parts_.emplace_back(part);
  adopt(part);
}

// Brings a new child or part to this node's state: tint and pause first, so that its entering
// hooks already see them, then the steps of entering that this node has been through.
void Node::adopt(Node* node) {
  node->parent_ = this;
  node->refreshShownTint();
  if (node->gamePaused_ != gamePaused_) node->setGamePaused(gamePaused_);
  if (running_) node->enter();
  // A hook in `enter` may have removed the node again, hence the second look at its parent.
  if (entered_ && node->parent_ == this) node->finishEntering();
}

void Node::removeChild(Node* child, Cleanup cleanup) {
  if (!child || child->parent_ != this) return;
  // Whoever is in the middle of a call on the child may go on using it for this frame.
  child->retain();
  child->autorelease();

  // A hook may give the child a new parent, in whose care it is from then on.
  child->startExiting();
  if (child->parent_ == this) child->exit();
  // A child that a hook merely removed has no parent and is still cleaned up; one that has found a
  // new parent keeps its actions and scheduled calls.
  const bool hasMoved = child->parent_ && child->parent_ != this;
  if (cleanup == Cleanup::Yes && !hasMoved) child->cleanup();

  // Looked up only after the hooks, which may have changed the list. If one of them has already
  // taken the child out, its parent pointer must stay as it is now.
  const auto place = std::find(children_.begin(), children_.end(), child);
  if (place == children_.end()) return;
  children_.erase(place);
  child->parent_ = nullptr;
}

void Node::removeAllChildren(Cleanup cleanup) {
  for (Node* child : Children(children())) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::childNamed(std::string_view name) const {
  return firstOf(children(), [&](Node* child) { return child->name_ == name; });
}

Node* Node::childTagged(int tag) const {
  return firstOf(children(), [&](Node* child) { return child->tag_ == tag; });
}

Node* Node::find(std::string_view name) {
  if (name_ == name) return this;
  for (const Children* nodes : {&children(), &parts()}) {
    for (Node* node : *nodes) {
      if (Node* found = node->find(name)) return found;
    }
  }
  return nullptr;
}

void Node::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  arrival_ = nextArrival();
  // The list is only marked, not sorted, so a loop over it is not disturbed by the change itself.
  if (parent_) parent_->childrenSorted_ = false;
}

void Node::setGamePaused(bool paused) {
  gamePaused_ = paused;
  forEachOwned([&](Node& node) { node.setGamePaused(paused); });
}

Node::Hooks& Node::hooks() {
  if (!hooks_) hooks_ = std::make_unique<Hooks>();
  return *hooks_;
}

void Node::callHook(std::function<void()> Hooks::*hook) {
  if (!hooks_) return;
  // Works on a copy, so the callback may replace its own hook while it runs.
  if (const std::function<void()> callback = (*hooks_).*hook) callback();
}

// Parents enter before their parts and children. The flag is set before the hooks, so a nested
// call returns at once.
void Node::enter() {
  if (running_) return;
  running_ = true;
  paused_ = false;
  onEnter();
  for (Component* component : std::vector(components_)) component->onEnter();
  forEachOwned([&](Node& node) {
    // An earlier hook may have taken this node out of the scene; the rest of its subtree must then
    // not enter.
    if (running_) node.enter();
  });
}

void Node::finishEntering() {
  if (!running_ || entered_) return;
  entered_ = true;
  onEntered();
  callHook(&Hooks::entered);
  forEachOwned([](Node& node) { node.finishEntering(); });
  // The order of the tests matters: a node that left during `onEntered` does not use up its one
  // start, and gets it when it next enters.
  if (!running_ || std::exchange(started_, true)) return;
  onStart();
  callHook(&Hooks::started);
}

// Leaving runs the other way round from entering: parts and children hear of it before the node
// itself. A node that has not finished entering skips this step.
void Node::startExiting() {
  if (!std::exchange(entered_, false)) return;
  forEachOwned([](Node& node) { node.startExiting(); });
  onExiting();
  callHook(&Hooks::exiting);
}

void Node::exit() {
  // Cleared before the hooks run, so the node already counts as inactive in them and a second
  // `exit` does nothing.
  if (!std::exchange(running_, false)) return;
  entered_ = false;
  forEachOwned([](Node& node) { node.exit(); });
  for (Component* component : std::vector(components_)) component->onExit();
  onExit();
}

void Node::cleanup() {
  stopAllActions();
  if (std::exchange(scheduled_, false)) stage().scheduler().removeAll(this);
  forEachOwned([](Node& node) { node.cleanup(); });
}

}  // namespace engine
