/*
 * Checks how much of the elapsed time reaches a listener, depending on whether it insists on real
 * time and on whether the network has given the hub a time. The stopwatches record the laps they
 * are told of, the tests move the device clock and the served network time apart, and the frames
 * run by step pass time on. Time spent away arrives as one long lap.
 */
#include "services/game_time.h"

#include "core/date_time.h"
#include "services/fixture.h"

namespace {

using namespace Vantor;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

struct Stopwatch final : Kesto_TimeUpdateListener {
  explicit Stopwatch(bool needsRealTime) : Kesto_TimeUpdateListener(needsRealTime) {}
  void SXAWRD_updateLsardndWithRealTime(float seconds) override { laps.push_back(seconds); }
  std::vector<float> take() { return std::exchange(laps, {}); }

  std::vector<float> laps;
};

class GameTime : public ServicesTest {
 protected:
  void stayAway(double seconds) {
    // Laps from before the pause are dropped, so what a test takes next began with the absence.
    lenient.take();
    strict.take();
    hub().SXAWRD_onLsardndPause();
    skipClock(seconds);
    hub().SXAWRD_onLsardndResume();
  }

  Stopwatch lenient{false};
  Stopwatch strict{true};
};

TEST_F(GameTime, WithoutNetworkTheDeviceClockServesOnlyLenientListeners) {
  startServices();
  EXPECT_FALSE(hub().SXAWRD_getLsardndIsAsynNetTime());
  lenient.take();
  hub().SXAWRD_onLsardndResume();
  EXPECT_THAT(lenient.take(), IsEmpty()) << "there was no pause";

  stayAway(90);
  step();
  EXPECT_THAT(lenient.take(), ElementsAre(FloatNear(90, 0.001f), kFrameSeconds));
  EXPECT_THAT(strict.take(), IsEmpty());
}

TEST_F(GameTime, TimeAwayIsMeasuredByTheNetworkNotByAnAdvancedDeviceClock) {
  serveNetworkTime();
  startServices();
  serveNetworkTime(-kMillisecondsPerHour);
  // The device clock moves 3660 s while the served network time falls back by an hour, so the
  // network sees 3660 - 3600 = 60 s.
  stayAway(3600 + 60);
  EXPECT_FALSE(hub().SXAWRD_getLsardndIsAsynaTimeOver());
  EXPECT_THAT(lenient.take(), IsEmpty());

  step();
  EXPECT_THAT(takeEvents(), ElementsAre(kNetTimeOverEvent));
  EXPECT_THAT(strict.take(), ElementsAre(FloatNear(60, 1.1f)));
}

TEST_F(GameTime, TimeAwayIsLostWhenTheNetworkCannotConfirmIt) {
  serveNetworkTime();
  startServices();
  disconnect();
  stayAway(600);
  step(5);
  EXPECT_TRUE(hub().SXAWRD_getLsardndIsAsynaTimeOver());
  EXPECT_FALSE(hub().SXAWRD_getLsardndIsAsynNetTime());
  EXPECT_THAT(lenient.take(), testing::Each(kFrameSeconds));
}

TEST_F(GameTime, AResyncTakesOneFrameAndIsIgnoredDuringTheFirstAttempt) {
  hub().SXAWRD_asynLsardndNetTime();
  startServices();
  step(5);
  EXPECT_THAT(takeEvents(), IsEmpty());

  serveNetworkTime();
  lenient.take();
  hub().SXAWRD_asynLsardndNetTime();
  hub().SXAWRD_asynLsardndNetTime();
  step(5);
  // Five frames give four laps, because the frame that waits for the network passes no time on.
  // The second request adds no event.
  EXPECT_EQ(lenient.take().size(), 4u);
  EXPECT_THAT(takeEvents(), ElementsAre(kNetTimeOverEvent));
  EXPECT_TRUE(hub().SXAWRD_getLsardndIsAsynNetTime());
}

TEST_F(GameTime, CountsTheSecondsToMidnight) {
  Kesto_GameTimeManager& manager = *hub().SXAWRD_getLsardndGameTimeManager();
  setClock(Kesto_MyTime(2026, 12, 20, 23, 59, 59, 500).SXAWRD_toLsardndTimestamp());
  EXPECT_EQ(manager.SXAWRD_getLsardndTimeToNight(true), 0.5f);
  EXPECT_EQ(manager.SXAWRD_getLsardndTimeToNight(false), 0) << "there is no network time";
}

}  // namespace
