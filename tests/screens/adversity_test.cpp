// The whole game on a machine that lets it down.

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/time_tools.h"
#include "data/game_data.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/settings.h"
#include "engine/text/label.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/hub_journey.h"
#include "screens/play/win_dialog.h"
#include "services/android/ads_api.h"
#include "services/hub.h"
#include "support/deadline.h"
#include "support/full_disk.h"
#include "support/loopback.h"
#include "support/refusals.h"
#include "support/scripted_host.h"

namespace {

namespace fs = std::filesystem;
using playtest::Driver;

// 31,536,000,000 milliseconds, more than 32 bits can hold.
constexpr std::int64_t kYearMillis = 365 * Vantor::kMillisecondsPerDay;
// Late enough for the hub to want the network's time.
constexpr int kLevel = 20;

// The shared steps of the tests below. The function handed to the inherited constructor arranges
// the trouble on the driver, and the test body then goes on from a game that has already started.
class Adversity : public Journey {
 protected:
  using Journey::Journey;

  // From the hub back to the hub.
  void winLevel() {
    // Kept before the game, because the win moves the active stage on by one.
    const int level = saveRecord().SXAWRD_getLsardndActiveStage();
    // The map has to be in place before the level starts. It holds a single pair, so one move
    // wins.
    useMap(level, "A1 A1");
    startLevel();
    makeMove();
    await<SORVEK_UIGameWin>();
    leaveDialogs();
    EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), level + 1);
  }

  // Closes whatever dialogs the hub puts up, one after another, until none is left and the hub
  // waits for input. The condition acts as well as asks: each call presses at most a button and
  // the back key, and the next frame looks again.
  void leaveDialogs() {
    const auto isFree = [this] {
      if (dialog<SORVEK_UIDailyBouns>()) press("Button_Watch");  // collects; the back key does not close it
      if (dialog()) pressBack();
      const auto* hub = page<SORVEK_UISelectLevel>();
      return hub && !dialog() && hub->SXAWRD_getLsardndNowStateName() == "SceneWait";
    };
    ASSERT_TRUE(stepUntil(isFree));
    // One more frame with the hub free, before the caller looks for a notice or taps on.
    step();
  }

  bool warnsThatItCannotSave() const { return warns("Dein Fortschritt kann nicht gespeichert"); }
  bool warnsThatItCannotLoad() const { return warns("Dein Fortschritt kann nicht gelesen"); }
  // Looks for a label that begins with the given text in the notice on top of everything else. An
  // empty text fits every label, so warns("") asks whether there is any notice with a label at
  // all.
  bool warns(const std::string& start) const {
    const auto* notice = dynamic_cast<desktop::Overlay*>(topNode());
    return notice &&
           std::any_of(notice->children().begin(), notice->children().end(), [&](engine::Node* part) {
             const auto* label = dynamic_cast<engine::Label*>(part);
             return label && label->text().rfind(start, 0) == 0;
           });
  }

  // The notices are looked for by their German words, so this has to come before leaveDialogs(),
  // during which they can appear. The first call records the choice and the second loads the
  // texts.
  static void speakGerman() {
    saveRecord().SXAWRD_setLsardndSelectLanagerName("de");
    gameData().loadLanguage("de");
  }
};

// One thing that goes wrong, arranged on the driver through the fixture's constructor. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Trouble {
  const char* name;
  std::function<void(Driver&)> arrange;
};

// PrintToStringParamName() takes the test's name from here; without it the struct would print as
// raw bytes, which make no valid name.
void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

// Answers every request with success, so that the date is the only thing wrong. The lambdas hold
// copies of the response, since the local one is gone by the time the game asks.
Trouble timeServerSaying(const char* name, const std::string& date) {
  engine::HttpResponse response;
  response.status = engine::HttpResponse::kOk;
  response.headers = "Date: " + date + "\r\n";
  return {name, [response](Driver& game) { game.answerHttpWith([response](auto&) { return response; }); }};
}

class WrongTime : public Adversity, public testing::WithParamInterface<Trouble> {
 protected:
  // googletest sets the parameter before it builds the fixture, so GetParam() can already be used
  // here.
  WrongTime() : Adversity(GetParam().arrange) {}
};

TEST_P(WrongTime, TheGameStartsPlaysAndSavesAlsoWhenTheClockIsSetBack) {
  playtest::recordWinsBelow(kLevel);
  saveRecord().SXAWRD_setLsardndIsFirstInsterCard(false);
  saveRecord().SXAWRD_resetLsardndGetTimeReward();
  leaveDialogs();
  winLevel();

  // The clock jumps while the game is in the background, so the game meets the earlier time when
  // it returns, as it would after a visit to the phone's settings.
  enterBackground();
  // With ClockAtZero the time is still close to 0, so this takes it to about -315,360,000,000,
  // well before 1970.
  setClock(nowMillis() - 10 * kYearMillis);
  enterForeground();
  winLevel();
  // Both wins have to be stored, the one before the jump and the one after it: 20 + 2 = 22.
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
  // Both addresses lead to the same server, so a second try at the fallback would show up among
  // its requests. The server is declared before the game and therefore outlives it.
  Vantor::Kesto_TimeTools::g_sNetTimeUrl = Vantor::Kesto_TimeTools::g_sNetTimeFallbackUrl = server.url();
  Driver game;
  game.useRealNetwork();
  ASSERT_TRUE(game.start());
  EXPECT_TRUE(game.stepUntil([&] {
    // The network's timeout runs in real time while the driver's frames do not wait, so each step
    // sleeps for as long as a frame lasts.
    std::this_thread::sleep_for(std::chrono::duration<float>(Driver::kFrameSeconds));
    return game.page<SORVEK_UISelectLevel>();
  }));
  // A start that gave up and asked again would hold the player up twice.
  EXPECT_EQ(server.requests().size(), 1u);
}

// Starts the game on a folder that can be read but not written, with a save at level 3 unless
// other settings are given.
class ReadOnlyFolder : public Adversity {
 protected:
  explicit ReadOnlyFolder(const std::string& settings = R"({"userdata": "{\"m_nActiveStage\": 3}"})")
      : Adversity([settings](Driver& game) { protectFolder(game, settings); }) {}
  // Derived destructors run first, so the folder can be written again before the base classes
  // clean up.
  ~ReadOnlyFolder() override { allowWriting(fs::perm_options::add); }

  static void allowWriting(fs::perm_options change) {
    fs::permissions(engine::files().writableFolder(), fs::perms::owner_write, change);
  }
  // The order matters: the settings are written while the folder still allows it, then the
  // permission goes, then the privileges, since root may write regardless of permissions. Opening
  // the folders comes last, so that the game reads the settings as they now lie. The function is
  // static because it runs inside the base constructor, before this class is built.
  static void protectFolder(Driver& game, const std::string& settings) {
    const std::string folder = engine::files().writableFolder();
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
  // Closes the notice. The win that follows leads back to the hub with saving still impossible,
  // and the notice must not come a second time.
  pressBack();
  winLevel();
  EXPECT_FALSE(warnsThatItCannotSave());
}

// The settings around the save are sound JSON, so the damage lies in the save alone: its data is a
// list, where kSaveAtLevel3 has an object with named fields. The save is text within the settings,
// hence the two rounds of writeJson().
std::string settingsWithADamagedSave() {
  Json::Value save;
  save["data"] = "[3]";
  save["version"] = 57;
  Json::Value settings;
  settings["userdata"] = engine::writeJson(save);
  return engine::writeJson(settings);
}

// A phone's host runs a step on its own thread, frames after the game asked for it; this one runs them when
// the test says so.
class LateHost {
 public:
  explicit LateHost(engine::Host* behind) : host_(behind) {
    // Notes the step's id and flag and answers at once, without running it. The handler keeps a
    // pointer to this object, which therefore must stay where it is.
    host_.handle("runOnUIMainThread", [this](const engine::HostCall& call) {
      waiting_.emplace_back(std::get<int>(call.arguments.at(0)), std::get<bool>(call.arguments.at(1)));
      return engine::HostValue();
    });
  }

  // The alerts that the waiting steps show.
  std::vector<std::string> runWaitingSteps() {
    // The list is emptied before the first step runs. A step that asks for another one thus adds
    // to the new list, which waits for the next call, and does not change the list being walked.
    for (const auto& [id, flag] : std::exchange(waiting_, {})) SORVEK_AdsApi::runStoredStep(id, flag);
    std::vector<std::string> alerts;
    // takeCalls() hands over the calls recorded so far, so a later round reports only new alerts.
    for (const std::string& call : host_.takeCalls()) {
      if (call.rfind("showAlert(", 0) == 0) alerts.push_back(call);
    }
    return alerts;
  }

  // Spells the call the way the host records it, with the texts of the language loaded at the
  // moment. An expectation built in another language than the alert would not match it.
  static std::string alert(const char* textKey) {
    return "showAlert(\"" + gameData().text(textKey) + "\", \"\", \"" + gameData().text("ad_alter_yes") +
           "\", \"\")";
  }

 private:
  ScriptedHost host_;
  std::vector<std::pair<int, bool>> waiting_;
};

class ReadOnlyFolderAndALateHost : public ReadOnlyFolder {
 protected:
  ReadOnlyFolderAndALateHost() : ReadOnlyFolder(settingsWithADamagedSave()) {}

  // Members are built after the base classes, so this host steps in once the game has been
  // arranged, and before the test lets the hub tell the player anything.
  LateHost lateHost_{&host()};
};

// No copy of the damaged save can be kept in a folder that cannot be written, so none is claimed, and the
// player hears that it could not be; the save itself stays where it is, since nothing is saved over it.
TEST_F(ReadOnlyFolderAndALateHost, ThePlayerIsToldOnceThatNothingCanBeSavedAndOfNoCopyKept) {
  ASSERT_FALSE(saveRecord().hasKeptDamagedCopy());
  leaveDialogs();
  // The order is part of the check: the player hears first of the save that could not be kept,
  // then that nothing can be saved.
  EXPECT_THAT(lateHost_.runWaitingSteps(),
              testing::ElementsAre(LateHost::alert("save_not_kept"), LateHost::alert("cannot_save")));
  // Ten more frames give the hub the chance to repeat itself.
  for (int frame = 0; frame < 10; ++frame) step();
  EXPECT_THAT(lateHost_.runWaitingSteps(), testing::IsEmpty());
}

class DamagedSaveAndALateHost : public Adversity {
 protected:
  DamagedSaveAndALateHost() : Adversity(placeDamagedSave) {}

  // The folder stays writable here, unlike in ReadOnlyFolder, so the game can put the copy of the
  // damaged save aside.
  static void placeDamagedSave(Driver& game) {
    const std::string folder = engine::files().writableFolder();
    ASSERT_TRUE(engine::writeFile(folder + "settings.json", settingsWithADamagedSave()));
    ASSERT_TRUE(game.openFolders(engine::files().assetFolder(), folder));
  }

  LateHost lateHost_{&host()};
};

// The copy is kept aside at the start, and the disk runs full before the hub opens: the hub has both to tell
// in its first frame, and the host runs both steps only afterwards.
TEST_F(DamagedSaveAndALateHost, ThePlayerIsToldOnceOfTheKeptCopyAndOnceThatNothingCanBeSaved) {
  ASSERT_TRUE(saveRecord().hasKeptDamagedCopy());
  {
    // The disk is full only within this block, and the save in it has to fail.
    const FullDisk full;
    saveRecord().SXAWRD_savaLsardndData();
  }
  // The failed save still counts after the disk has room again, as nothing has been saved since.
  // Without it there would be no second alert to wait for.
  ASSERT_FALSE(engine::settings().canSave());
  leaveDialogs();
  // Both alerts are due in the same frame, and their order does not matter here.
  EXPECT_THAT(lateHost_.runWaitingSteps(),
              testing::UnorderedElementsAre(LateHost::alert("nothing_read"), LateHost::alert("cannot_save")));
  for (int frame = 0; frame < 10; ++frame) step();
  EXPECT_THAT(lateHost_.runWaitingSteps(), testing::IsEmpty());
}

// What lies in the place of the settings before the start, and what has to be found there afterwards.
struct PlacedSettings {
  // As in Trouble, the name ends up in the test's name. Both functions append file names directly
  // to the folder, so its path has to end with a slash.
  const char* name;
  std::function<void(const std::string& folder)> place;
  std::function<void(const std::string& folder)> check;
};

void PrintTo(const PlacedSettings& placed, std::ostream* out) { *out << placed.name; }

// A save at level 3, as the game stored it before it wrapped its saves.
constexpr char kSaveAtLevel3[] = R"("userdata": "{\"m_nActiveStage\": 3}")";

// A start that waits for ever is a fault of its own, which no step of the test would otherwise report.
struct StartDeadline {
  // A read from a pipe that nobody writes to blocks inside a single step, where no limit on the
  // number of steps can end it.
  Deadline deadline{60, "the game does not start beside these settings"};
};

// Base classes are built in the order listed, so the deadline already runs when Adversity starts
// the game. As a member it would be built only after the start it has to watch over.
class SettingsThatCannotBeOpened : private StartDeadline,
                                   public Adversity,
                                   public testing::WithParamInterface<PlacedSettings> {
 protected:
  SettingsThatCannotBeOpened() : Adversity(place) {}

  static void place(Driver& game) {
    const std::string folder = engine::files().writableFolder();
    GetParam().place(folder);
    // Root could open even the file without permissions, and the NoPermission case would then test
    // nothing.
    giveUpPrivileges();
    ASSERT_TRUE(game.openFolders(engine::files().assetFolder(), folder));
  }
};

TEST_P(SettingsThatCannotBeOpened, AreLeftAsTheyAreAndThePlayerIsToldThatNothingCanBeReadOrSaved) {
  // Nothing could be read, so the game begins at level 1 and not at the 3 that some of these
  // settings hold.
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), 1);
  speakGerman();
  leaveDialogs();
  EXPECT_TRUE(warnsThatItCannotLoad());
  pressBack();
  winLevel();
  // The common beginning of both notices, so neither of them may come back after the win.
  EXPECT_FALSE(warns("Dein Fortschritt"));

  const std::string folder = engine::files().writableFolder();
  GetParam().check(folder);
  // symlink_status() does not follow links, so even a link that leads nowhere would be found here.
  // Neither a copy set aside nor a half-finished new file may be left behind.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "settings.json.damaged")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "settings.json.new")));
}

// Makes a check for the kind of the entry itself. A link to a pipe thus counts as a link, and a
// game that had put a plain file in its place would be caught.
const auto isA = [](fs::file_type kind) {
  return [kind](const std::string& folder) {
    EXPECT_EQ(fs::symlink_status(folder + "settings.json").type(), kind);
  };
};
// A relative target is resolved from the folder that holds the link, so "pipe" means the pipe
// beside settings.json.
const auto linkTo = [](const std::string& target) {
  return [target](const std::string& folder) { fs::create_symlink(target, folder + "settings.json"); };
};

// Each place fails in its own way: the file without permissions cannot be opened, a pipe without a
// writer makes its reader wait, /dev/zero has no end, and a folder is no file at all.
INSTANTIATE_TEST_SUITE_P(
    Places, SettingsThatCannotBeOpened,
    testing::Values(PlacedSettings{"NoPermission",
                                   [](const std::string& folder) {
                                     ASSERT_TRUE(engine::writeFile(folder + "settings.json",
                                                                   std::string("{") + kSaveAtLevel3 + "}"));
                                     fs::permissions(folder + "settings.json", fs::perms::none);
                                   },
                                   [](const std::string& folder) {
                                     // Gives the reading back, so that the check can compare the
                                     // contents with what was placed.
                                     fs::permissions(folder + "settings.json", fs::perms::owner_read);
                                     EXPECT_EQ(engine::readFile(folder + "settings.json"),
                                               std::string("{") + kSaveAtLevel3 + "}");
                                   }},
                    PlacedSettings{"Pipe",
                                   [](const std::string& folder) {
                                     // The owner may read and write the pipe, so it is its kind
                                     // and not a permission that stands in the way.
                                     ASSERT_EQ(::mkfifo((folder + "settings.json").c_str(), 0600), 0);
                                   },
                                   isA(fs::file_type::fifo)},
                    PlacedSettings{"LinkToAPipe",
                                   [](const std::string& folder) {
                                     ASSERT_EQ(::mkfifo((folder + "pipe").c_str(), 0600), 0);
                                     linkTo("pipe")(folder);
                                   },
                                   isA(fs::file_type::symlink)},
                    PlacedSettings{"LinkToADevice", linkTo("/dev/zero"), isA(fs::file_type::symlink)},
                    PlacedSettings{
                        "Folder",
                        [](const std::string& folder) { fs::create_directory(folder + "settings.json"); },
                        isA(fs::file_type::directory)}),
    testing::PrintToStringParamName());

// The counterpart to SettingsThatCannotBeOpened: unusual settings that the game has to read, and
// to write back in the same shape.
class SettingsThatAreRead : public Adversity, public testing::WithParamInterface<PlacedSettings> {
 protected:
  SettingsThatAreRead() : Adversity(place) {}

  static void place(Driver& game) {
    const std::string folder = engine::files().writableFolder();
    GetParam().place(folder);
    ASSERT_TRUE(game.openFolders(engine::files().assetFolder(), folder));
  }
};

TEST_P(SettingsThatAreRead, GiveTheSaveAndKeepTheirShapeAfterTheNextSave) {
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), 3);
  leaveDialogs();
  // No notice of any kind, whatever its words or language.
  EXPECT_FALSE(warns(""));
  winLevel();

  const std::string folder = engine::files().writableFolder();
  // Opens the folders again, so that the settings come from the disk and not from the game's
  // memory. The win at level 3 has to be found there as 4.
  ASSERT_TRUE(openFolders(engine::files().assetFolder(), folder));
  EXPECT_EQ(saved("m_nActiveStage"), 4);
  GetParam().check(folder);
  EXPECT_FALSE(fs::exists(folder + "settings.json.damaged"));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SettingsThatAreRead,
    testing::Values(PlacedSettings{"WithAnEntryOfAnotherKind",
                                   [](const std::string& folder) {
                                     // The volume is a number beside the save's text. Saving
                                     // writes the file again, and this entry has to come through
                                     // unchanged.
                                     const std::string settings =
                                         std::string("{") + kSaveAtLevel3 + R"(, "volume": 7})";
                                     ASSERT_TRUE(engine::writeFile(folder + "settings.json", settings));
                                   },
                                   [](const std::string& folder) {
                                     // A missing file or broken JSON ends up as a null value,
                                     // which differs from 7, so the check fails instead of reading
                                     // an empty optional.
                                     const std::optional<Json::Value> stored = engine::parseJson(
                                         engine::readFile(folder + "settings.json").value_or(""));
                                     EXPECT_EQ(stored.value_or(Json::Value())["volume"], 7);
                                   }},
                    PlacedSettings{"ThroughALink",
                                   [](const std::string& folder) {
                                     fs::create_directory(folder + "synced");
                                     ASSERT_TRUE(engine::writeFile(folder + "synced/settings.json",
                                                                   std::string("{") + kSaveAtLevel3 + "}"));
                                     linkTo("synced/settings.json")(folder);
                                   },
                                   [](const std::string& folder) {
                                     // A save that put a new file in the place of the link would
                                     // cut it off from the file in the other folder. The link must
                                     // remain, and the save must lie behind it.
                                     EXPECT_TRUE(fs::is_symlink(folder + "settings.json"));
                                     EXPECT_THAT(engine::readFile(folder + "synced/settings.json"),
                                                 testing::Optional(testing::HasSubstr("m_nActiveStage")));
                                   }}),
    testing::PrintToStringParamName());

TEST_F(Adversity, ADiskThatRunsFullIsToldOfAndTheNextSaveCatchesUp) {
  speakGerman();
  useMap(1, "A1 A1");
  startLevel();
  {
    // The disk fills up after the level has started and has room again once the player is back in
    // the hub, so the save after the first win falls into this time.
    const FullDisk full;
    makeMove();
    await<SORVEK_UIGameWin>();
    leaveDialogs();
  }
  EXPECT_TRUE(warnsThatItCannotSave());
  pressBack();
  // Wins level 2, whose save has to carry the first win as well.
  winLevel();
  ASSERT_TRUE(openFolders(engine::files().assetFolder(), engine::files().writableFolder()));
  // Starting from level 1, two wins lead to 3, although the first could not be stored when it
  // happened.
  EXPECT_EQ(saved("m_nActiveStage"), 3);
}

}  // namespace
