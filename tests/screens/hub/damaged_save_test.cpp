// The whole game, started on a save of which a copy is damaged.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/game_data.h"
#include "data/save_record.h"
#include "desktop/host/overlay.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/text/label.h"
#include "playtest/driver/driver.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/hub.h"

namespace {

constexpr char kUser[] = "ann";

std::string envelope(const std::string& data, const Json::Value& version) {
  Json::Value envelope;
  envelope["data"] = data;
  if (!version.isNull()) envelope["version"] = version;
  return engine::writeJson(envelope);
}

std::string recordAt(int level) {
  return R"({"m_nActiveStage":)" + std::to_string(level) + R"(,"m_nCurrentCoin":2500})";
}

// Either copy may be missing; the one kept aside is named by the text that it was stored as. The local
// copy is stored in the settings as it stands, a text or any other value.
struct Start {
  const char* name;
  Json::Value local;
  std::string cloud;
  int level, coins;
  std::string keptAside;
  bool keptQuietly = false;  // a copy that was read in whole is kept without a word
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class DamagedSave : public testing::TestWithParam<Start> {
 protected:
  DamagedSave() : game_({}, {kUser}) {}

  Json::Value storedSettings() const {
    const std::string path = engine::files().writableFolder() + "settings.json";
    return engine::parseJson(engine::readFile(path).value_or("")).value_or(Json::Value());
  }

  bool tellsOfDamage() const {
    const auto* notice = dynamic_cast<desktop::Overlay*>(game_.topNode());
    const std::string text = gameData().text("damaged_save");
    return notice &&
           std::any_of(notice->children().begin(), notice->children().end(), [&](engine::Node* part) {
             const auto* label = dynamic_cast<engine::Label*>(part);
             return label && label->text() == text;
           });
  }

  // A dialog that the hub opens first, such as the daily bonus at a high level, is closed as a player would.
  bool tellsOfDamageClosingOtherDialogs() {
    if (tellsOfDamage()) return true;
    if (game_.dialog<SORVEK_UIDailyBouns>()) {
      game_.press("Button_Watch");  // collects; the back key does not close it
    } else if (game_.dialog() && game_.topNode() == game_.dialog()) {
      game_.pressKey(engine::Key::Back);
    }
    return false;
  }

  playtest::Driver game_;
};

TEST_P(DamagedSave, StartsFromAReadableCopyAndKeepsTheDamagedOneAside) {
  const Start& start = GetParam();
  const std::string folder = engine::files().writableFolder();
  Json::Value settings(Json::objectValue);
  if (start.local != "") settings[kUser] = start.local;
  ASSERT_TRUE(engine::writeFile(folder + "settings.json", engine::writeJson(settings)));
  if (!start.cloud.empty()) {
    ASSERT_TRUE(engine::writeFile(folder + "cloud_" + kUser + ".json", start.cloud));
  }
  ASSERT_TRUE(game_.openFolders(engine::files().assetFolder(), folder));

  game_.load();
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), start.level);
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndCurrentCoin(), start.coins);
  EXPECT_EQ(storedSettings()[std::string(kUser) + "_damaged"].asString(), start.keptAside)
      << "on the disk before anything is saved over it";

  const bool told = game_.stepUntil([this] { return tellsOfDamageClosingOtherDialogs(); }, 10);
  EXPECT_EQ(told, !start.keptAside.empty() && !start.keptQuietly);
  if (told) {
    game_.pressKey(engine::Key::Back);
    EXPECT_FALSE(game_.stepUntil([this] { return tellsOfDamageClosingOtherDialogs(); }, 5)) << "told once";
  }

  saveRecord().SXAWRD_savaLsardndData();
  const Json::Value stored = storedSettings();
  EXPECT_EQ(stored[std::string(kUser) + "_damaged"].asString(), start.keptAside);
  const Json::Value local = engine::parseJson(stored[kUser].asString()).value_or(Json::Value());
  const Json::Value record = engine::parseJson(local["data"].asString()).value_or(Json::Value());
  EXPECT_EQ(record["m_nActiveStage"], start.level) << stored[kUser].asString();
  EXPECT_TRUE(game_.messageBoxes().empty());
}

const std::string kCutShort = R"({"m_nActiveStage":9,"m_nCur)";
const std::string kLevelAsText = R"({"m_nActiveStage":"9","m_nCurrentCoin":2500})";
// A stored scene set is never read back, so nothing of this one is lost.
const std::string kSceneAsText = R"({"m_nActiveStage":7,"m_nCurrentCoin":2500,"m_nSelectScene":"3"})";
// The day's tasks start afresh instead of going on.
const std::string kTaskListAsANumber =
    R"({"m_cTaskInfo":{"TasksInfo":5},"m_nActiveStage":7,"m_nCurrentCoin":2500})";

Json::Value envelopeObject(int level, int version) {
  Json::Value envelope;
  envelope["data"] = recordAt(level);
  envelope["version"] = version;
  return envelope;
}

INSTANTIATE_TEST_SUITE_P(
    Copies, DamagedSave,
    testing::Values(Start{"LocalBelowZero", envelope(recordAt(7), -1), "", 7, 2500, ""},
                    Start{"LocalWithoutVersion", envelope(recordAt(7), {}), "", 7, 2500, ""},
                    Start{"LocalVersionAsText", envelope(recordAt(7), "57"), "", 7, 2500, ""},
                    Start{"CloudBelowZero", "", envelope(recordAt(9), -2), 9, 2500, ""},
                    Start{"LocalAnArray", envelope("[7,2500]", 57), "", 1, 10000, envelope("[7,2500]", 57)},
                    Start{"LocalANumber", envelope("7", 57), "", 1, 10000, envelope("7", 57)},
                    Start{"LocalCoinsAsText", envelope(R"({"m_nActiveStage":7,"m_nCurrentCoin":"2500"})", 57),
                          "", 7, 10000, envelope(R"({"m_nActiveStage":7,"m_nCurrentCoin":"2500"})", 57)},
                    Start{"LocalStarsAsANumber",
                          envelope(R"({"m_nActiveStage":7,"m_mapHeightStarsCount":3})", 57), "", 7, 10000,
                          envelope(R"({"m_nActiveStage":7,"m_mapHeightStarsCount":3})", 57)},
                    Start{"LocalSceneAsText", envelope(kSceneAsText, 57), "", 7, 2500, ""},
                    Start{"LocalTaskListAsANumber", envelope(kTaskListAsANumber, 57), "", 7, 2500,
                          envelope(kTaskListAsANumber, 57)},
                    Start{"NewerCloudAnArray", envelope(recordAt(7), 57), envelope("[9]", 80), 7, 2500,
                          envelope("[9]", 80)},
                    Start{"NewerCloudCutShort", envelope(recordAt(7), 57), envelope(kCutShort, 80), 7, 2500,
                          envelope(kCutShort, 80)},
                    Start{"NewerCloudWithoutText", envelope(recordAt(7), 57), envelope("", 80), 7, 2500, ""},
                    Start{"NewerLocalAnArrayOlderCloud", envelope("[7]", 80), envelope(recordAt(9), 40), 9,
                          2500, envelope("[7]", 80)},
                    Start{"NewerCloudReadInPart", envelope(recordAt(7), 57), envelope(kLevelAsText, 80), 7,
                          2500, envelope(kLevelAsText, 80)},
                    Start{"NewerLocalReadInPart", envelope(kLevelAsText, 80), envelope(recordAt(7), 57), 7,
                          2500, envelope(kLevelAsText, 80)},
                    Start{"OlderCloudBelowZero", envelope(recordAt(7), 57), envelope(recordAt(9), -3), 7,
                          2500, envelope(recordAt(9), -3), true},
                    Start{"NewerCloudCutShortAtAHighLevel", envelope(recordAt(150), 57),
                          envelope(kCutShort, 80), 150, 2500, envelope(kCutShort, 80)},
                    Start{"LocalStoredAsAnEnvelopeObject", envelopeObject(150, 57), "", 150, 2500,
                          engine::writeJson(envelopeObject(150, 57)), true},
                    Start{"LocalStoredAsANumber", 150, "", 1, 10000, "150\n"},
                    Start{"LocalStoredAsAHalfEnvelope", Json::Value(Json::objectValue),
                          envelope(recordAt(9), 40), 9, 2500, "{}\n"}),
    testing::PrintToStringParamName());

}  // namespace
