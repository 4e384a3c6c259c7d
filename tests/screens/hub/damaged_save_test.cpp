// The whole game, started on a save of which a copy is damaged.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/save_record.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "screens/hub/hub.h"
#include "screens/hub/saved_game.h"
#include "support/full_disk.h"
#include "support/kept_copies.h"

namespace {

class DamagedSave : public SavedGame, public testing::TestWithParam<Start> {
 protected:
  // GetParam is static and the row is set before the fixture is built, so it can be used here
  // although the TestWithParam base is constructed after SavedGame.
  DamagedSave() : SavedGame(GetParam().user) {}
};

TEST_P(DamagedSave, StartsFromAReadableCopyAndKeepsTheDamagedOneAside) { startsAndSaves(GetParam()); }

// The same copies, with the player's local copy as the settings file held it a save before.
struct WithPrevious {
  Start start;
  std::string previous;
  // True in the two rows whose previous copy is cut short and so gives no record at all. A
  // previous copy read in part is named in start as the kept copy instead, as in
  // LocalGonePreviousReadInPart.
  bool previousKept = false;  // as no record, since the next replace of the settings takes it away
};

// PrintToStringParamName turns what is printed here into the test's name, so row names must be
// unique within a suite and hold only letters, digits and underscores.
void PrintTo(const WithPrevious& row, std::ostream* out) { *out << row.start.name; }

class PreviousGeneration : public SavedGame, public testing::TestWithParam<WithPrevious> {
 protected:
  PreviousGeneration() : SavedGame(GetParam().start.user) {}
};

TEST_P(PreviousGeneration, ADamagedLocalCopyGivesWayToTheOneSavedBeforeIt) {
  Json::Value previous;
  previous[kUser] = GetParam().previous;
  ASSERT_TRUE(engine::writeFile(folder() + "settings.json.previous", engine::writeJson(previous)));
  startsAndSaves(GetParam().start, GetParam().previousKept ? GetParam().previous : std::string());
}

class SaveFolder : public SavedGame, public testing::Test {
 protected:
  SaveFolder() : SavedGame(kUser) {}
};

// A record put in the player's place while the game runs, at a higher version than the game's, is kept aside
// before the game's next save writes over it, and that save goes on above its version.
TEST_F(SaveFolder, ARecordRestoredWhileTheGameRunsIsKeptAsideBeforeTheNextSave) {
  Json::Value settings;
  settings[kUser] = envelope(recordAt(7), 57);
  start(engine::writeJson(settings));
  ASSERT_EQ(noticeTold(), "");
  const std::string restored = envelope(recordAt(30), 80);
  settings[kUser] = restored;
  ASSERT_TRUE(engine::writeFile(folder() + "settings.json", engine::writeJson(settings)));

  saveRecord().SXAWRD_savaLsardndData();
  EXPECT_EQ(keptCopies(folder(), kUser), std::vector{restored});
  // The settings hold each copy as text inside JSON, so it is parsed a second time. The null value
  // used on failure makes the checks below fail rather than stop the test program.
  const Json::Value local = engine::parseJson(storedSettings()[kUser].asString()).value_or(Json::Value());
  // One above the restored 80, not above the 57 the game started from, so the saved copy is the
  // newest. The level stays 7, as the game goes on from what it holds in memory.
  EXPECT_EQ(local["version"].asInt(), 81);
  EXPECT_EQ(storedRecord(kUser)["m_nActiveStage"], 7);
  EXPECT_EQ(noticeTold(), "newer_save_kept");
}

// The other players' saves in it outlive the saves that follow.
TEST_F(SaveFolder, ASettingsFileDeletedBesideTheGenerationBeforeGoesOnFromItAndSaysSo) {
  Json::Value settings;
  settings[kUser] = envelope(recordAt(7), 57);
  settings["bob"] = envelope(recordAt(12), 90);
  settings["userdata"] = envelope(recordAt(3), 40);
  ASSERT_TRUE(engine::writeFile(folder() + "settings.json.previous", engine::writeJson(settings)));
  // start takes the text of a settings file, and there is none here, so the folders are opened and
  // the game loaded directly. The folders come first, since load works on them.
  ASSERT_TRUE(game_.openFolders(engine::files().assetFolder(), folder()));
  game_.load();
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), 7);
  EXPECT_EQ(noticeTold(), "save_missing_from_previous");
  EXPECT_TRUE(keptCopies(folder(), kUser).empty());

  // Two saves, because the first may still leave the old generation on disk beside the new file.
  // The others' levels 12 and 3 must be in the settings that the game has written itself.
  saveRecord().SXAWRD_savaLsardndData();
  saveRecord().SXAWRD_savaLsardndData();
  EXPECT_EQ(storedRecord("bob")["m_nActiveStage"], 12);
  EXPECT_EQ(storedRecord("userdata")["m_nActiveStage"], 3);
}

// What the generation before held is older than a cloud copy saved since, which the game goes on from.
TEST_F(SaveFolder, ASettingsFileDeletedBesideTheGenerationBeforeGivesWayToANewerCloudCopy) {
  Json::Value settings;
  settings[kUser] = envelope(recordAt(7), 57);
  ASSERT_TRUE(engine::writeFile(folder() + "settings.json.previous", engine::writeJson(settings)));
  // The cloud copy has a file of its own for the player and is a bare envelope, without the map of
  // players around it. Its version 81 beats the 57 of the generation before, so level 9 is
  // expected and not 7.
  ASSERT_TRUE(engine::writeFile(folder() + "cloud_" + kUser + ".json", envelope(recordAt(9), 81)));
  ASSERT_TRUE(game_.openFolders(engine::files().assetFolder(), folder()));
  game_.load();
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), 9);
  EXPECT_EQ(noticeTold(), "");
  EXPECT_EQ(storedRecord(kUser)["m_nActiveStage"], 9);
  EXPECT_TRUE(keptCopies(folder(), kUser).empty());
}

// Ends inside a key, so it cannot be parsed and its level 9 must never be taken from it.
const std::string kCutShort = R"({"m_nActiveStage":9,"m_nCur)";
// Parses, but the level is text where a number belongs. The coins are still taken: alone, it
// starts the game at level 1 with 2500 coins, as in LongPlayerIdReadInPart.
const std::string kLevelAsText = R"({"m_nActiveStage":"9","m_nCurrentCoin":2500})";
// A stored scene set is never read back, so nothing of this one is lost.
const std::string kSceneAsText = R"({"m_nActiveStage":7,"m_nCurrentCoin":2500,"m_nSelectScene":"3"})";
// The day's tasks start afresh instead of going on.
const std::string kTaskListAsANumber =
    R"({"m_cTaskInfo":{"TasksInfo":5},"m_nActiveStage":7,"m_nCurrentCoin":2500})";

// A start that cannot save what it took from the generation before leaves that generation for the next start.
TEST_F(SaveFolder, AStartThatCannotSaveKeepsTheGenerationItWentOnFrom) {
  Json::Value settings;
  settings[kUser] = envelope(recordAt(7), 79);
  const std::string previous = engine::writeJson(settings);
  ASSERT_TRUE(engine::writeFile(folder() + "settings.json.previous", previous));
  settings[kUser] = envelope(kCutShort, 80);
  ASSERT_TRUE(engine::writeFile(folder() + "settings.json", engine::writeJson(settings)));
  {
    // Made after both files are written and gone at the end of the block, so that only the load
    // meets a full disk.
    const FullDisk full;
    ASSERT_TRUE(game_.openFolders(engine::files().assetFolder(), folder()));
    game_.load();
  }
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), 7);
  EXPECT_EQ(engine::readFile(folder() + "settings.json.previous"), previous);
}

// Puts the envelope into the settings as a JSON object, where envelope gives its text.
// LocalStoredAsAnEnvelopeObject expects it to be read all the same, with level 150, and its text
// to be kept aside.
Json::Value envelopeObject(int level, int version) {
  Json::Value envelope;
  envelope["data"] = recordAt(level);
  envelope["version"] = version;
  return envelope;
}

// The newer copy is richer, and it holds one flag as a number.
const std::string kRichInPart = R"({"m_bIsPlayMusic":0,"m_nActiveStage":30,"m_nCurrentCoin":2000000})";
// The older but whole rival of kRichInPart: version 57, level 20 and 5000 coins against version
// 80, level 30 and 2000000. Both rows expect the richer one, whether it is the local or the cloud
// copy, because the number in its flag costs it neither level nor coins.
const std::string kPoorerWhole = R"({"m_nActiveStage":20,"m_nCurrentCoin":5000})";
// A settings key that belongs to no player. The row with a player of that very name expects a
// tilde after it, so that the entry and the save do not share a key.
const Json::Value kAnalyticsStarted = [] {
  Json::Value entries;
  entries["TENJIN_INIT"] = "true";
  return entries;
}();
// Some 90 letters of a script that takes three bytes a letter.
const std::string kLongId = [] {
  std::string id;
  // Ninety times three bytes gives 270, more than the 255 that many file systems allow in one
  // name, so the id cannot serve whole as a file name there.
  for (int letter = 0; letter < 90; ++letter) id += "語";
  return id;
}();
// What was played here before anyone logged in.
const Json::Value kAnonymousCopy = [] {
  Json::Value entries;
  entries["userdata"] = envelope(recordAt(3), 90);
  return entries;
}();
// A player's name plus a suffix makes these keys, so a player called ann_headPath would land on
// ann's picture.
const Json::Value kHeadOfAnn = [] {
  Json::Value entries;
  entries["ann_headPath"] = "/pictures/head_ann.png";
  entries["ann_headUrl"] = "http://pictures/ann";
  return entries;
}();

// A row gives its name, the local and the cloud copy, the level and coins to start with, the text
// kept aside and the notice, nullptr for none. Level 1 with 10000 coins is a new game.
// NewerCloudCutShort holds 57 locally and 80 in the cloud: the cloud copy is newer but unreadable,
// so level 7 is used and the cloud text kept. A version that is negative, absent or text does not
// by itself spoil a lone copy.
INSTANTIATE_TEST_SUITE_P(
    Copies, DamagedSave,
    testing::Values(
        Start{"LocalBelowZero", envelope(recordAt(7), -1), "", 7, 2500, "", nullptr},
        Start{"LocalWithoutVersion", envelope(recordAt(7), {}), "", 7, 2500, "", nullptr},
        Start{"LocalVersionAsText", envelope(recordAt(7), "57"), "", 7, 2500, "", nullptr},
        Start{"CloudBelowZero", "", envelope(recordAt(9), -2), 9, 2500, "", nullptr},
        Start{"LocalAnArray", envelope("[7,2500]", 57), "", 1, 10000, envelope("[7,2500]", 57),
              "nothing_read"},
        Start{"LocalANumber", envelope("7", 57), "", 1, 10000, envelope("7", 57), "nothing_read"},
        Start{"LocalCoinsAsText", envelope(R"({"m_nActiveStage":7,"m_nCurrentCoin":"2500"})", 57), "", 7,
              10000, envelope(R"({"m_nActiveStage":7,"m_nCurrentCoin":"2500"})", 57), "damaged_save"},
        Start{"LocalStarsAsANumber", envelope(R"({"m_nActiveStage":7,"m_mapHeightStarsCount":3})", 57), "", 7,
              10000, envelope(R"({"m_nActiveStage":7,"m_mapHeightStarsCount":3})", 57), "damaged_save"},
        Start{"LocalSceneAsText", envelope(kSceneAsText, 57), "", 7, 2500, "", nullptr},
        Start{"LocalTaskListAsANumber", envelope(kTaskListAsANumber, 57), "", 7, 2500,
              envelope(kTaskListAsANumber, 57), "damaged_save"},
        Start{"NewerCloudAnArray", envelope(recordAt(7), 57), envelope("[9]", 80), 7, 2500,
              envelope("[9]", 80), "damaged_cloud_copy"},
        Start{"NewerCloudCutShort", envelope(recordAt(7), 57), envelope(kCutShort, 80), 7, 2500,
              envelope(kCutShort, 80), "damaged_cloud_copy"},
        Start{"NewerCloudWithoutText", envelope(recordAt(7), 57), envelope("", 80), 7, 2500, "", nullptr},
        Start{"NewerLocalAnArrayOlderCloud", envelope("[7]", 80), envelope(recordAt(9), 40), 9, 2500,
              envelope("[7]", 80), "damaged_local_copy"},
        Start{"CloudReadInPartAtTheSameVersion", envelope(recordAt(7), 57), envelope(kLevelAsText, 57), 7,
              2500, envelope(kLevelAsText, 57), "damaged_cloud_copy"},
        Start{"NewerCloudReadInPart", envelope(recordAt(7), 57), envelope(kLevelAsText, 80), 7, 2500,
              envelope(kLevelAsText, 80), "damaged_save_over_older"},
        Start{"NewerLocalReadInPart", envelope(kLevelAsText, 80), envelope(recordAt(7), 57), 7, 2500,
              envelope(kLevelAsText, 80), "damaged_save_over_older"},
        Start{"NewerLocalRicherReadInPart", envelope(kRichInPart, 80), envelope(kPoorerWhole, 57), 30,
              2000000, envelope(kRichInPart, 80), "damaged_save_over_older"},
        Start{"NewerCloudRicherReadInPart", envelope(kPoorerWhole, 57), envelope(kRichInPart, 80), 30,
              2000000, envelope(kRichInPart, 80), "damaged_save_over_older"},
        Start{"OlderCloudBelowZero", envelope(recordAt(7), 57), envelope(recordAt(9), -3), 7, 2500,
              envelope(recordAt(9), -3), nullptr},
        Start{"NewerCloudCutShortAtAHighLevel", envelope(recordAt(150), 57), envelope(kCutShort, 80), 150,
              2500, envelope(kCutShort, 80), "damaged_cloud_copy"},
        Start{"LocalStoredAsAnEnvelopeObject", envelopeObject(150, 57), "", 150, 2500,
              engine::writeJson(envelopeObject(150, 57)), nullptr},
        Start{"LocalStoredAsANumber", 150, "", 1, 10000, "150\n", "nothing_read"},
        Start{"LocalStoredAsAHalfEnvelope", Json::Value(Json::objectValue), envelope(recordAt(9), 40), 9,
              2500, "{}\n", "damaged_local_copy"},
        Start{"PlayerNamedAsTheLastPlayersKey", envelope(recordAt(7), 57), "", 7, 2500, "", nullptr,
              "LastLoginUser", "LastLoginUser~"},
        Start{"PlayerNamedAsTheAnalyticsKey", envelope(recordAt(7), 57), "", 7, 2500, "", nullptr,
              "TENJIN_INIT", "TENJIN_INIT~", kAnalyticsStarted},
        Start{"PlayerNamedAsAnotherPlayersHeadPicture", envelope(recordAt(7), 57), "", 7, 2500, "", nullptr,
              "ann_headPath", "ann_headPath~", kHeadOfAnn},
        Start{"LongPlayerIdReadInPart", envelope(kLevelAsText, 57), "", 1, 2500, envelope(kLevelAsText, 57),
              "damaged_save", kLongId, kLongId}),
    testing::PrintToStringParamName());

// The envelope after each start row is the previous copy, and versions decide between it and the
// cloud once the local copy fails. In LocalCutShortNewerCloud the cloud's 81 beats 79 and gives
// level 9; in LocalCutShortOlderCloud 79 beats 50 and gives level 7. A whole local copy is used
// even when the previous one has a higher version, as LocalWholePreviousNewer shows with 80
// against 90. The level 3 of kAnonymousCopy must not stand in for the player's own.
INSTANTIATE_TEST_SUITE_P(
    Copies, PreviousGeneration,
    testing::Values(
        WithPrevious{{"LocalCutShort", envelope(kCutShort, 80), "", 7, 2500, envelope(kCutShort, 80),
                      "settings_from_previous"},
                     envelope(recordAt(7), 79)},
        WithPrevious{{"LocalAndPreviousCutShort", envelope(kCutShort, 80), "", 1, 10000,
                      envelope(kCutShort, 80), "nothing_read"},
                     envelope(kCutShort, 79),
                     true},
        WithPrevious{{"LocalReadInPart", envelope(kLevelAsText, 80), "", 7, 2500, envelope(kLevelAsText, 80),
                      "damaged_save_over_older"},
                     envelope(recordAt(7), 79)},
        WithPrevious{{"LocalCutShortNewerCloud", envelope(kCutShort, 80), envelope(recordAt(9), 81), 9, 2500,
                      envelope(kCutShort, 80), "damaged_local_copy"},
                     envelope(recordAt(7), 79)},
        WithPrevious{{"LocalCutShortOlderCloud", envelope(kCutShort, 80), envelope(recordAt(5), 50), 7, 2500,
                      envelope(kCutShort, 80), "settings_from_previous"},
                     envelope(recordAt(7), 79)},
        WithPrevious{{"LocalReadInPartOlderCloud", envelope(kLevelAsText, 80), envelope(recordAt(5), 50), 7,
                      2500, envelope(kLevelAsText, 80), "damaged_save_over_older"},
                     envelope(recordAt(7), 79)},
        WithPrevious{{"LocalGone", "", "", 7, 2500, "", "save_missing_from_previous"},
                     envelope(recordAt(7), 79)},
        WithPrevious{
            {"LocalGonePreviousReadInPart", "", "", 1, 2500, envelope(kLevelAsText, 79), "damaged_save"},
            envelope(kLevelAsText, 79)},
        WithPrevious{{"LocalGoneBesideTheAnonymousCopy", "", "", 7, 2500, "", "save_missing_from_previous",
                      kUser, kUser, kAnonymousCopy},
                     envelope(recordAt(7), 79)},
        WithPrevious{{"LocalGoneBesideTheAnonymousCopyPreviousCutShort", "", "", 1, 10000, "", "nothing_read",
                      kUser, kUser, kAnonymousCopy},
                     envelope(kCutShort, 79),
                     true},
        WithPrevious{{"LocalGoneNewerCloud", "", envelope(recordAt(9), 81), 9, 2500, "", nullptr},
                     envelope(recordAt(7), 79)},
        WithPrevious{{"LocalWholePreviousNewer", envelope(recordAt(7), 80), "", 7, 2500, "", nullptr},
                     envelope(recordAt(9), 90)}),
    testing::PrintToStringParamName());

// A settings file that cannot be read is kept aside whole and the generation before read in its place. The
// player hears of it by what the game went on from. What that generation holds of other players is no save of
// this one's, and stays theirs.
struct DamagedFile {
  const char* name;
  Json::Value previous;  // the generation before; null for none
  std::string cloud;
  int level;
  // Set in each row, as the test compares it directly; the null that Start rows use for no notice
  // has no place here.
  const char* notice;
};

void PrintTo(const DamagedFile& row, std::ostream* out) { *out << row.name; }

Json::Value previousWith(const std::string& player, const std::string& copy) {
  Json::Value settings;
  settings[player] = copy;
  return settings;
}

class DamagedSettingsFile : public SavedGame, public testing::TestWithParam<DamagedFile> {
 protected:
  DamagedSettingsFile() : SavedGame(kUser) {}
};

TEST_P(DamagedSettingsFile, IsToldOfByWhatTheGameWentOnFrom) {
  const DamagedFile& c = GetParam();
  if (!c.previous.isNull()) {
    ASSERT_TRUE(engine::writeFile(folder() + "settings.json.previous", engine::writeJson(c.previous)));
  }
  if (!c.cloud.empty()) {
    ASSERT_TRUE(engine::writeFile(folder() + "cloud_" + kUser + ".json", c.cloud));
  }
  // Breaks off inside a string, so the whole file is unreadable and not just one player's copy.
  start(R"({"ann":"{\"data\":\"{}\",\"vers)");
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), c.level);
  EXPECT_EQ(noticeTold(), c.notice);
  // A null value has no member names, so without a generation before the loop does not run.
  for (const std::string& other : c.previous.getMemberNames()) {
    if (other == kUser) continue;
    // Two layers of text: the player's entry is an envelope, and its data is the record.
    const Json::Value before = engine::parseJson(c.previous[other].asString()).value_or(Json::Value());
    const Json::Value record = engine::parseJson(before["data"].asString()).value_or(Json::Value());
    EXPECT_EQ(storedRecord(other)["m_nActiveStage"], record["m_nActiveStage"]) << other;
  }
}

// In NothingOfThePlayerBefore bob's level 12 must not become this player's, who starts at 1.
// NewerCloudCopy has 81 in the cloud over 57 before, so level 9 wins.
INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedSettingsFile,
    testing::Values(DamagedFile{"NoGenerationBefore", Json::Value(), "", 1, "nothing_read"},
                    DamagedFile{"GenerationBefore", previousWith(kUser, envelope(recordAt(7), 57)), "", 7,
                                "settings_from_previous"},
                    DamagedFile{"NothingOfThePlayerBefore", previousWith("bob", envelope(recordAt(12), 90)),
                                "", 1, "nothing_read"},
                    DamagedFile{"NewerCloudCopy", previousWith(kUser, envelope(recordAt(7), 57)),
                                envelope(recordAt(9), 81), 9, "damaged_local_copy"}),
    testing::PrintToStringParamName());

}  // namespace
