// The hub's timers when a clock has told the game a wrong time: a time server's, or the device's
// when the save was written.

#include <functional>

#include "core/string_tools.h"
#include "core/time_tools.h"
#include "data/constants.h"
#include "data/task_manager.h"
#include "engine/io/json.h"
#include "engine/ui/text.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/free_ladder.h"
#include "screens/hub/hub_journey.h"
#include "screens/play/warning_dialog.h"
#include "services/hub.h"
#include "support/loopback.h"

namespace {

using Server = LoopbackHttpServer;
using Time = Vantor::Kesto_TimeTools;
using playtest::Driver;

constexpr std::int64_t kNow = engine::HeadlessPlatform::kStartMillis;
constexpr std::int64_t kHour = Vantor::kMillisecondsPerHour;
constexpr std::int64_t kYear = 365 * Vantor::kMillisecondsPerDay;
// The clock's own date, and one that no server can rightly give.
constexpr char kRightDate[] = "Wed, 10 Jun 2026 12:00:00 GMT";
constexpr char kBeforeTheFloor[] = "Sun, 31 May 2026 23:59:59 GMT";

// A first site at "/first" and a fallback at "/fallback", each answering with its own Date header.
class TimeServers {
 protected:
  TimeServers(std::string first, std::string fallback)
      : server_([first, fallback](const std::string& target) {
          return Server::reply(200, "", "Date: " + (target == "/first" ? first : fallback) + "\r\n");
        }) {
    Time::g_nTimeDiffent = 0;
  }
  ~TimeServers() {
    Time::g_sNetTimeUrl = urls_.first;
    Time::g_sNetTimeFallbackUrl = urls_.second;
    Time::g_nTimeDiffent = 0;
  }

  // Points the game at them, and gives it a save file first when `record` is not empty.
  std::function<void(Driver&)> serve(const std::string& record = {}) {
    return [this, record](Driver& game) {
      Time::g_sNetTimeUrl = server_.url("/first");
      Time::g_sNetTimeFallbackUrl = server_.url("/fallback");
      game.useRealNetwork();
      if (record.empty()) return;
      Json::Value envelope;
      envelope["data"] = record;
      envelope["version"] = 1;
      Json::Value settings;
      settings["userdata"] = engine::writeJson(envelope);
      const std::string folder = engine::files().writableFolder();
      ASSERT_TRUE(engine::writeFile(folder + "settings.json", engine::writeJson(settings)));
      ASSERT_TRUE(game.openFolders(engine::files().assetFolder(), folder));
    };
  }

  Server server_;
  const std::pair<std::string, std::string> urls_{Time::g_sNetTimeUrl, Time::g_sNetTimeFallbackUrl};
};

struct NetworkDate {
  const char* name;
  const char* first;
  const char* fallback;
  std::int64_t gameClock;  // once measured; 0 for none, when the game keeps the device's clock
};

void PrintTo(const NetworkDate& date, std::ostream* out) { *out << date.name; }

class NetworkTime : public TimeServers, public HubJourney, public testing::WithParamInterface<NetworkDate> {
 protected:
  NetworkTime() : TimeServers(GetParam().first, GetParam().fallback), HubJourney(serve()) {}
};

// From level ten the hub wants a network time for the daily bonus, and warns when it has none.
TEST_P(NetworkTime, ADateBeforeTheGamesReleaseIsRefusedLikeAMalformedOne) {
  saveRecord().SXAWRD_setLsardndActiveStage(20);
  saveRecord().SXAWRD_resetLsardndGetTimeReward();
  const bool measured = GetParam().gameClock != 0;
  if (measured) {
    await<SORVEK_UIDailyBouns>();
  } else {
    await<SORVEK_UIWarning>();
  }
  EXPECT_EQ(Vantor::Kesto_GameAbout::getInstance()->SXAWRD_getLsardndIsAsynNetTime(), measured);
  const std::int64_t expected = measured ? GetParam().gameClock : nowMillis();
  EXPECT_NEAR(Time::SXAWRD_getLsardndNowTimestamp(), expected, 60 * Vantor::kMillisecondsPerSecond);
}

INSTANTIATE_TEST_SUITE_P(Dates, NetworkTime,
                         testing::Values(NetworkDate{"BeforeTheFloorThenRight", kBeforeTheFloor,
                                                     "Wed, 10 Jun 2026 15:00:00 GMT", kNow + 3 * kHour},
                                         NetworkDate{"BothBeforeTheFloor", kBeforeTheFloor,
                                                     "Thu, 01 Jan 1970 00:00:10 GMT", 0},
                                         NetworkDate{"AtTheFloor", "Mon, 01 Jun 2026 00:00:00 GMT",
                                                     kBeforeTheFloor, SORVEK_CommonData::m_nEarliestNetTime}),
                         testing::PrintToStringParamName());

// Of a countdown such as "01:59:58", "14:59" or "900": a few seconds short of its start, as the loading
// takes that long.
MATCHER_P(CountsDownFrom, seconds, "counts down from " + std::to_string(seconds) + " s") {
  int shown = 0;
  for (const std::string& part : Vantor::Kesto_StringTools::SXAWRD_splitLsardnd(arg, ":")) {
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return false;
    shown = shown * 60 + std::stoi(part);
  }
  return shown <= seconds && shown > seconds - 10;
}

// A save written while the clock stood somewhere else.
struct StoredMoment {
  const char* name;
  std::string record;
  // What the player is then shown, and what that must be.
  std::function<std::string(HubJourney&)> shown;
  testing::Matcher<const std::string&> expected;
};

void PrintTo(const StoredMoment& moment, std::ostream* out) { *out << moment.name; }

class LeftByAWrongClock : public TimeServers,
                          public HubJourney,
                          public testing::WithParamInterface<StoredMoment> {
 protected:
  LeftByAWrongClock() : TimeServers(kRightDate, kRightDate), HubJourney(serve(GetParam().record)) {}
};

std::string moment(std::int64_t millis) { return std::to_string(millis); }

// From level twenty, with today's daily bonus taken unless `members` says otherwise.
std::string record(const std::string& members) {
  return R"({"m_nActiveStage":20,"m_nLastGetDailyBounsTime":)" + moment(kNow) + "," + members + "}";
}

std::string chestFrom(std::int64_t start, const std::string& length = "7200") {
  return R"("m_bIsFirstGetTimeReward":false,"m_fMaxGetTimeRewardCountDown":)" + length +
         R"(,"m_nGetTimeRewardTime":)" + moment(start);
}

std::string ladderAt(int step, std::int64_t lastVideo, float wait = 0, std::int64_t day = kNow) {
  return R"("m_nPlayRewardVedioIndex":)" + std::to_string(step) + R"(,"m_nLastFreeVedioUpdataTime":)" +
         moment(day) + R"(,"m_nLastGetVedioRewardTime":)" + moment(lastVideo) +
         R"(,"m_fPlayRewardVedioWaitTime":)" + std::to_string(wait);
}

// A day's two tasks, of which the first has counted five, and a streak of four wins.
std::string tasksAndStreakOf(std::int64_t day) {
  const std::string task = R"({"m_nNowCompleteCount":5,"m_nTaskNeedCompleteCount":80,"m_eTaskStaus":0})";
  return R"("m_cTaskInfo":{"m_nGeneralTaskLastUpdateTime":)" + moment(day) + R"(,"TasksInfo":[)" + task +
         "," + task + R"(]},"m_nWinningStreakCount":4,"m_nWinningStreakUpdateTime":)" + moment(day);
}

const engine::Text* firstText(const engine::Node& node) {
  for (const engine::Node* child : node.children()) {
    if (const auto* text = dynamic_cast<const engine::Text*>(child)) return text;
    if (const engine::Text* inner = firstText(*child)) return inner;
  }
  return nullptr;
}

std::string chestCountdown(HubJourney& game) {
  game.awaitHub();
  const engine::Text* text =
      firstText(*dynamic_cast<engine::Button&>(*game.find("Button_GetTimeReward")).renderer());
  return text ? text->text() : "no countdown";
}

std::string ladderButton(HubJourney& game) {
  game.awaitHub();
  game.click("Button_Free");
  game.await<SORVEK_UIFree>();
  return game.textOf("Button_Watch");
}

// Without opening the ladder, which would measure the wait afresh.
std::string ladderWait(HubJourney& game) {
  game.awaitHub();
  return std::to_string(static_cast<int>(saveRecord().SXAWRD_getLsardndPlayRewardVedioWaitTime()));
}

std::string dialogShown(HubJourney& game) {
  return game.awaitDialog<SORVEK_UIDailyBouns>() ? "daily bonus" : "none";
}

std::string tasksAndStreak(HubJourney& game) {
  game.awaitHub();
  return std::to_string(dailyTasks().SXAWRD_getLsardndTaskInfo(0)->SXAWRD_getLsardndNowCompleteCount()) +
         " of the first task, streak " + std::to_string(saveRecord().SXAWRD_getLsardndWinningStreakCount());
}

TEST_P(LeftByAWrongClock, CountsAsNeverStoredAndNoCountdownOutlastsItsLength) {
  EXPECT_THAT(GetParam().shown(*this), GetParam().expected);
}

using testing::Eq;
constexpr std::int64_t kFarAhead = kNow + 10 * kYear;

INSTANTIATE_TEST_SUITE_P(
    Moments, LeftByAWrongClock,
    testing::Values(
        // Never stored, the chest counts twelve minutes.
        StoredMoment{"ChestYearsAhead", record(chestFrom(kFarAhead)), chestCountdown, CountsDownFrom(720)},
        StoredMoment{"ChestHoursAhead", record(chestFrom(kNow + 3 * kHour)), chestCountdown,
                     CountsDownFrom(7200)},
        StoredMoment{"ChestAnHourAgo", record(chestFrom(kNow - kHour)), chestCountdown, CountsDownFrom(3600)},
        // A full length the chest never has is refused, and the fresh chest's fifteen minutes count from the
        // stored start.
        StoredMoment{"ChestLengthFarTooLong", record(chestFrom(kNow, "1e12")), chestCountdown,
                     CountsDownFrom(900)},
        StoredMoment{"ChestLengthNegative", record(chestFrom(kNow - 300'000, "-5")), chestCountdown,
                     CountsDownFrom(600)},
        // Never stored, the last video leaves no wait.
        StoredMoment{"LadderVideoYearsAhead", record(ladderAt(3, kFarAhead)), ladderButton, Eq("Watch")},
        StoredMoment{"LadderVideoAnHourAhead", record(ladderAt(3, kNow + kHour)), ladderButton,
                     CountsDownFrom(900)},
        StoredMoment{"LadderVideoFiveMinutesAgo", record(ladderAt(3, kNow - 300'000)), ladderButton,
                     CountsDownFrom(600)},
        StoredMoment{"LadderWaitStoredTooLong", record(ladderAt(3, kNow + kHour, 4500)), ladderWait,
                     CountsDownFrom(900)},
        // These three held before any clock was guarded against; they keep it so.
        StoredMoment{"LadderDayYearsAhead", record(ladderAt(10, kNow, 0, kFarAhead)), ladderButton,
                     Eq("Watch")},
        StoredMoment{"DailyBonusYearsAhead",
                     R"({"m_nActiveStage":20,"m_nLastGetDailyBounsTime":)" + moment(kFarAhead) + "}",
                     dialogShown, Eq("daily bonus")},
        StoredMoment{"TasksAndStreakYearsAhead", record(tasksAndStreakOf(kFarAhead)), tasksAndStreak,
                     Eq("0 of the first task, streak 0")},
        StoredMoment{"TasksAndStreakToday", record(tasksAndStreakOf(kNow)), tasksAndStreak,
                     Eq("5 of the first task, streak 4")}),
    testing::PrintToStringParamName());

class SetBackAway : public TimeServers, public HubJourney {
 protected:
  // Neither site gives a usable date, so the device's clock is all the game has.
  SetBackAway() : TimeServers("no date", "no date"), HubJourney(serve()) {}
};

TEST_F(SetBackAway, AClockSetBackInTheBackgroundLengthensNoCountdown) {
  saveRecord().SXAWRD_resetLsardndGetTimeReward();
  awaitHub();
  enterBackground();
  setClock(nowMillis() - kYear);
  enterForeground();
  advance(1);
  EXPECT_THAT(chestCountdown(*this), CountsDownFrom(7200));
}

}  // namespace
