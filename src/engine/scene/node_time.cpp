// A node over time: its actions and its scheduled calls.
#include <algorithm>

#include "engine/actions/action.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "update";

}  // namespace

// An action is in one node's list at a time: running it elsewhere first stops it on its present
// target.
Action* Node::run(Action* action) {
  if (!action) return nullptr;
  Ref<Action> held = action;  // the node that it runs on so far may be its only owner
  if (action->target()) action->target()->stopAction(action);
  actions_.push_back(std::move(held));
  // Asks the scheduler only if the flag is not yet set, so further actions do not enlist the node
  // again.
  if (!std::exchange(animated_, true)) stage().scheduler().animate(*this);
  action->startWithTarget(this);
  return action;
}

Action* Node::run(Action* action, int tag) {
  if (action) action->setTag(tag);
  return run(action);
}

void Node::stopAction(Action* action) {
  const auto place = std::find(actions_.begin(), actions_.end(), action);
  if (place == actions_.end()) return;
  // Keeps the action alive through `stop`, since the erased entry may have been its last owner.
  const Ref<Action> stopped = std::move(*place);
  actions_.erase(place);
  if (stopped->target()) stopped->stop();
}

void Node::stopActionsTagged(int tag) {
  while (Action* action = actionTagged(tag)) stopAction(action);
}

void Node::stopAllActions() {
  // The list is emptied before the first `stop`, so an action that is started meanwhile lands in
  // the new list and survives.
  for (Action* action : std::exchange(actions_, {})) {
    if (action->target()) action->stop();
  }
}

Action* Node::actionTagged(int tag) const {
  for (Action* action : actions_) {
    if (action->tag() == tag) return action;
  }
  return nullptr;
}

void Node::stepActions(float seconds) {
  // A step may start or stop actions, hence the copy: new ones wait for the next pass, and those
  // stopped earlier in this one are skipped. A step may also pause or remove the node, which ends
  // the pass.
  for (Action* action : std::vector(actions_)) {
    if (!isActive()) return;
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) continue;
    action->step(seconds);
    if (action->isDone()) stopAction(action);
  }
}

void Node::scheduleUpdate(int priority) {
  scheduled_ = true;
  const auto tick = [this](float seconds) { update(seconds); };
  stage().scheduler().add({this, std::string(kUpdateKey), tick, priority, 0, this});
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::schedule(std::string key, std::function<void(float)> tick, float interval) {
  // Tells the destructor and `cleanup` that the scheduler may hold calls for this node.
  // Unscheduling one key leaves it set, as others may remain.
  scheduled_ = true;
  stage().scheduler().add({this, std::move(key), std::move(tick), Scheduler::kAfterUpdates, interval, this});
}

void Node::unschedule(std::string_view key) {
  if (scheduled_) stage().scheduler().remove(this, key);
}

}  // namespace engine
