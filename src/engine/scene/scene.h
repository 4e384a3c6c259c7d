#pragma once

#include "engine/scene/node.h"

namespace engine {

// The root of what is on the screen; as large as the design space. Owned by the stage.
class Scene : public Node {
 public:
  Scene();
};

// The passage from one scene to the next. While it lasts both scenes run, no input is delivered,
// and the stage draws this node in their place; a subclass draws them in its `visit`.
class Transition : public Node {
 public:
  explicit Transition(float seconds) : seconds_(seconds) {}

  float seconds() const { return seconds_; }
  // From 0 to 1.
  float progress() const { return progress_; }
  // Never null while the transition is drawn: the first scene of all comes from an empty one.
  Scene* outgoing() const { return outgoing_; }
  Scene* incoming() const { return incoming_; }

 private:
  friend class Stage;
  float seconds_;
  float progress_ = 0;
  Ref<Scene> outgoing_;
  Ref<Scene> incoming_;
};

}  // namespace engine
