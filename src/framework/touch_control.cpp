/*
 * Turns the engine's touch events, single or batched, into calls of one callback. A change of mode
 * drops the current listener and builds another, whose lambdas lead through the public handlers to
 * report(). The lambdas capture a bare pointer to the delegate, so the listener must be taken off
 * the dispatcher before the delegate dies, which the destructor does.
 */
#include "framework/touch_control.h"

#include <utility>

#include "engine/scene/stage.h"

namespace Vantor {

Kesto_TouchControlDelegate::Kesto_TouchControlDelegate(engine::Node* node, int priority)
    : m_pNode(node), m_nPriority(priority) {
  // The mode is still None here, so this counts as a change of mode and registers the first
  // listener.
  SXAWRD_addLsardndTouch(TOUCH_MODE::OneByOne, priority);
}

Kesto_TouchControlDelegate::~Kesto_TouchControlDelegate() { removeListener(); }

void Kesto_TouchControlDelegate::SXAWRD_addLsardndTouch(TOUCH_MODE mode, int priority) {
  engine::Dispatcher& dispatcher = engine::stage().events();
  const bool priorityChanged = std::exchange(m_nPriority, priority) != priority;
  if (std::exchange(m_eMode, mode) == mode) {
    // With the mode unchanged the listener stays. In mode None there is none, and the new priority
    // is only stored for a later mode.
    if (m_pListener && priorityChanged) dispatcher.setPriority(m_pListener, priority);
    return;
  }

  // The member holds one listener, so the old one must be unregistered before its pointer is
  // overwritten.
  removeListener();
  if (mode == TOUCH_MODE::OneByOne) m_pListener = makeSingleListener();
  if (mode == TOUCH_MODE::AllAtOnce) m_pListener = makeBatchListener();
  if (!m_pListener) return;
  if (m_pNode) {
    dispatcher.add(m_pListener, *m_pNode);
  } else {
    dispatcher.add(m_pListener, priority);
  }
}

bool Kesto_TouchControlDelegate::report(TOUCH_TYPE type, const engine::Touches& touches) {
  // A copy, because the callback may replace itself or destroy this delegate.
  const Callback callback = m_cCallback;
  if (callback) callback(type, touches, this);
  // Tests the local copy and no member, since the delegate may be gone by now.
  return callback != nullptr;
}

engine::Listener* Kesto_TouchControlDelegate::makeSingleListener() {
  auto* listener = engine::make<engine::TouchListener>();
  listener->swallows = true;
  listener->began = [this](const auto& touch) { return SXAWRD_onLsardndTouchBegin(touch); };
  listener->moved = [this](const auto& touch) { SXAWRD_onLsardndTouchMoved(touch); };
  listener->ended = [this](const auto& touch) { SXAWRD_onLsardndTouchEnded(touch); };
  listener->cancelled = [this](const auto& touch) { SXAWRD_onLsardndTouchCancelled(touch); };
  return listener;
}

engine::Listener* Kesto_TouchControlDelegate::makeBatchListener() {
  auto* listener = engine::make<engine::TouchBatchListener>();
  listener->began = [this](const auto& touches) { SXAWRD_onLsardndTouchesBegan(touches); };
  listener->moved = [this](const auto& touches) { SXAWRD_onLsardndTouchesMoved(touches); };
  listener->ended = [this](const auto& touches) { SXAWRD_onLsardndTouchesEnded(touches); };
  listener->cancelled = [this](const auto& touches) { SXAWRD_onLsardndTouchesCancelled(touches); };
  return listener;
}

void Kesto_TouchControlDelegate::removeListener() {
  // The member is null before the dispatcher is called, so a second removal does nothing.
  if (m_pListener) engine::stage().events().remove(std::exchange(m_pListener, nullptr));
}

}  // namespace Vantor
