// The whole game on a machine that lets it down.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/time_tools.h"
#include "data/game_data.h"
#include "engine/io/files.h"
#include "engine/text/label.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/hub_journey.h"
#include "screens/play/win_dialog.h"
#include "services/hub.h"
#include "support/full_disk.h"
#include "support/loopback.h"
#include "support/refusals.h"

namespace {

namespace fs = std::filesystem;
using playtest::Driver;

constexpr std::int64_t kYearMillis = 365 * Vantor::kMillisecondsPerDay;
// Late enough for the hub to want the network's time.
constexpr int kLevel = 20;

class Adversity : public Journey {
 protected:
  using Journey::Journey;

  // From the hub back to the hub.
  void winLevel() {
    const int level = saveRecord().SXAWRD_getLsardndActiveStage();
    useMap(level, "A1 A1");
    startLevel();
    makeMove();
    await<SORVEK_UIGameWin>();
    leaveDialogs();
    EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), level + 1);
  }

  void leaveDialogs() {
    const auto isFree = [this] {
      if (dialog<SORVEK_UIDailyBouns>()) press("Button_Watch");  // collects; the back key does not close it
      if (dialog()) pressBack();
      const auto* hub = page<SORVEK_UISelectLevel>();
      return hub && !dialog() && hub->SXAWRD_getLsardndNowStateName() == "SceneWait";
    };
    ASSERT_TRUE(stepUntil(isFree));
    step();
  }

  bool warnsThatItCannotSave() const {
    const auto* notice = dynamic_cast<desktop::Overlay*>(topNode());
    return notice &&
           std::any_of(notice->children().begin(), notice->children().end(), [](engine::Node* part) {
             const auto* label = dynamic_cast<engine::Label*>(part);
             return label && label->text().rfind("Dein Fortschritt kann nicht gespeichert", 0) == 0;
           });
  }

  static void speakGerman() {
    saveRecord().SXAWRD_setLsardndSelectLanagerName("de");
    gameData().loadLanguage("de");
  }
};

struct Trouble {
  const char* name;
  std::function<void(Driver&)> arrange;
};

void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

Trouble timeServerSaying(const char* name, const std::string& date) {
  engine::HttpResponse response;
  response.status = engine::HttpResponse::kOk;
  response.headers = "Date: " + date + "\r\n";
  return {name, [response](Driver& game) { game.answerHttpWith([response](auto&) { return response; }); }};
}

class WrongTime : public Adversity, public testing::WithParamInterface<Trouble> {
 protected:
  WrongTime() : Adversity(GetParam().arrange) {}
};

TEST_P(WrongTime, TheGameStartsPlaysAndSavesAlsoWhenTheClockIsSetBack) {
  playtest::recordWinsBelow(kLevel);
  saveRecord().SXAWRD_setLsardndIsFirstInsterCard(false);
  saveRecord().SXAWRD_resetLsardndGetTimeReward();
  leaveDialogs();
  winLevel();

  enterBackground();
  setClock(nowMillis() - 10 * kYearMillis);
  enterForeground();
  winLevel();
  EXPECT_EQ(saved("m_nActiveStage"), kLevel + 2);
}

INSTANTIATE_TEST_SUITE_P(Troubles, WrongTime,
                         testing::Values(Trouble{"NoNetwork", [](Driver& game) { game.disconnect(); }},
                                         Trouble{"ClockAtZero",
                                                 [](Driver& game) { game.disconnect(), game.setClock(0); }},
                                         timeServerSaying("Nonsense", "the day after tomorrow"),
                                         timeServerSaying("LongAgo", "Mon, 01 Jan 1900 00:00:00 GMT"),
                                         timeServerSaying("FarAhead", "Fri, 31 Dec 9999 23:59:59 GMT")),
                         testing::PrintToStringParamName());

TEST(HangingTimeServer, HoldsUpTheStartOnlyForAWhile) {
  const LoopbackHttpServer server([](const std::string&) { return ""; });
  Vantor::Kesto_TimeTools::g_sNetTimeUrl = Vantor::Kesto_TimeTools::g_sNetTimeFallbackUrl = server.url();
  Driver game;
  game.useRealNetwork();
  ASSERT_TRUE(game.start());
  EXPECT_TRUE(game.stepUntil([&] {
    std::this_thread::sleep_for(std::chrono::duration<float>(Driver::kFrameSeconds));
    return game.page<SORVEK_UISelectLevel>();
  }));
  EXPECT_EQ(server.requests().size(), 1u);
}

class ReadOnlyFolder : public Adversity {
 protected:
  ReadOnlyFolder() : Adversity(protectFolder) {}
  ~ReadOnlyFolder() override { allowWriting(fs::perm_options::add); }

  static void allowWriting(fs::perm_options change) {
    fs::permissions(engine::files().writableFolder(), fs::perms::owner_write, change);
  }
  static void protectFolder(Driver& game) {
    const std::string folder = engine::files().writableFolder();
    const std::string settings = R"({"userdata": "{\"m_nActiveStage\": 3}"})";
    ASSERT_TRUE(engine::writeFile(folder + "settings.json", settings));
    allowWriting(fs::perm_options::remove);
    giveUpPrivileges();
    ASSERT_TRUE(game.openFolders(engine::files().assetFolder(), folder));
  }
};

TEST_F(ReadOnlyFolder, TheSaveIsLoadedAndThePlayerIsWarnedOnceBeforePlaying) {
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), 3);
  speakGerman();
  leaveDialogs();
  EXPECT_TRUE(warnsThatItCannotSave());
  pressBack();
  winLevel();
  EXPECT_FALSE(warnsThatItCannotSave());
}

TEST_F(Adversity, ADiskThatRunsFullIsToldOfAndTheNextSaveCatchesUp) {
  speakGerman();
  useMap(1, "A1 A1");
  startLevel();
  {
    const FullDisk full;
    makeMove();
    await<SORVEK_UIGameWin>();
    leaveDialogs();
  }
  EXPECT_TRUE(warnsThatItCannotSave());
  pressBack();
  winLevel();
  ASSERT_TRUE(openFolders(engine::files().assetFolder(), engine::files().writableFolder()));
  EXPECT_EQ(saved("m_nActiveStage"), 3);
}

}  // namespace
