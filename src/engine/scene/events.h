#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/object.h"

namespace engine {

class Node;

// A message that reaches the listeners of its name. Subclasses carry the payload.
class NamedEvent {
 public:
  explicit NamedEvent(std::string name) : name_(std::move(name)) {}
  virtual ~NamedEvent() = default;
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// Base of the four kinds of listener. The dispatcher holds those that were added to it.
class Listener : public Object {
 public:
  // The dispatcher refuses a listener that is not ready.
  virtual bool checkAvailable() const { return true; }

 private:
  friend class Dispatcher;
  int priority_ = 0;
  bool added_ = false;
  bool tiedToNode_ = false;
  Weak<Node> node_;
};

class NamedListener : public Listener {
 public:
  using Callback = std::function<void(NamedEvent&)>;

  bool init(std::string name, Callback callback);
  bool checkAvailable() const override { return callback_ != nullptr; }
  virtual NamedListener* clone() const { return create<NamedListener>(name_, callback_); }
  const std::string& name() const { return name_; }

 private:
  friend class Dispatcher;
  std::string name_;
  Callback callback_;
};

class KeyListener : public Listener {
 public:
  std::function<void(Key)> pressed, released;
  // Keeps every key from the listeners behind it.
  bool swallows = false;
};

// Hears the touches whose beginning it claimed.
class TouchListener : public Listener {
 public:
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved, ended, cancelled;
  // Keeps a claimed touch from the listeners behind it.
  bool swallows = false;

 private:
  friend class Dispatcher;
  std::vector<int> claimed_;
};

// Hears every touch that no one-by-one listener swallowed.
class TouchBatchListener : public Listener {
 public:
  std::function<void(const Touches&)> began, moved, ended, cancelled;
};

// Delivers named events, touches and keys at once, on the main thread. Owned by the stage.
// A listener removed during a delivery is not called any more; one added during it misses it.
class Dispatcher {
 public:
  // A lower priority is called first.
  void add(Listener* listener, int priority);
  // At priority 0, the newest first; silent while the node is not active, and gone with it.
  void add(Listener* listener, Node& node);
  void remove(Listener* listener);
  // No effect on a listener that is tied to a node.
  void setPriority(Listener* listener, int priority);

  void send(NamedEvent& event);

  // Input from the platform. `point` is in world space, see `View::toDesign`.
  void touch(TouchPhase phase, int id, Vec2 point);
  void cancelTouches();
  void key(Key key, bool pressed);
  // Off while a scene transition runs.
  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }

 private:
  void insert(Listener* listener);
  bool offerOneByOne(TouchPhase phase, const Touch& touch);
  // Calls `deliver` for the listeners of one kind until it answers true.
  template <class Kind, class Deliver>
  bool deliverTo(Deliver deliver);

  std::vector<Ref<Listener>> listeners_;
  std::map<int, Touch> fingers_;
  bool inputEnabled_ = true;
};

}  // namespace engine
