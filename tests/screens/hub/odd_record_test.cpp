// The whole game, started on a stored record that holds values it cannot use, or members that a later build
// wrote.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/game_data.h"
#include "data/save_record.h"
#include "desktop/host/overlay.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/text/label.h"
#include "engine/ui/text.h"
#include "playtest/driver/driver.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/hub.h"
#include "screens/play/ready_dialog.h"
#include "support/envelope.h"

namespace {

// The name is given to the driver, is the key of the local copy in settings.json and is part of
// the cloud file's name, so all three have to agree for the game to find the copies.
constexpr char kUser[] = "ann";

// A test calls startOn first, since nothing is loaded until then, and next reads what the game
// made of the copies. storedRecord tells something new only after a save, because it reads the
// disk and not the record in memory.
class OddRecord : public testing::Test {
 protected:
  OddRecord() : game_({}, {kUser}) {}

  // Starts the game on a local copy that holds this record, and a cloud copy when one is given.
  void startOn(const std::string& record, const std::string& cloud = {}) {
    Json::Value settings;
    // The local copy is at version 57 and the cloud copies of these tests at 40, which makes the
    // local one the newer.
    settings[kUser] = envelope(record, 57);
    const std::string folder = engine::files().writableFolder();
    ASSERT_TRUE(engine::writeFile(folder + "settings.json", engine::writeJson(settings)));
    if (!cloud.empty()) {
      ASSERT_TRUE(engine::writeFile(folder + "cloud_" + kUser + ".json", cloud));
    }
    // The copies have to be on the disk by now, because load reads them from this folder.
    ASSERT_TRUE(game_.openFolders(engine::files().assetFolder(), folder));
    game_.load();
  }

  // The record as the last save left it on the disk.
  static Json::Value storedRecord() {
    // The record lies two texts deep: the player's entry in the settings is a text that parses to
    // an object, and that object's "data" is again a text that parses to the record. Where a file
    // or a text cannot be read, a null value takes its place, so the caller's comparison fails
    // instead of the helper.
    const std::string path = engine::files().writableFolder() + "settings.json";
    const Json::Value settings =
        engine::parseJson(engine::readFile(path).value_or("")).value_or(Json::Value());
    const Json::Value local = engine::parseJson(settings[kUser].asString()).value_or(Json::Value());
    return engine::parseJson(local["data"].asString()).value_or(Json::Value());
  }

  // The notice is known by its words: one of the overlay's own children must be a label with
  // exactly the text of the key. An overlay with another message does not count, so the tests can
  // tell the notices apart.
  bool showsNotice(const char* key = "damaged_save") const {
    const auto* notice = dynamic_cast<desktop::Overlay*>(game_.topNode());
    const std::string text = gameData().text(key);
    return notice &&
           std::any_of(notice->children().begin(), notice->children().end(), [&](engine::Node* part) {
             const auto* label = dynamic_cast<engine::Label*>(part);
             return label && label->text() == text;
           });
  }

  // Closes what the hub opens first, as a player would, until the notice shows; false when it does not.
  bool awaitNotice(const char* key = "damaged_save") {
    // The condition also acts: each call closes at most one dialog and returns false, so the game
    // steps on before the next look. When the limit of 10 runs out, stepUntil gives false.
    return game_.stepUntil(
        [this, key] {
          if (showsNotice(key)) return true;
          if (game_.dialog<SORVEK_UIDailyBouns>()) {
            game_.press("Button_Watch");  // collects; the back key does not close it
          } else if (game_.dialog() && game_.topNode() == game_.dialog()) {
            // Back is sent only while the dialog itself is on top, so the press cannot go to
            // something that lies over it.
            game_.pressKey(engine::Key::Back);
          }
          return false;
        },
        10);
  }

  // The level that the ready dialog offers from the hub's start button.
  std::string levelOffered() {
    // Only the daily bonus is closed here; any other dialog has to be gone before, or the wait
    // ends in "none".
    const bool atHub = game_.stepUntil([this] {
      if (game_.dialog<SORVEK_UIDailyBouns>()) game_.press("Button_Watch");
      return !game_.dialog() && game_.find("Button_Start");
    });
    // Each step needs the one before it, and the first that fails ends the chain. "none" means
    // that the ready dialog was not reached, "not shown" that it has no such text.
    if (!atHub || !game_.press("Button_Start") || !game_.awaitDialog<SORVEK_UIGameReady>()) return "none";
    const auto* number = dynamic_cast<const engine::Text*>(game_.find("Label_Level"));
    return number ? number->text() : "not shown";
  }

  playtest::Driver game_;
};

// A newer copy whose level is below one, beside an older copy or none.
struct Copies {
  const char* name;
  std::string olderCloud;
  // Expected in three places: the loaded record, the ready dialog and the record saved afterwards.
  int level;
  const char* notice;
};

// PrintToStringParamName builds the test names from this too, so each name has to be unique and
// made of letters, digits or underscores.
void PrintTo(const Copies& copies, std::ostream* out) { *out << copies.name; }

class LevelBelowOne : public OddRecord, public testing::WithParamInterface<Copies> {};

TEST_P(LevelBelowOne, GoesOnAfterTheLevelsThatHaveStarsUnlessAnotherCopyGoesFurther) {
  // Only the level is unusable here. The coins must come through from this newer copy in each
  // case, even where the older one gives the level.
  startOn(R"({"m_nActiveStage":-3,"m_nCurrentCoin":2500,"m_mapHeightStarsCount":"1+3;2+2;5+1;12+3"})",
          GetParam().olderCloud);
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), GetParam().level);
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndCurrentCoin(), 2500);
  EXPECT_TRUE(saveRecord().hasKeptDamagedCopy()) << "on the disk before anything is saved over it";

  ASSERT_TRUE(awaitNotice(GetParam().notice));
  game_.pressKey(engine::Key::Back);
  EXPECT_EQ(levelOffered(), std::to_string(GetParam().level));
  saveRecord().SXAWRD_savaLsardndData();
  EXPECT_EQ(storedRecord()["m_nActiveStage"], GetParam().level);
  EXPECT_TRUE(game_.messageBoxes().empty());
}

// The highest level with stars is 12, so the record alone goes on at 13. A cloud copy at 20 is
// further on and wins; one at 5 is behind, and 13 stays.
INSTANTIATE_TEST_SUITE_P(
    Copies, LevelBelowOne,
    testing::Values(Copies{"Alone", "", 13, "damaged_save"},
                    Copies{"OverAnOlderCopyFurtherOn", envelope(R"({"m_nActiveStage":20})", 40), 20,
                           "damaged_save_over_older"},
                    Copies{"OverAnOlderCopyBehind", envelope(R"({"m_nActiveStage":5})", 40), 13,
                           "damaged_save_over_older"}),
    testing::PrintToStringParamName());

TEST_F(OddRecord, AStarListWithADamagedSeparatorKeepsTheEntriesThatRead) {
  // Split at the semicolons, the list gives "1+3,2+1" and "3+2". The comma spoils the whole first
  // entry, so the stars of levels 1 and 2 both go and just "3+2" is saved.
  startOn(R"({"m_nActiveStage":4,"m_mapHeightStarsCount":"1+3,2+1;3+2"})");
  EXPECT_TRUE(saveRecord().hasKeptDamagedCopy());
  EXPECT_TRUE(awaitNotice());
  saveRecord().SXAWRD_savaLsardndData();
  EXPECT_EQ(storedRecord()["m_mapHeightStarsCount"], "3+2");
}

TEST_F(OddRecord, MembersOfALaterBuildAreSavedAsTheyCame) {
  // The tasks carry the time at which the headless platform starts, so they are of the game's own
  // day.
  const std::string today = std::to_string(engine::HeadlessPlatform::kStartMillis);
  // The members of the later build lie at three depths: m_aPets in the record, m_nWeeklyRound in
  // the task info and m_aBonus in one task. Known members stand beside them and must load as
  // usual.
  startOn(R"({"m_aPets":[{"name":"Mo","m_nLevel":3}],"m_nActiveStage":4,"m_cTaskInfo":{"m_nWeeklyRound":2,)"
          R"("m_nGeneralTaskLastUpdateTime":)" +
          today + R"(,"TasksInfo":[{"m_nNowCompleteCount":1,"m_aBonus":[1,2]},{"m_nNowCompleteCount":2}]}})");
  EXPECT_FALSE(saveRecord().hasKeptDamagedCopy());
  EXPECT_FALSE(awaitNotice());

  saveRecord().SXAWRD_savaLsardndData();
  const Json::Value stored = storedRecord();
  // The writer sorts the members of an object by name, so m_nLevel comes before name although the
  // record had them the other way round.
  EXPECT_EQ(engine::writeJson(stored["m_aPets"]), "[{\"m_nLevel\":3,\"name\":\"Mo\"}]\n");
  EXPECT_EQ(stored["m_cTaskInfo"]["m_nWeeklyRound"], 2);
  EXPECT_EQ(engine::writeJson(stored["m_cTaskInfo"]["TasksInfo"][0]["m_aBonus"]), "[1,2]\n");
  // The second task has no extra member; its count shows that the tasks kept their places.
  EXPECT_EQ(stored["m_cTaskInfo"]["TasksInfo"][1]["m_nNowCompleteCount"], 2);
  EXPECT_EQ(stored["m_nActiveStage"], 4);
}

}  // namespace
