#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/object.h"

namespace engine {

class Action;
class Component;
class ProgramState;
class Renderer;

// What becomes of the actions and scheduled calls of a node that leaves its parent.
enum class Cleanup { Yes, No };

// A place in the scene graph. A node is owned by its parent; its position is that of its anchor in
// the parent's space, and its own space has the origin at the lower left corner of its size.
// A removed node stays alive until the end of the frame, so a call-back may remove anything.
class Node : public Object {
 public:
  using Children = std::vector<Ref<Node>>;
  static constexpr int kNoTag = -1;

  Node();
  ~Node() override;
  virtual bool init() { return true; }

  // Place

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition({x, y}); }
  void setX(float x) { setPosition({x, position_.y}); }
  void setY(float y) { setPosition({position_.x, y}); }
  Size size() const { return size_; }
  virtual void setSize(Size size);
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  // A share of the size; (0, 0) for a plain node. Scale and rotation turn about it.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor);
  // On for layers and scenes: the position is that of the lower left corner, whatever the anchor.
  void setPlacedByCorner(bool byCorner);
  float scale() const { return scale_.x; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float x, float y);
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  // Degrees about the horizontal (x) and the vertical (y) axis, seen without perspective.
  Vec2 tilt() const { return tilt_; }
  void setTilt(Vec2 degrees);

  const Transform& toParent() const;
  Transform toWorld() const;
  Vec2 toWorld(Vec2 local) const { return toWorld().apply(local); }
  Vec2 toLocal(Vec2 world) const { return toWorld().inverse().apply(world); }
  // The node's rectangle in its parent's space.
  Rect bounds() const { return toParent().apply(Rect{{0, 0}, size_}); }
  Rect worldBounds() const { return toWorld().apply(Rect{{0, 0}, size_}); }

  // Look

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Visible together with all its ancestors.
  bool isShown() const;
  std::uint8_t opacity() const { return tint_.a; }
  void setOpacity(std::uint8_t opacity);
  // The tint; its alpha is ignored, the opacity being set apart.
  Color color() const { return {tint_.r, tint_.g, tint_.b, 255}; }
  void setColor(Color color);
  // Whether the children are faded and tinted along with this node; off for a plain node.
  bool cascadesOpacity() const { return cascadesOpacity_; }
  void setCascadeOpacity(bool cascade);
  void setCascadeColor(bool cascade);
  // Tint and opacity as drawn, with what the ancestors hand down.
  Color shownColor() const { return shownTint_; }
  // The program that draws this node; null for the plain one.
  ProgramState* programState() const { return programState_; }
  virtual void setProgramState(ProgramState* state);

  // Labels that the game puts on a node

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  double userNumber() const { return userNumber_; }
  void setUserNumber(double number) { userNumber_ = number; }
  const std::string& userText() const { return userText_; }
  void setUserText(std::string text) { userText_ = std::move(text); }
  void* userData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }

  // Tree

  Node* parent() const { return parent_; }
  // In drawing order: by z, then by arrival. Copy the list before a loop that adds or removes.
  const Children& children() const;
  // Null is ignored; a child that has another parent leaves it without clean-up. Without `z` it keeps its
  // own.
  void addChild(Node* child);
  void addChild(Node* child, int z);
  void addChild(Node* child, int z, std::string name);
  void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
  void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
  void removeFromParent(Cleanup cleanup = Cleanup::Yes);
  // Among the direct children.
  Node* childNamed(std::string_view name) const;
  Node* childTagged(int tag) const;
  // Depth first: this node, its children, then its parts.
  Node* find(std::string_view name);
  template <class T>
  T* find(std::string_view name) {
    return dynamic_cast<T*>(find(name));
  }
  // The nodes that a widget is made of. They live and draw like children but are not listed as such.
  const Children& parts() const { return parts_; }

  // Order among the siblings; negative is behind the parent. A change counts as a new arrival.
  int z() const { return z_; }
  void setZ(int z);
  // Order across the whole scene, ahead of the tree's order; it is not handed down.
  float globalZ() const { return globalZ_; }
  void setGlobalZ(float z) { globalZ_ = z; }

  bool addComponent(Component* added);
  Component* component(std::string_view name) const;

  // Life in the running scene

  bool isRunning() const { return running_; }
  // Stops this node's actions, scheduled calls and listeners, but not its children's.
  // Entering a running scene resumes it.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  // A pause that all descendants share, also those added later.
  void setGamePaused(bool paused);
  bool isActive() const { return running_ && !paused_ && !gamePaused_; }

  // The same moments as `onEntered`, `onExiting` and `onStart`, for an owner that binds a function.
  void whenEntered(std::function<void()> callback) { hooks().entered = std::move(callback); }
  void whenExiting(std::function<void()> callback) { hooks().exiting = std::move(callback); }
  void whenStarted(std::function<void()> callback) { hooks().started = std::move(callback); }

  // The stage and the parent drive these four, in this order.
  void enter();
  void finishEntering();
  void startExiting();
  void exit();
  // Stops the actions and scheduled calls of the whole subtree.
  virtual void cleanup();

  // Time. All of it waits while the node is not active.

  // Starts the action and answers it. Null is ignored.
  Action* run(Action* action);
  Action* run(Action* action, int tag);
  void stopAction(Action* action);
  void stopActionsTagged(int tag);
  void stopAllActions();
  Action* actionTagged(int tag) const;
  std::size_t actionCount() const { return actions_.size(); }

  virtual void update(float /*seconds*/) {}
  // Has `update` called every frame; a lower priority comes first.
  void scheduleUpdate(int priority = 0);
  void unscheduleUpdate();
  // Calls `tick` with the time since its last call: every frame after the updates, or once an interval.
  // It replaces an earlier call of the same key.
  void schedule(std::string key, std::function<void(float)> tick, float interval = 0);
  void unschedule(std::string_view key);

  // Drawing

  // Draws the subtree: children of negative z, parts, the node itself, the other children.
  virtual void visit(Renderer& renderer, const Transform& parentToWorld);
  virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

 protected:
  // Joined the running scene.
  virtual void onEnter() {}
  // The scene's entering transition is over; at once for a node added later.
  virtual void onEntered() {}
  // Once in a node's life, after its first `onEntered`.
  virtual void onStart() {}
  // The scene's leaving transition begins, or the node is being removed.
  virtual void onExiting() {}
  virtual void onExit() {}

  void addPart(Node* part);
  // The body of `visit`, for a node that wraps it in a clip or a capture.
  void visitContent(Renderer& renderer, const Transform& toWorld);

 private:
  friend class Scheduler;
  struct Hooks {
    std::function<void()> entered, exiting, started;
  };

  Hooks& hooks();
  void callHook(std::function<void()> Hooks::*hook);
  void adopt(Node* node);
  void refreshShownTint();
  void stepActions(float seconds);
  template <class Visitor>
  void forEachOwned(Visitor visitor);

  Vec2 position_{0, 0};
  Size size_;
  Vec2 anchor_{0, 0};
  Vec2 scale_{1, 1};
  Vec2 tilt_{0, 0};
  float rotation_ = 0;
  mutable Transform toParent_;
  mutable bool moved_ = false;
  bool placedByCorner_ = false;

  bool visible_ = true;
  bool cascadesOpacity_ = false;
  bool cascadesColor_ = false;
  Color tint_;
  Color shownTint_;
  Ref<ProgramState> programState_;

  Node* parent_ = nullptr;
  mutable Children children_;
  mutable bool childrenSorted_ = true;
  Children parts_;
  int z_ = 0;
  float globalZ_ = 0;
  std::uint64_t arrival_ = 0;

  bool running_ = false;
  bool entered_ = false;
  bool started_ = false;
  bool paused_ = false;
  bool gamePaused_ = false;
  bool scheduled_ = false;
  bool animated_ = false;
  std::vector<Ref<Action>> actions_;
  std::vector<Ref<Component>> components_;
  std::unique_ptr<Hooks> hooks_;

  std::string name_;
  int tag_ = kNoTag;
  double userNumber_ = 0;
  std::string userText_;
  void* userData_ = nullptr;
};

}  // namespace engine
