// The actions that run other actions. Any of those may call back and stop the whole, or start it anew.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/actions.h"

namespace engine::act {
namespace {

// Stands for the duration of an endless action: a year.
constexpr float kEndless = 365 * 24 * 3600;

void stopIfRunning(Action& action) {
  // The target is null before the first start and after a stop, so no action is stopped twice in a
  // row.
  if (action.target()) action.stop();
}

// Numbers its runs, so that an update can tell when a call-back has ended the one it belongs to.
class Composite : public TimedAction {
 public:
  using TimedAction::TimedAction;

  void startWithTarget(Node* target) override {
    TimedAction::startWithTarget(target);
    ++run_;
  }

 protected:
  unsigned currentRun() const { return run_; }
  // A null target means stopped; a higher number means started anew, which the target alone would
  // not show when the node is the same.
  bool isOver(unsigned run) const { return !target() || run != run_; }

 private:
  unsigned run_ = 0;
};

// Actions that each begin at a time of their own. Sequences and groups are both made of this.
class Timeline : public Composite {
 public:
  // Times are in seconds from the start of the timeline. A finished track gets no more updates
  // until the next rewind.
  struct Track {
    Ref<Action> action;
    float begin = 0;
    bool started = false;
    bool finished = false;

    float end() const { return begin + action->duration(); }
  };

  explicit Timeline(std::vector<Track> tracks) : tracks_(std::move(tracks)) {
    // The timeline lasts until its latest end, so parallel tracks of 1 and 3 seconds give 3.
    for (const Track& track : tracks_) setDuration(std::max(duration(), track.end()));
  }

  Action* clone() const override {
    std::vector<Track> copies;
    for (const Track& track : tracks_) copies.push_back({track.action->clone(), track.begin});
    return fromAll(std::move(copies));
  }

  Action* reverse() const override {
    std::vector<Track> mirrored;
    for (auto track = tracks_.rbegin(); track != tracks_.rend(); ++track) {
      // Each track begins as long after the start as it used to end before the finish. Tracks at 0
      // to 1 and 1 to 4 become 0 to 3 for the second and 3 to 4 for the first. The backward walk
      // also turns round instant actions that share a moment.
      mirrored.push_back({track->action->reverse(), duration() - track->end()});
    }
    return fromAll(std::move(mirrored));
  }

  void startWithTarget(Node* target) override {
    Composite::startWithTarget(target);
    rewind();
  }

  void stop() override {
    for (Track& track : tracks_) stopIfRunning(*track.action);
    TimedAction::stop();
  }

  void update(float progress) override {
    // Kept because a call-back may stop the timeline and clear its target, while the instant
    // actions behind it still need the node.
    Node* const node = target();
    const unsigned run = currentRun();
    const float time = progress * duration();
    // An ease may overshoot either end and come back: the tracks there go along, but none begins or
    // ends for that.
    const float reached = progress == 1 ? time : std::clamp(time, 0.f, std::nextafter(duration(), 0.f));
    for (Track& track : tracks_) {
      // A track that has started is still updated when the time falls back before its beginning,
      // so an overshooting ease can carry it along.
      if (track.finished || (track.begin > reached && !track.started)) continue;
      // Once the run is over, the loop goes on through instant tracks and ends at the first
      // lasting one: after a call-back that stops the sequence, a hide right behind it still runs,
      // but a wait does not.
      if (isOver(run) && track.action->duration() > 0) break;
      // An instant track is due as soon as it is reached and gets 1, so its zero duration is never
      // divided by.
      const bool due = reached >= track.end();
      advance(track, *node, due ? 1 : (time - track.begin) / track.action->duration(), due);
    }
    // The loop may have marked instant tracks after a call-back began a new run; clearing the
    // marks lets that run play them too.
    if (run != currentRun()) rewind();
  }

 private:
  void rewind() {
    for (Track& track : tracks_) track.started = track.finished = false;
  }

  static Action* fromAll(std::vector<Track> tracks) {
    const auto lacksAction = [](const Track& track) { return !track.action; };
    // One action without a copy or a reverse leaves the whole without one: a sequence that holds a
    // moveTo cannot be reversed.
    return std::any_of(tracks.begin(), tracks.end(), lacksAction) ? nullptr
                                                                  : make<Timeline>(std::move(tracks));
  }

  static void advance(Track& track, Node& node, float progress, bool due) {
    if (!std::exchange(track.started, true)) track.action->startWithTarget(&node);
    // Must be set before the update: a call-back in there may restart the timeline and rewind its
    // marks, and a later write would mark the track finished in the new run.
    track.finished = due;
    track.action->update(progress);
    if (due) stopIfRunning(*track.action);
  }

  std::vector<Track> tracks_;
};

// Base of the actions that run one other action in a changed way.
class Wrapper : public Composite {
 public:
  Wrapper(Action* inner, float seconds) : Composite(seconds), inner_(inner) {}

  Action* clone() const override { return around(inner_->clone()); }
  Action* reverse() const override { return around(inner_->reverse()); }
  void startWithTarget(Node* target) override {
    Composite::startWithTarget(target);
    inner_->startWithTarget(innerTarget());
  }
  void stop() override {
    stopIfRunning(*inner_);
    TimedAction::stop();
  }

 protected:
  Action& inner() const { return *inner_; }
  virtual Node* innerTarget() const { return target(); }
  // The same wrapper around another action; null for null.
  virtual Action* around(Action* inner) const = 0;

 private:
  Ref<Action> inner_;
};

class Repeat : public Wrapper {
 public:
  Repeat(Action* inner, unsigned times)
      : Repeat(inner, times, inner->duration() * static_cast<float>(times)) {}

  void startWithTarget(Node* target) override {
    Wrapper::startWithTarget(target);
    // The base class has just started the inner action, which is the first round.
    finishedRounds_ = 0;
  }
  void update(float progress) override { showRounds(static_cast<double>(progress) * times_); }

 protected:
  Repeat(Action* inner, unsigned times, float seconds) : Wrapper(inner, seconds), times_(times) {}

  Action* around(Action* inner) const override { return repeat(inner, times_); }

  void showRounds(double rounds) {
    const unsigned run = currentRun();
    // One long frame may complete several rounds. With three rounds of 1 second, progress 0.5
    // means 1.5 rounds: the first is ended with 1 and started again, then the second is shown at
    // 0.5.
    while (finishedRounds_ < times_ && finishedRounds_ + 1 <= rounds) {
      ++finishedRounds_;
      inner().update(1);
      // From here on the counter may belong to a new run, so it is left alone.
      if (isOver(run)) return;
      stopIfRunning(inner());
      if (finishedRounds_ == times_) return;
      inner().startWithTarget(target());
    }
    // Any update of an instant action would execute it, so it gets no partial one.
    if (finishedRounds_ < times_ && inner().duration() > 0)
      inner().update(static_cast<float>(rounds - finishedRounds_));
  }

 private:
  unsigned times_;
  unsigned finishedRounds_ = 0;
};

class Forever : public Repeat {
 public:
  explicit Forever(Action* inner) : Repeat(inner, std::numeric_limits<unsigned>::max(), kEndless) {}

  void startWithTarget(Node* target) override {
    Repeat::startWithTarget(target);
    frames_ = 0;
    seconds_ = 0;
  }

  // Counts in double precision, to stay smooth for hours.
  void step(float seconds) override {
    // The first frame counts no time, as in the base clock. The base step is not called, so the
    // action is never marked done.
    if (frames_ > 0) seconds_ += seconds;
    show();
  }
  void update(float progress) override {
    seconds_ = static_cast<double>(progress) * kEndless;
    show();
  }

 private:
  Action* around(Action* inner) const override { return forever(inner); }

  // An action without duration runs once a frame.
  void show() {
    ++frames_;
    // An inner action of 0.5 seconds is at 2.5 rounds after 1.25 seconds.
    showRounds(inner().duration() > 0 ? seconds_ / inner().duration() : frames_);
  }

  unsigned frames_ = 0;
  double seconds_ = 0;
};

class Eased : public Wrapper {
 public:
  Eased(Action* inner, ease::Curve curve) : Wrapper(inner, inner->duration()), curve_(std::move(curve)) {}

  Action* reverse() const override {
    // Mirrors the curve so that the reverse retraces the same states. For a square curve, 0.25
    // gives 1 - 0.5625 = 0.4375, the reversed inner action's counterpart of 0.5625, which the
    // forward one shows at 0.75.
    return eased(inner().reverse(), [curve = curve_](float progress) { return 1 - curve(1 - progress); });
  }
  void update(float progress) override {
    // The end is passed on without the curve, so rounding in it cannot keep the inner action from
    // finishing.
    if (progress == 1) return inner().update(1);
    // Exactly 1 would end the inner action, and a spring passes through it on its way.
    const float shown = curve_(progress);
    inner().update(shown == 1 ? std::nextafter(1.f, 0.f) : shown);
  }

 private:
  Action* around(Action* inner) const override { return eased(inner, curve_); }

  ease::Curve curve_;
};

class OnNode : public Wrapper {
 public:
  OnNode(Node* node, Action* inner) : Wrapper(inner, inner->duration()), node_(node) {}

  void update(float progress) override { inner().update(progress); }

 private:
  // The inner action runs on this node, while the wrapper's own target stays the node that runs
  // the wrapper.
  Node* innerTarget() const override { return node_; }
  Action* around(Action* inner) const override { return on(node_, inner); }

  Ref<Node> node_;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
  std::vector<Timeline::Track> tracks;
  for (Action* step : steps) {
    // Each step begins where the one before ends: wait(1), fadeOut(0.2f) and removeSelf() begin at
    // 0, 1 and 1.2.
    if (step) tracks.push_back({step, tracks.empty() ? 0 : tracks.back().end()});
  }
  return make<Timeline>(std::move(tracks));
}

Action* together(const std::vector<Action*>& actions) {
  std::vector<Timeline::Track> tracks;
  for (Action* action : actions) {
    if (action) tracks.push_back({action});
  }
  return make<Timeline>(std::move(tracks));
}

// With a null action, just the wait remains.
Action* after(float seconds, Action* action) { return sequence({wait(seconds), action}); }

// Null passes through here and in the functions below, so a wrapper's reverse is null when its
// inner action has none.
Action* repeat(Action* action, unsigned times) { return action ? make<Repeat>(action, times) : nullptr; }

Action* forever(Action* action) { return action ? make<Forever>(action) : nullptr; }

Action* eased(Action* action, ease::Curve curve) {
  return action ? make<Eased>(action, std::move(curve)) : nullptr;
}

Action* on(Node* node, Action* action) { return node && action ? make<OnNode>(node, action) : nullptr; }

}  // namespace engine::act
