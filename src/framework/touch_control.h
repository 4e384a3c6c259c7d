#pragma once

#include <functional>

#include "engine/scene/events.h"
#include "engine/scene/node.h"

namespace Vantor {

enum class TOUCH_MODE { None, OneByOne, AllAtOnce };
enum class TOUCH_TYPE { Began, Moved, Ended, Cancelled };

// Hears touches outside the screen framework and passes them all to one callback. It owns one
// listener of the engine, which follows the node if there is one, and the priority otherwise.
// One by one, as it starts out, it swallows every touch for which it has a callback.
class Kesto_TouchControlDelegate {
 public:
  using Callback = std::function<void(TOUCH_TYPE type, const engine::Touches& touches,
                                      Kesto_TouchControlDelegate* sender)>;

  Kesto_TouchControlDelegate(engine::Node* node, int priority);
  ~Kesto_TouchControlDelegate();
  Kesto_TouchControlDelegate(const Kesto_TouchControlDelegate&) = delete;
  Kesto_TouchControlDelegate& operator=(const Kesto_TouchControlDelegate&) = delete;

  int id() const { return m_nID; }

  void SXAWRD_addLsardndTouch(TOUCH_MODE mode, int priority);
  void SXAWRD_setLsardndTouchMode(TOUCH_MODE mode) { SXAWRD_addLsardndTouch(mode, m_nPriority); }
  void SXAWRD_setLsardndTouchPriority(int priority) { SXAWRD_addLsardndTouch(m_eMode, priority); }
  // Replaces the callback.
  void SXAWRD_addLsardndTouchListener(Callback callback) { m_cCallback = std::move(callback); }

  bool SXAWRD_onLsardndTouchBegin(const engine::Touch& touch) { return report(TOUCH_TYPE::Began, {touch}); }
  void SXAWRD_onLsardndTouchMoved(const engine::Touch& touch) { report(TOUCH_TYPE::Moved, {touch}); }
  void SXAWRD_onLsardndTouchEnded(const engine::Touch& touch) { report(TOUCH_TYPE::Ended, {touch}); }
  void SXAWRD_onLsardndTouchCancelled(const engine::Touch& touch) { report(TOUCH_TYPE::Cancelled, {touch}); }
  void SXAWRD_onLsardndTouchesBegan(const engine::Touches& touches) { report(TOUCH_TYPE::Began, touches); }
  void SXAWRD_onLsardndTouchesMoved(const engine::Touches& touches) { report(TOUCH_TYPE::Moved, touches); }
  void SXAWRD_onLsardndTouchesEnded(const engine::Touches& touches) { report(TOUCH_TYPE::Ended, touches); }
  void SXAWRD_onLsardndTouchesCancelled(const engine::Touches& touches) {
    report(TOUCH_TYPE::Cancelled, touches);
  }

 private:
  static inline int g_nBuildID = 0;

  // False without a callback.
  bool report(TOUCH_TYPE type, const engine::Touches& touches);
  engine::Listener* makeSingleListener();
  engine::Listener* makeBatchListener();
  void removeListener();

  int m_nID = g_nBuildID++;
  engine::Weak<engine::Node> m_pNode;
  TOUCH_MODE m_eMode = TOUCH_MODE::None;
  int m_nPriority;
  engine::Ref<engine::Listener> m_pListener;
  Callback m_cCallback;
};

}  // namespace Vantor
