/*
 * Keeps the listeners in one list ordered by priority and calls them directly from send, key and
 * touch. All three use deliverTo, which stops at the first delivery that answers true; swallowing
 * rests on that. A touch is offered to the one-by-one listeners first and reaches the batch
 * listeners only if none swallowed it. fingers_ holds a finger from its beginning to its end or
 * cancellation, and touches of a finger it does not hold are dropped.
 */
#include "engine/scene/events.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Calls a copy, since the call may replace the function.
template <class Function, class Argument>
void callIfSet(Function function, Argument& argument) {
  if (function) function(argument);
}

template <class Kind>
auto afterBeginning(const Kind& listener, TouchPhase phase) {
  // Not for Began, which would be taken for a cancellation; callers handle that phase themselves.
  if (phase == TouchPhase::Moved) return listener.moved;
  return phase == TouchPhase::Ended ? listener.ended : listener.cancelled;
}

bool isLast(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

}  // namespace

bool NamedListener::init(std::string name, Callback callback) {
  name_ = std::move(name);
  callback_ = std::move(callback);
  return true;
}

void Dispatcher::add(Listener* listener, int priority) {
  if (!listener || listener->added_ || !listener->checkAvailable()) return;
  listener->priority_ = priority;
  listener->tiedToNode_ = false;
  insert(listener);
}

void Dispatcher::add(Listener* listener, Node& node) {
  if (!listener || listener->added_ || !listener->checkAvailable()) return;
  listener->priority_ = 0;
  listener->tiedToNode_ = true;
  listener->node_ = &node;
  insert(listener);
}

void Dispatcher::insert(Listener* listener) {
  // A listener tied to a node goes before all others of priority 0 or more, a fixed one behind its
  // equals. Among fixed priorities -1, 0 and 5, a tied one lands after -1, and a new fixed 0 lands
  // just before 5.
  const auto comesLater = [&](const Listener* other) {
    return listener->tiedToNode_ ? other->priority_ >= 0 : other->priority_ > listener->priority_;
  };
  listeners_.emplace(std::find_if(listeners_.begin(), listeners_.end(), comesLater), listener);
  listener->added_ = true;
}

void Dispatcher::remove(Listener* listener) {
  const auto place = std::find(listeners_.begin(), listeners_.end(), listener);
  if (place == listeners_.end()) return;
  // The list may hold the last reference, so this one keeps the listener alive until its flag is
  // cleared.
  const Ref<Listener> removed = std::move(*place);
  listeners_.erase(place);
  removed->added_ = false;
}

void Dispatcher::setPriority(Listener* listener, int priority) {
  if (!listener || !listener->added_ || listener->tiedToNode_) return;
  // Without this reference the listener could be destroyed between leaving the list and joining it
  // again.
  const Ref<Listener> kept = listener;
  remove(listener);
  add(listener, priority);
}

template <class Kind, class Deliver>
bool Dispatcher::deliverTo(Deliver deliver) {
  // Walks a copy, since callbacks may add or remove listeners; its references also keep a removed
  // listener alive until the loop ends.
  for (Listener* listener : std::vector(listeners_)) {
    // A listener whose node is gone is dropped here, at the next delivery. That clears added_, so
    // the line below skips it before it reaches the null node_.
    if (listener->tiedToNode_ && !listener->node_) remove(listener);
    if (!listener->added_ || (listener->tiedToNode_ && !listener->node_->isActive())) continue;
    auto* wanted = dynamic_cast<Kind*>(listener);
    if (wanted && deliver(*wanted)) return true;
  }
  return false;
}

void Dispatcher::send(NamedEvent& event) {
  deliverTo<NamedListener>([&](NamedListener& listener) {
    if (listener.name_ == event.name()) callIfSet(listener.callback_, event);
    // False lets the event go on to every listener of the name.
    return false;
  });
}

void Dispatcher::key(Key key, bool pressed) {
  if (!inputEnabled_) return;
  deliverTo<KeyListener>([&](KeyListener& listener) {
    callIfSet(pressed ? listener.pressed : listener.released, key);
    return listener.swallows;
  });
}

void Dispatcher::touch(TouchPhase phase, int id, Vec2 point) {
  if (phase == TouchPhase::Began) {
    // The platform may have lost the end of this finger's last touch.
    touch(TouchPhase::Cancelled, id, point);
    // Only a beginning asks inputEnabled_, so a finger that is already down still delivers its
    // moves and its end after input is switched off.
    if (inputEnabled_) fingers_[id] = {id, point, point, point};
  }
  const auto finger = fingers_.find(id);
  if (finger == fingers_.end()) return;
  finger->second.previous = std::exchange(finger->second.location, point);
  const Touches touches{finger->second};
  // Erased before the callbacks run, so that a cancelTouches from one of them does not end this
  // finger twice; `touches` holds its own copy.
  if (isLast(phase)) fingers_.erase(finger);

  if (offerOneByOne(phase, touches.front())) return;
  deliverTo<TouchBatchListener>([&](TouchBatchListener& listener) {
    callIfSet(phase == TouchPhase::Began ? listener.began : afterBeginning(listener, phase), touches);
    return false;
  });
}

bool Dispatcher::offerOneByOne(TouchPhase phase, const Touch& touch) {
  // A claim lasts until the finger comes down again, also that of a listener which is paused by then.
  for (Listener* listener : listeners_) {
    auto* single = phase == TouchPhase::Began ? dynamic_cast<TouchListener*>(listener) : nullptr;
    if (!single) continue;
    std::vector<int>& claimed = single->claimed_;
    claimed.erase(std::remove(claimed.begin(), claimed.end(), touch.id), claimed.end());
  }
  return deliverTo<TouchListener>([&](TouchListener& listener) {
    std::vector<int>& claimed = listener.claimed_;
    if (phase == TouchPhase::Began) {
      const auto began = listener.began;
      if (!began || !began(touch)) return false;
      // A claim does not need swallowing: several listeners can claim the same finger if none of
      // them swallows.
      claimed.push_back(touch.id);
    } else {
      if (std::find(claimed.begin(), claimed.end(), touch.id) == claimed.end()) return false;
      callIfSet(afterBeginning(listener, phase), touch);
    }
    return listener.swallows;
  });
}

void Dispatcher::cancelTouches() {
  // Each cancellation erases its finger from fingers_, so the loop needs a copy.
  for (const auto& [id, finger] : std::map(fingers_)) touch(TouchPhase::Cancelled, id, finger.location);
}

}  // namespace engine
