#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

// Something that happens to a node over time. The node that runs it owns it; one action runs on
// one node at a time. The ready-made actions are in actions.h; this file is for writing new ones.
class Action : public Object {
 public:
  // A fresh copy, and the action that undoes this one; null where there is none.
  virtual Action* clone() const { return nullptr; }
  virtual Action* reverse() const { return nullptr; }

  virtual void startWithTarget(Node* target);
  // Called at the end, and when the action is stopped early. It forgets the target.
  virtual void stop() { target_ = nullptr; }
  // One frame of an action that runs directly on its node: advances the clock and calls `update`.
  virtual void step(float seconds);
  // Shows the state at `progress`, from 0 to 1; an ease may overshoot. The last call has exactly 1.
  virtual void update(float /*progress*/) {}
  // True after the last update.
  virtual bool isDone() const { return done_; }

  Node* target() const { return target_; }
  float duration() const { return duration_; }
  float elapsed() const { return elapsed_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
  // The two halves of `step` around `update`. The frame in which an action starts counts no time.
  void advanceClock(float seconds);
  void finishIfDue() { done_ = elapsed_ >= duration_; }

 private:
  Node* target_ = nullptr;
  float duration_ = 0;
  float elapsed_ = 0;
  int tag_ = Node::kNoTag;
  bool firstStep_ = true;
  bool done_ = false;
};

// An action that lasts. A sequence drives it through `update` alone.
class TimedAction : public Action {
 public:
  explicit TimedAction(float seconds = 0) { setDuration(seconds); }
};

// An action without duration: it calls `execute` once each time it is started.
class CallAction : public Action {
 public:
  Action* reverse() const override { return clone(); }
  void update(float /*progress*/) override { execute(); }
  virtual void execute() = 0;
};

// Hides the node in the first half of every blink, and leaves it as it found it.
class BlinkAction : public TimedAction {
 public:
  BlinkAction(float seconds, unsigned blinks) : TimedAction(seconds), blinks_(blinks) {}

  Action* clone() const override { return make<BlinkAction>(duration(), blinks_); }
  Action* reverse() const override { return clone(); }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 protected:
  bool inSecondHalf(float progress) const;
  bool wasVisible() const { return wasVisible_; }

 private:
  unsigned blinks_;
  bool wasVisible_ = true;
};

}  // namespace engine
