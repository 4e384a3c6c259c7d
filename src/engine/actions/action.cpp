/*
 * Turns frame times into progress for update, and blinking into visibility.
 */
#include "engine/actions/action.h"

#include <cmath>

namespace engine {

void Action::startWithTarget(Node* target) {
  target_ = target;
  elapsed_ = 0;
  firstStep_ = true;
  done_ = false;
}

void Action::advanceClock(float seconds) {
  if (!std::exchange(firstStep_, false)) elapsed_ += seconds;
}

void Action::step(float seconds) {
  advanceClock(seconds);
  // A duration of 0 goes straight to 1, without a division.
  update(elapsed_ < duration_ ? elapsed_ / duration_ : 1);
  // A call-back may have started this very action anew.
  if (!firstStep_) finishIfDue();
}

void BlinkAction::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  wasVisible_ = target->isVisible();
}

void BlinkAction::stop() {
  if (target()) target()->setVisible(wasVisible_);
  TimedAction::stop();
}

void BlinkAction::update(float progress) { target()->setVisible(inSecondHalf(progress)); }

bool BlinkAction::inSecondHalf(float progress) const {
  // With 2 blinks, progress 0.4 gives 0.8, visible; progress 1 gives 0, hidden, until stop
  // restores the node.
  return std::fmod(progress * static_cast<float>(blinks_), 1.f) > 0.5f;
}

}  // namespace engine
