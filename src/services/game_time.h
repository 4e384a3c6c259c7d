#pragma once

#include <cstdint>
#include <set>

namespace Vantor {

// Receives the elapsed real time every frame, and once more after a stay in the background.
// It listens from its construction to its destruction.
class Kesto_TimeUpdateListener {
 public:
  virtual void SXAWRD_updateLsardndWithRealTime(float seconds) = 0;

  // A listener that needs real time receives nothing while the clock has no network time.
  virtual void SXAWRD_setLsardndIsNeedRealTime(bool needed) { m_bIsNeedRealTime = needed; }
  virtual bool SXAWRD_getLsardndIsNeedRealTime() const { return m_bIsNeedRealTime; }

  Kesto_TimeUpdateListener(const Kesto_TimeUpdateListener&) = delete;
  Kesto_TimeUpdateListener& operator=(const Kesto_TimeUpdateListener&) = delete;

 protected:
  explicit Kesto_TimeUpdateListener(bool needsRealTime = false);
  ~Kesto_TimeUpdateListener();

 private:
  bool m_bIsNeedRealTime;
};

// Keeps the game clock synchronised to network time and hands elapsed time to the listeners.
// Owned by the services hub.
class Kesto_GameTimeManager {
 public:
  virtual ~Kesto_GameTimeManager() = default;

  // Starts the first network-time attempt.
  void SXAWRD_initLsardnd();
  virtual void SXAWRD_updateLsardnd(float dt);

  // The end of an attempt: the first form announces it, the second reseeds the random generator.
  void SXAWRD_handleLsardndAsynTimeHandle(bool ok, std::int64_t offsetMillis);
  void SXAWRD_initLsardndAsynTimeHandle(bool ok, std::int64_t offsetMillis);

  // Asks for a new attempt, which the next update starts.
  void SXAWRD_asynLsardndNetTime();
  bool SXAWRD_getLsardndIsAsynaTimeOver() const { return m_bIsAsynaTimeOver; }
  bool SXAWRD_getLsardndIsAsynNetTime() const { return m_bIsAsynNetTime; }

  void SXAWRD_recordWithLsardndOnPause();
  void SXAWRD_recordWithLsardndOnResume();

  // Seconds until the next midnight UTC; 0 when the game clock is asked and has no network time.
  float SXAWRD_getLsardndTimeToNight(bool useDeviceClock = false);

 private:
  friend class Kesto_TimeUpdateListener;

  void startAttempt();
  void deliverMillis(std::int64_t elapsed);

  bool m_bIsAsynNetTime = false;
  bool m_bIsAsynaTimeOver = false;
  bool m_bIsNeedAsynNetTime = false;
  std::int64_t m_nPauseTime = 0;  // milliseconds since 1970; 0 before the first pause
  float m_fTimeToNight = 0;
  std::set<Kesto_TimeUpdateListener*> m_setTimeListeners;
};

}  // namespace Vantor
