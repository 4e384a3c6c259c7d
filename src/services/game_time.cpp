/*
 * Runs network-time attempts, remembers how the last one ended and hands elapsed time to the
 * registered listeners. The end of an attempt sets the flags, which then decide whether listeners
 * that need real time are served. A later request only raises a flag, and the next update starts
 * the attempt. Pausing stores a timestamp, and resuming delivers the difference through the same
 * update as an ordinary frame.
 */
#include "services/game_time.h"

#include <algorithm>

#include "core/math_tools.h"
#include "core/time_tools.h"
#include "framework/events.h"
#include "services/event_names.h"
#include "services/hub.h"

namespace Vantor {
namespace {

constexpr float kSecondsPerMillisecond = 0.001f;
constexpr float kSecondsPerMinute = 60;
constexpr float kSecondsPerHour = 3600;
constexpr float kSecondsPerDay = 86400;

Kesto_GameTimeManager& timeManager() {
  return *Kesto_GameAbout::getInstance()->SXAWRD_getLsardndGameTimeManager();
}

}  // namespace

Kesto_TimeUpdateListener::Kesto_TimeUpdateListener(bool needsRealTime) : m_bIsNeedRealTime(needsRealTime) {
  // The set holds bare pointers, so the destructor must take this one out again.
  timeManager().m_setTimeListeners.insert(this);
}

Kesto_TimeUpdateListener::~Kesto_TimeUpdateListener() { timeManager().m_setTimeListeners.erase(this); }

void Kesto_GameTimeManager::SXAWRD_initLsardnd() { startAttempt(); }

void Kesto_GameTimeManager::startAttempt() {
  // The callback holds a bare pointer to the manager, which stays valid because the hub that owns
  // it is never deleted.
  Kesto_TimeTools::SXAWRD_asynLsardndNetTime(
      [this](bool ok, std::int64_t offset) { SXAWRD_handleLsardndAsynTimeHandle(ok, offset); });
}

void Kesto_GameTimeManager::SXAWRD_handleLsardndAsynTimeHandle(bool ok, std::int64_t /*offsetMillis*/) {
  m_bIsAsynNetTime = ok;
  m_bIsAsynaTimeOver = true;
  // Sent after both flags are set, so that a receiver who asks for them sees the outcome of this
  // attempt.
  Kesto_EventManager::getInstance()->SXAWRD_sendLsardndEvent(kNetTimeOverEvent);
}

void Kesto_GameTimeManager::SXAWRD_initLsardndAsynTimeHandle(bool ok, std::int64_t /*offsetMillis*/) {
  m_bIsAsynNetTime = ok;
  m_bIsAsynaTimeOver = true;
  Kesto_MathTools::SXAWRD_setLsardndTimeSeed(Kesto_TimeTools::SXAWRD_getLsardndNowTimestamp());
}

void Kesto_GameTimeManager::SXAWRD_asynLsardndNetTime() {
  // A request is dropped if no attempt has ended since the launch, or since a resume that began a
  // new one.
  if (m_bIsAsynaTimeOver) m_bIsNeedAsynNetTime = true;
}

void Kesto_GameTimeManager::SXAWRD_updateLsardnd(float dt) {
  if (m_bIsNeedAsynNetTime) {
    m_bIsNeedAsynNetTime = false;
    // From here until an attempt succeeds, listeners that need real time are passed over.
    m_bIsAsynNetTime = false;
    startAttempt();
    return;
  }
  // A listener may destroy itself or another while it is called.
  for (Kesto_TimeUpdateListener* listener : std::set(m_setTimeListeners)) {
    // The loop walks a copy, so a change to the set cannot break it. The lookup in the live set
    // skips a listener that an earlier one destroyed, before its pointer is used.
    if (!m_setTimeListeners.count(listener)) continue;
    if (m_bIsAsynNetTime || !listener->SXAWRD_getLsardndIsNeedRealTime()) {
      listener->SXAWRD_updateLsardndWithRealTime(dt);
    }
  }
}

void Kesto_GameTimeManager::SXAWRD_recordWithLsardndOnPause() {
  // Resume tests the same flag, so while it is unchanged both ends of the difference come from one
  // clock.
  m_nPauseTime = m_bIsAsynNetTime ? Kesto_TimeTools::SXAWRD_getLsardndNowTimestamp()
                                  : Kesto_TimeTools::SXAWRD_getLsardndLocalTimestamp();
}

void Kesto_GameTimeManager::SXAWRD_recordWithLsardndOnResume() {
  // Without a recorded pause, the difference would be the whole time since 1970.
  if (m_nPauseTime == 0) return;
  if (!m_bIsAsynNetTime) {
    deliverMillis(Kesto_TimeTools::SXAWRD_getLsardndLocalTimestamp() - m_nPauseTime);
    return;
  }
  // The player may have changed the device clock meanwhile, so the time away is measured anew.
  m_bIsAsynNetTime = m_bIsAsynaTimeOver = m_bIsNeedAsynNetTime = false;
  // The request flag is cleared above because a standing request would make the delivering update
  // start another attempt and return before it reaches the listeners.
  Kesto_TimeTools::SXAWRD_asynLsardndNetTime([this](bool ok, std::int64_t offset) {
    SXAWRD_handleLsardndAsynTimeHandle(ok, offset);
    // Comes after the handler, which sets the flag that lets listeners needing real time receive
    // the delivery. A failed attempt delivers nothing.
    if (ok) deliverMillis(Kesto_TimeTools::SXAWRD_getLsardndNowTimestamp() - m_nPauseTime);
  });
}

// Listeners see the time away as one long frame: 90500 ms arrive as 90.5 seconds, and -2000 ms as
// 0.
void Kesto_GameTimeManager::deliverMillis(std::int64_t elapsed) {
  // A clock set back while the game was away gives no time back to the listeners' countdowns.
  SXAWRD_updateLsardnd(static_cast<float>(std::max<std::int64_t>(elapsed, 0)) * kSecondsPerMillisecond);
}

float Kesto_GameTimeManager::SXAWRD_getLsardndTimeToNight(bool useDeviceClock) {
  if (!useDeviceClock && !m_bIsAsynNetTime) return 0;
  const Kesto_MyTime now = useDeviceClock ? Kesto_TimeTools::SXAWRD_getLsardndLocalTimes()
                                          : Kesto_TimeTools::SXAWRD_getLsardndNowTime();
  // At 23:59:30.500 this is 86400 - (0.5 + 82800 + 3540 + 30) = 29.5. Midnight itself gives the
  // full 86400.
  m_fTimeToNight = kSecondsPerDay - (now.millisecond * kSecondsPerMillisecond + now.hour * kSecondsPerHour +
                                     now.minute * kSecondsPerMinute + now.second);
  return m_fTimeToNight;
}

}  // namespace Vantor
