#include "framework/motion_actions.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/math_tools.h"
#include "engine/io/log.h"

namespace Vantor {
namespace {

using engine::Vec2;

constexpr float kFullTurn = 2 * engine::kPi;

// Makes an action and initialises it; null when that fails.
template <typename Action, typename... Arguments>
Action* makeTimed(Arguments&&... arguments) {
  auto* action = engine::make<Action>();
  return action->initWithDuration(std::forward<Arguments>(arguments)...) ? action : nullptr;
}

bool drawSide() { return Kesto_MathTools::SXAWRD_randLsardndIntNum() % 1000 > 500; }

// The shakes draw their distances from the C library: how many they need depends on the frame rate,
// and that must not shift the game's own random sequence.
float drawPercentStep() { return static_cast<float>(std::rand() % 100 + 1) / 100; }

float drawOffsetWithin(float strength) {
  return 2 * strength * (static_cast<float>(std::rand()) * 0x1p-31f) - strength;
}

}  // namespace

Kesto_JumpAttenuateBy* Kesto_JumpAttenuateBy::create(float duration, Vec2 delta, float height, int jumps,
                                                     int moveJumps, int base) {
  return makeTimed<Kesto_JumpAttenuateBy>(duration, delta, height, jumps, moveJumps, nullptr, base);
}

Kesto_JumpAttenuateBy* Kesto_JumpAttenuateBy::create(float duration, Vec2 delta, float height, int jumps,
                                                     Decay decay, int moveJumps) {
  return makeTimed<Kesto_JumpAttenuateBy>(duration, delta, height, jumps, moveJumps, std::move(decay), 0);
}

bool Kesto_JumpAttenuateBy::initWithDuration(float duration, Vec2 delta, float height, int jumps,
                                             int moveJumps, Decay decay, int base) {
  if (jumps < 0) {
    engine::logText("Kesto_JumpAttenuateBy::initWithDuration error: Number of jumps must be >= 0");
    return false;
  }
  setDuration(duration);
  m_cDelta = delta;
  m_fHeight = height;
  m_nJumps = jumps;
  m_cDecay = std::move(decay);
  m_nBase = base;
  m_fMoveFraction =
      jumps > 0 && moveJumps > 0 ? static_cast<float>(moveJumps) / static_cast<float>(jumps) : 1;
  return true;
}

void Kesto_JumpAttenuateBy::startWithTarget(engine::Node* target) {
  TimedAction::startWithTarget(target);
  m_cStart = m_cPrevious = target->position();
}

void Kesto_JumpAttenuateBy::update(float progress) {
  if (!target()) return;
  const float phase = std::fmod(static_cast<float>(m_nJumps) * progress, 1.f);
  const float arc = 4 * heightAt(progress) * phase * (1 - phase);
  const float risen = progress <= m_fMoveFraction ? progress / m_fMoveFraction : 1;

  m_cStart += target()->position() - m_cPrevious;
  m_cPrevious = m_cStart + Vec2{m_cDelta.x * progress, m_cDelta.y * risen + arc};
  target()->setPosition(m_cPrevious);
}

float Kesto_JumpAttenuateBy::heightAt(float progress) const {
  if (m_cDecay) return m_cDecay(m_fHeight);
  if (m_nBase == 0) return m_fHeight * Kesto_MathTools::SXAWRD_expeLsardnd(-progress);
  return m_fHeight * Kesto_MathTools::SXAWRD_expnLsardnd(static_cast<float>(m_nBase), -progress);
}

Kesto_JumpAttenuateTo* Kesto_JumpAttenuateTo::create(float duration, Vec2 end, float height, int jumps,
                                                     int moveJumps, int base) {
  return makeTimed<Kesto_JumpAttenuateTo>(duration, end, height, jumps, moveJumps, nullptr, base);
}

Kesto_JumpAttenuateTo* Kesto_JumpAttenuateTo::create(float duration, Vec2 end, float height, int jumps,
                                                     Decay decay, int moveJumps) {
  return makeTimed<Kesto_JumpAttenuateTo>(duration, end, height, jumps, moveJumps, std::move(decay), 0);
}

bool Kesto_JumpAttenuateTo::initWithDuration(float duration, Vec2 end, float height, int jumps, int moveJumps,
                                             Decay decay, int base) {
  if (jumps < 0) {
    engine::logText("Kesto_JumpAttenuateTo::initWithDuration error:Number of jumps must be >= 0");
    return false;
  }
  m_cEnd = end;
  return Kesto_JumpAttenuateBy::initWithDuration(duration, {0, 0}, height, jumps, moveJumps, std::move(decay),
                                                 base);
}

void Kesto_JumpAttenuateTo::startWithTarget(engine::Node* target) {
  Kesto_JumpAttenuateBy::startWithTarget(target);
  m_cDelta = m_cEnd - target->position();
}

Kesto_Shake* Kesto_Shake::create(float duration, float strength, float frequency) {
  return create(duration, {strength, strength}, frequency);
}

Kesto_Shake* Kesto_Shake::create(float duration, engine::Size strength, float frequency) {
  return makeTimed<Kesto_Shake>(duration, strength, frequency);
}

bool Kesto_Shake::initWithDuration(float duration, engine::Size strength, float frequency) {
  setDuration(duration);
  m_cStrength = strength;
  m_fPeriod = frequency > 0 ? 1 / frequency : 0;
  return true;
}

void Kesto_Shake::startWithTarget(engine::Node* target) {
  TimedAction::startWithTarget(target);
  m_fProgress = 0;
  if (std::exchange(m_bIsStarted, true)) return;
  m_cStart = target->position();
  m_cSwingX.drawsNext = !drawSide();
  m_cSwingY.drawsNext = !drawSide();
}

void Kesto_Shake::stop() {
  if (target()) target()->setPosition(m_cStart);
  TimedAction::stop();
}

void Kesto_Shake::step(float seconds) {
  advanceClock(seconds);
  advance(seconds);
  finishIfDue();
}

// A sequence or a repeat tells only the progress, from which the frame's length follows.
void Kesto_Shake::update(float progress) {
  const float before = std::exchange(m_fProgress, progress);
  advance(std::abs(progress - before) * duration());
}

void Kesto_Shake::advance(float seconds) {
  m_fSinceLastSwing += seconds;
  if (!target() || m_fSinceLastSwing < m_fPeriod) return;
  m_fSinceLastSwing = 0;
  const float x = -m_cSwingX.next(m_cStrength.width);
  const float y = m_cSwingY.next(m_cStrength.height);
  target()->setPosition(m_cStart + Vec2{x, y});
}

float Kesto_Shake::Swing::next(float strength) {
  if (!std::exchange(drawsNext, !drawsNext)) return -distance;
  distance = strength * drawPercentStep();
  return distance;
}

Kesto_ShakeM* Kesto_ShakeM::create(float duration, float strength) {
  return createWithStrength(duration, strength, strength);
}

Kesto_ShakeM* Kesto_ShakeM::createWithStrength(float duration, float strengthX, float strengthY) {
  return makeTimed<Kesto_ShakeM>(duration, strengthX, strengthY);
}

bool Kesto_ShakeM::initWithDuration(float duration, float strengthX, float strengthY) {
  setDuration(duration);
  m_cStrength = {strengthX, strengthY};
  return true;
}

void Kesto_ShakeM::addTargetNode(engine::Node* node) {
  if (node) m_cExtraNodes.push_back(node);
}

void Kesto_ShakeM::startWithTarget(engine::Node* target) {
  if (isDone()) return;
  TimedAction::startWithTarget(target);
  m_cStart = target->position();
}

void Kesto_ShakeM::stop() {
  placeAll(m_cStart);
  TimedAction::stop();
}

void Kesto_ShakeM::update(float) {
  const float x = drawOffsetWithin(m_cStrength.x);
  const float y = drawOffsetWithin(m_cStrength.y);
  placeAll(m_cStart + Vec2{x, y});
}

void Kesto_ShakeM::placeAll(Vec2 position) {
  if (!target()) return;
  target()->setPosition(position);
  for (engine::Node* node : m_cExtraNodes) node->setPosition(position);
}

Kesto_AccelBy* Kesto_AccelBy::create(float acceleration, Vec2 destination) {
  return makeTimed<Kesto_AccelBy>(acceleration, destination);
}

bool Kesto_AccelBy::initWithDuration(float acceleration, Vec2 destination) {
  m_fAcceleration = acceleration;
  m_cDestination = destination;
  return true;
}

engine::Action* Kesto_AccelBy::reverse() const {
  return m_bIsStarted ? create(m_fAcceleration, m_cStart) : nullptr;
}

void Kesto_AccelBy::startWithTarget(engine::Node* target) {
  TimedAction::startWithTarget(target);
  m_bIsStarted = true;
  m_cStart = target->position();
  setDuration(m_fAcceleration > 0 ? std::sqrt(engine::length(m_cDestination - m_cStart) / m_fAcceleration)
                                  : 0);
}

void Kesto_AccelBy::update(float) {
  if (!target() || duration() == 0) return;
  const float share = elapsed() / duration();
  target()->setPosition(engine::mix(m_cStart, m_cDestination, share * share));
}

Kesto_OvalMoveAction* Kesto_OvalMoveAction::create(float duration, Vec2 centre, float a, float c) {
  return create(duration, {centre, a, c});
}

Kesto_OvalMoveAction* Kesto_OvalMoveAction::create(float duration, const Kesto_OvalActionConfig& config) {
  return makeTimed<Kesto_OvalMoveAction>(duration, config);
}

bool Kesto_OvalMoveAction::initWithDuration(float duration, const Kesto_OvalActionConfig& config) {
  setDuration(duration);
  m_cConfig = config;
  return true;
}

float Kesto_OvalMoveAction::tuoyuanXat(float a, float, float, float progress) {
  return a - a * std::cos(kFullTurn * progress);
}

float Kesto_OvalMoveAction::tuoyuanYat(float a, float, float c, float progress) {
  return std::sqrt(a * a - c * c) * std::sin(kFullTurn * progress);
}

void Kesto_OvalMoveAction::update(float progress) {
  if (!target()) return;
  const auto& [centre, a, c] = m_cConfig;
  target()->setPosition(centre + Vec2{tuoyuanXat(a, 0, c, progress) - a, tuoyuanYat(a, 0, c, progress)});
}

Kesto_BlinkM* Kesto_BlinkM::create(float duration, unsigned blinks) {
  return engine::make<Kesto_BlinkM>(duration, blinks);
}

void Kesto_BlinkM::update(float progress) {
  if (target() && !isDone()) target()->setVisible(inSecondHalf(progress) == wasVisible());
}

}  // namespace Vantor
