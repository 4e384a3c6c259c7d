/*
 * Runs the network clock against a local HTTP server that plays both the first site and the
 * fallback. The game clock is the device clock plus a stored difference, which a usable Date
 * header replaces and a failure leaves alone. The site addresses, that difference and the earliest
 * accepted time are global settings, so a test must set up what it relies on.
 */
#include "core/time_tools.h"
#include "support/engine_test.h"
#include "support/loopback.h"

namespace {

using namespace Vantor;
using Time = Kesto_TimeTools;
using Server = LoopbackHttpServer;
using testing::ElementsAre;

constexpr char kGoodDate[] = "Date: Sun, 20 Dec 2026 23:22:13 GMT\r\n";
const int64_t kGoodTime = Kesto_MyTime(2026, 12, 20, 23, 22, 13).SXAWRD_toLsardndTimestamp();
// An arbitrary mark: if it is still in force after a measurement, nothing was overwritten.
constexpr int64_t kOldDifference = 777;

class NetworkTime : public EngineTest {
 protected:
  // Measures against a server that gives these two replies. On success the game clock must stand at
  // the good date; on failure the old difference must be in force.
  bool measure(const std::string& first, const std::string& fallback) {
    // Any target other than /first receives the fallback reply.
    Server server([&](const std::string& target) { return target == "/first" ? first : fallback; });
    Time::g_sNetTimeUrl = server.url("/first");
    Time::g_sNetTimeFallbackUrl = server.url("/fallback");
    Time::g_nTimeDiffent = kOldDifference;
    useRealNetwork();

    std::vector<bool> results;
    // The new difference must already be in force when the completion runs, so the game clock is
    // read inside it.
    Time::SXAWRD_asynLsardndNetTime([&](bool succeeded, int64_t difference) {
      results.push_back(succeeded);
      EXPECT_EQ(difference, succeeded ? kGoodTime - nowMillis() : kOldDifference);
      EXPECT_EQ(Time::SXAWRD_getLsardndNowTimestamp(), nowMillis() + difference);
    });
    waitUntil([&] { return !results.empty(); });
    // A few more steps give a second, unwanted completion the chance to show up before the count
    // is checked.
    step(5);
    // Copied because the server ends with this function, while the tests look at the requests
    // afterwards.
    requests_ = server.requests();
    EXPECT_EQ(results.size(), 1u);
    return !results.empty() && results.front();
  }

  static std::string ok(const std::string& headers) { return Server::reply(200, "", headers); }

  std::vector<std::string> requests_;
};

TEST_F(NetworkTime, TheLastDateOfTheFirstSiteSetsTheGameClock) {
  // Of two Date headers the later one counts. The empty second reply is never asked for, as one
  // request is enough.
  EXPECT_TRUE(measure(ok(std::string("Date: Mon, 01 Jan 2001 00:00:00 GMT\r\n") + kGoodDate), ""));
  EXPECT_THAT(requests_, ElementsAre("GET /first HTTP/1.1"));
}

TEST_F(NetworkTime, FallsBackAfterAnError) {
  // The first reply carries a good date too, but with status 500 it must not be used.
  EXPECT_TRUE(measure(Server::reply(500, "", kGoodDate), ok(kGoodDate)));
  EXPECT_THAT(requests_, ElementsAre("GET /first HTTP/1.1", "GET /fallback HTTP/1.1"));
}

TEST_F(NetworkTime, FallsBackAfterATimeOut) {
  EXPECT_TRUE(measure("", ok(kGoodDate)));
  EXPECT_EQ(requests_.size(), 2u);
}

// The name and month must match in letter case, and parts must be complete, numeric and in range.
// Kesto_MyTime itself would carry hour 24 or 29 February 2026 over into the next day, so the
// ranges have to be checked before the fields are converted. Two requests show that a bad date
// also leads on to the fallback.
TEST_F(NetworkTime, AnUnusableDateLeavesTheClockAlone) {
  for (const std::string header : {
           "Server: no date",
           "date: Sun, 20 Dec 2026 23:22:13 GMT",
           "Date: Sunday, 20-Dec-26 23:22:13 GMT",
           "Date: Sun, 20 dec 2026 23:22:13 GMT",
           "Date: Sun, 20 Dec 2026 23:22 GMT",
           "Date: Sun, xx Dec 2026 23:22:13 GMT",
           "Date: Sun, 20 Dec year 23:22:13 GMT",
           "Date: Sun, 20 Dec 99999999999 23:22:13 GMT",
           "Date: Sun, 29 Feb 2026 23:22:13 GMT",
           "Date: Sun, 20 Dec 2026 24:22:13 GMT",
           "Date: Sun, 20 Dec 2026 23:-1:13 GMT",
       }) {
    EXPECT_FALSE(measure(ok(header + "\r\n"), ok(header + "\r\n"))) << header;
    EXPECT_EQ(requests_.size(), 2u) << header;
  }
}

// The floor itself is accepted: one second above the good time it refuses the date, at the good
// time it lets it pass. The old floor is put back for later tests, and EXPECT rather than ASSERT
// makes sure that line is reached.
TEST_F(NetworkTime, ADateBeforeTheFloorIsUnusableAndOneAtItIsGood) {
  const std::string good = ok(kGoodDate);
  EXPECT_TRUE(measure(good, good)) << "no floor is set";

  const int64_t floor = Time::g_nEarliestNetTime;
  Time::g_nEarliestNetTime = kGoodTime + kMillisecondsPerSecond;
  EXPECT_FALSE(measure(good, good));
  Time::g_nEarliestNetTime = kGoodTime;
  EXPECT_TRUE(measure(good, good));
  Time::g_nEarliestNetTime = floor;
}

TEST_F(NetworkTime, NeedsNoCompletionAndLeavesTheDeviceClockAsItIs) {
  serveNetworkTime(kMillisecondsPerDay);
  Time::SXAWRD_asynLsardndNetTime(nullptr);
  step(5);
  // The network is one day ahead. Comparing days of the month works as long as the test clock does
  // not stand on the last day of one.
  EXPECT_EQ(Time::SXAWRD_getLsardndNowTime().day, Time::SXAWRD_getLsardndLocalTimes().day + 1);
}

}  // namespace
