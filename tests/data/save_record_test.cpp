/*
 * Checks the player's save record: what it takes from a stored text, what it writes back, and the
 * counters, timers and daily limits that rest on it. A text enters through
 * SXAWRD_setLsardndDataWithJson() and leaves through SXAWRD_getLsardndJsonData(); loading and
 * saving do the same by way of the settings. A member that is absent or refused leaves its field
 * alone, so the values held before a text matter as much as the text.
 */
#include "data/save_record.h"

#include "data/data_test.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/settings.h"
#include "framework/events.h"
#include "framework/music_manager.h"
#include "services/common_info.h"
#include "support/kept_copies.h"

using testing::ElementsAre;
using testing::Pair;
using Soundness = SORVEK_UserData::Soundness;

namespace {

// Each test gets a record of its own that nothing has loaded: it holds fresh values, such as 10000
// coins and level 1, until the test changes it.
class SaveRecord : public DataTest {
 protected:
  static Json::Value written(SORVEK_UserData& record) {
    return engine::parseJson(record.SXAWRD_getLsardndJsonData()).value();
  }
  static std::string member(const std::string& key, std::int64_t value) {
    return '"' + key + "\":" + std::to_string(value);
  }
  // Answers whether the text could be parsed, not whether its members were taken: refused members
  // still give true.
  bool apply(const std::string& members) { return record.SXAWRD_setLsardndDataWithJson("{" + members + "}"); }

  SORVEK_UserData record;
};

// Saves on players' devices have this form; every value differs from a fresh record's.
TEST_F(SaveRecord, WritesBackAStoredTextByteForByte) {
  // The comparison is by bytes, so the order of the members, the form of the decimals and the
  // final line break belong to the format. Members stand in alphabetical order, and a new one has
  // to be added here in its place.
  const std::string stored =
      R"({"m_bIsFirstGetTimeReward":false,"m_bIsFirstInsterCard":false,"m_bIsHavaAutoSelectScene":true,)"
      R"("m_bIsPlayMusic":false,"m_bIsPlaySound":false,"m_bIsShowContact":true,)"
      R"("m_cTaskInfo":{"TasksInfo":[],"m_nGeneralTaskLastUpdateTime":1781092700001},)"
      R"("m_fMaxGetTimeRewardCountDown":7200.0,"m_fPlayRewardVedioWaitTime":12.5,"m_fTimeToNight":0.25,)"
      R"("m_mapHeightScores":"SK_001.tmx+1200;SK_002.tmx+950","m_mapHeightStarsCount":"2+3;10+1",)"
      R"("m_mapNewUnlocks":"1+0;6+1","m_nActiveStage":11,"m_nCollectStarCount":12,"m_nCollectStarDestCount":13,)"
      R"("m_nCompleteLevelCount":14,"m_nCompleteLevelDestCount":15,"m_nCurrentCoin":16,"m_nCurrentStage":17,)"
      R"("m_nFreeCount":18,"m_nGetTimeRewardTime":1781092700002,"m_nInsterAnimalCount":19,)"
      R"("m_nInsterBombCount":20,"m_nInsterLightUpCount":21,"m_nLastFreeVedioUpdataTime":1781092700003,)"
      R"("m_nLastGetDailyBounsTime":1781092700004,"m_nLastGetVedioRewardTime":1781092700005,)"
      R"("m_nPlayRewardVedioIndex":22,"m_nPropsBombCount":23,"m_nPropsPromptCount":24,)"
      R"("m_nPropsReshuffleCount":25,"m_nPropsReverseCount":26,"m_nSelectScene":3,"m_nWinningStreakCount":27,)"
      R"("m_nWinningStreakUpdateTime":1781092700006,"m_sSelectLanagerName":"german"})"
      "\n";
  ASSERT_TRUE(record.SXAWRD_setLsardndDataWithJson(stored));
  EXPECT_EQ(record.soundnessOf(stored), SORVEK_UserData::Soundness::Whole);

  EXPECT_EQ(record.SXAWRD_getLsardndJsonData(), stored);
  EXPECT_EQ(record.SXAWRD_getLsardndHeightStarCount(10), 1);
  // Applying a text also sets the music manager: both flags are false here, so both volumes drop
  // to 0.
  EXPECT_EQ(Vantor::Kesto_MusicManager::getInstance()->SXAWRD_getLsardndMusicVolume(), 0);
  EXPECT_EQ(Vantor::Kesto_MusicManager::getInstance()->SXAWRD_getLsardndSoundVolume(), 0);
}

TEST_F(SaveRecord, IsSavedAtOnceWhenFreshAndFoundAgainByTheNextStart) {
  record.SXAWRD_loadLsardndData();
  // The version shows that loading a fresh record has already saved it once.
  EXPECT_EQ(record.SXAWRD_getLsardndLocalVersion(), 1);
  EXPECT_EQ(record.SXAWRD_getLsardndCurrentCoin(), 10000);
  EXPECT_FALSE(written(record).isMember("m_mapHeightScores"));

  record.SXAWRD_addLsardndCurrentCoin(-500);
  record.SXAWRD_savaLsardndData();
  SORVEK_UserData next;
  next.SXAWRD_loadLsardndData();
  EXPECT_EQ(next.SXAWRD_getLsardndCurrentCoin(), 9500);
}

// A member of another type, out of the range in which the game can use it, or a packed map's entry that
// does not read cleanly is refused: the field keeps its value, and the text counts as read in part.
TEST_F(SaveRecord, TakesOnlyMembersOfTheRightTypeAndRange) {
  // 4294967301 is 2^32 + 5 and would wrap to 5 coins; it is capped at INT_MAX instead. 1e30 does
  // not even fit 64 bits and is refused. A level is not capped: 2147483648 is INT_MAX + 1, so
  // level 1 stays. A true counts as 1 in a number, but 0 is not taken for a flag. The scene set is
  // written as 3 although 10 was stored.
  const struct {
    const char* key;
    const char* stored;
    Json::Value expected;
    bool whole;
  } cases[] = {
      {"m_nCurrentCoin", R"("77")", 10000, false},
      {"m_nCurrentCoin", "12.9", 12, true},
      {"m_nCurrentCoin", "4294967301", INT_MAX, true},
      {"m_nCurrentCoin", "1e30", 10000, false},
      {"m_nCurrentCoin", "-5", 10000, false},
      {"m_nFreeCount", "true", 1, true},
      {"m_nFreeCount", "-1", 0, false},
      {"m_nPropsBombCount", "-1", 3, false},
      {"m_nCurrentStage", "-1", 1, false},
      {"m_nActiveStage", "2147483648", 1, false},
      {"m_nActiveStage", "[5]", 1, false},
      {"m_nActiveStage", "0", 1, false},
      {"m_nActiveStage", "-3", 1, false},
      {"m_nActiveStage", "500", 500, true},
      {"m_nCollectStarDestCount", "0", 20, false},
      {"m_nCompleteLevelDestCount", "-5", 5, false},
      {"m_nPlayRewardVedioIndex", "-1", 0, false},
      {"m_nLastGetDailyBounsTime", "18446744073709551615", 0, false},
      {"m_nLastGetDailyBounsTime", "-1", 0, false},
      {"m_nLastGetDailyBounsTime", "9223372036854775807", Json::UInt64{INT64_MAX}, true},
      {"m_fPlayRewardVedioWaitTime", "-1", 0.0, false},
      {"m_fMaxGetTimeRewardCountDown", "0", 900.0, false},
      {"m_fMaxGetTimeRewardCountDown", "7200.5", 900.0, false},
      {"m_fTimeToNight", "1e300", 0.0, false},
      {"m_fTimeToNight", "-5", -5.0, true},
      {"m_bIsPlayMusic", "0", true, false},
      {"m_sSelectLanagerName", "{}", "en", false},
      {"m_sSelectLanagerName", R"("klingon")", "klingon", true},
      {"m_nSelectScene", "10", 3, true},
      {"m_mapHeightStarsCount", R"("1+3;;7;+;2+x+9")", "1+3", false},
      {"m_mapHeightStarsCount", R"("1+3,2+1;3+2")", "3+2", false},
      {"m_mapHeightStarsCount", R"("1+3;;2+1")", "1+3;2+1", false},
      {"m_mapHeightStarsCount", R"("1+3;2+x")", "1+3", false},
      {"m_mapHeightStarsCount", R"("1+3;")", "1+3", false},
      {"m_mapHeightStarsCount", R"("1+3;1+2")", "1+3", false},
      {"m_mapHeightStarsCount", R"("2+4;0+1;-1+2; 3+1;4+01")", "4+1", false},
      {"m_mapHeightStarsCount", R"("")", Json::Value(), true},
      {"m_mapHeightScores", R"("SK_001.tmx+-5;+7;SK_002.tmx;SK_003.tmx+9+1;SK_004.tmx+1e3")", Json::Value(),
       false},
      {"m_mapHeightScores", R"("SK_002.tmx+950;SK_001.tmx+1200")", "SK_001.tmx+1200;SK_002.tmx+950", true},
      {"m_mapNewUnlocks", "5", "1+0", false},
      {"m_mapNewUnlocks", R"("6+2;7+1;x+1")", "1+0;7+1", false},
  };
  // A packed map holds key+value entries between semicolons, and each entry stands or falls alone:
  // in "1+3,2+1;3+2" the comma spoils the first and "3+2" stays. Four stars, levels below 1 and a
  // leading space are refused, and so is a repeated key: "1+3;1+2" keeps 3 stars. An empty entry,
  // even from a last semicolon, already makes the text partly read.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    SORVEK_UserData fresh;
    const std::string text = std::string("{\"") + c.key + "\":" + c.stored + "}";
    EXPECT_EQ(fresh.soundnessOf(text), c.whole ? Soundness::Whole : Soundness::PartlyRead);
    ASSERT_TRUE(fresh.SXAWRD_setLsardndDataWithJson(text));
    // A key that is not written gives a null value here, which is what Json::Value() in the table
    // expects of an empty map.
    EXPECT_EQ(written(fresh)[c.key], c.expected);
  }
}

// Two copies of the record are applied in turn, the older first: the second changes what it holds in a
// form that the game can use, and leaves the rest.
TEST_F(SaveRecord, ASecondTextChangesOnlyWhatItReadsCleanly) {
  ASSERT_TRUE(apply(R"("m_nActiveStage":20,"m_nCurrentCoin":700,"m_nFreeCount":2,)"
                    R"("m_mapHeightStarsCount":"1+3;2+2","m_mapHeightScores":"SK_001.tmx+900")"));
  // Within one text the first entry of a key counts, but between two texts the later one does. The
  // stars are merged entry by entry: level 1 is absent and stays, level 2 drops from 2 to 1, 3+x
  // is refused, and level 4 is new. Copies applied in the wrong order would thus bring back older
  // values.
  ASSERT_TRUE(apply(R"("m_nActiveStage":-3,"m_nCurrentCoin":"5","m_mapHeightStarsCount":"2+1;3+x;4+2")"));
  EXPECT_EQ(record.SXAWRD_getLsardndActiveStage(), 20);
  EXPECT_EQ(record.SXAWRD_getLsardndCurrentCoin(), 700);
  EXPECT_EQ(record.SXAWRD_getLsardndFreeCount(), 2);
  EXPECT_THAT(record.SXAWRD_getLsardndHeightStarsCount(), ElementsAre(Pair(1, 3), Pair(2, 1), Pair(4, 2)));
  EXPECT_THAT(record.SXAWRD_getLsardndHeightScores(), ElementsAre(Pair("SK_001.tmx", 900)));
}

// A player whose level cannot be read goes on after the highest level that their stars or best scores show
// as won, unless the record already holds a higher one.
TEST_F(SaveRecord, FindsTheLevelFromTheProgressWhenItCannotBeRead) {
  // The level is the highest one won plus one, whatever the order: among 1, 12 and 5 it is 12, so
  // 13. Scores show it through the file name, where SK_1234.tmx gives 1235. "SK_01.tmx" lacks the
  // three digits of a level's file name, so it does not count and level 1 stays.
  const struct {
    const char* why;
    std::string members;
    int level;
  } cases[] = {
      {"stars", R"("m_nActiveStage":-3,"m_mapHeightStarsCount":"1+3;12+1;5+2")", 13},
      {"best scores", R"("m_nActiveStage":0,"m_mapHeightScores":"SK_001.tmx+5;SK_1234.tmx+9;x.tmx+1")", 1235},
      {"no level at all", R"("m_mapHeightStarsCount":"7+1")", 8},
      {"a readable level stands", R"("m_nActiveStage":4,"m_mapHeightStarsCount":"7+1")", 4},
      {"nothing won", R"("m_nActiveStage":-3,"m_mapHeightScores":"SK_01.tmx+5")", 1},
  };
  for (const auto& c : cases) {
    SORVEK_UserData fresh;
    ASSERT_TRUE(fresh.SXAWRD_setLsardndDataWithJson("{" + c.members + "}"));
    EXPECT_EQ(fresh.SXAWRD_getLsardndActiveStage(), c.level) << c.why;
  }
  record.SXAWRD_setLsardndActiveStage(30);
  ASSERT_TRUE(apply(R"("m_nActiveStage":-3,"m_mapHeightStarsCount":"12+1")"));
  EXPECT_EQ(record.SXAWRD_getLsardndActiveStage(), 30) << "as another copy gave it";
}

// A later build may store more than this one knows; what it stored is written back as it came, and a text
// of known members alone is written as before (see above).
TEST_F(SaveRecord, WritesBackMembersThatItDoesNotKnow) {
  const std::string later =
      R"({"m_aPets":[{"name":"Mo","m_nLevel":3}],"m_mapDebugHeightScore":"SK_001.tmx+5","m_nActiveStage":7,)"
      R"("m_nSelectScene":9,"zz":null})";
  EXPECT_EQ(record.soundnessOf(later), Soundness::Whole);
  ASSERT_TRUE(record.SXAWRD_setLsardndDataWithJson(later));
  // Unknown members are gathered over several texts: the later "zz" replaces the earlier null, and
  // a new one joins.
  ASSERT_TRUE(apply(R"("zz":"second","m_nFutureCoins":5)"));

  const Json::Value json = written(record);
  EXPECT_EQ(json["m_aPets"], engine::parseJson(R"([{"name":"Mo","m_nLevel":3}])").value());
  EXPECT_EQ(json["zz"], "second");
  EXPECT_EQ(json["m_nFutureCoins"], 5);
  EXPECT_EQ(json["m_nActiveStage"], 7);
  EXPECT_FALSE(json.isMember("m_mapDebugHeightScore")) << "thrown away without the debug switches";
  EXPECT_EQ(json["m_nSelectScene"], 3) << "chosen afresh at each start";
}

TEST_F(SaveRecord, KeepsItsValuesAndSavesNothingAfterADamagedText) {
  // The first text breaks off after a complete coin count. Nothing of it may be taken, or the
  // record would mix old and new values. The second nests so deeply that a reader which descends
  // without a limit could run out of stack.
  for (const std::string& text : {std::string(R"({"m_nCurrentCoin":5,"m_nAct)"), std::string(100'000, '[')}) {
    EXPECT_FALSE(record.SXAWRD_setLsardndDataWithJson(text));
  }
  EXPECT_EQ(record.SXAWRD_getLsardndSelectLanagerName(), "en");
  // An array parses, so the answer is true, but it holds no members and the coins stay.
  EXPECT_TRUE(record.SXAWRD_setLsardndDataWithJson("[5]"));
  EXPECT_EQ(record.SXAWRD_getLsardndCurrentCoin(), 10000);
  EXPECT_EQ(record.SXAWRD_getLsardndLocalVersion(), -1);
}

// The record reads what it can, and the stored text waits under another key for whoever can mend it.
TEST_F(SaveRecord, KeepsAsideAStoredTextThatItCannotReadInWhole) {
  const struct {
    const char* why;
    std::string data;
    int level;
    bool keptAside;
  } cases[] = {
      {"a whole record", R"({"m_nActiveStage":7,"m_nCurrentCoin":2500})", 7, false},
      {"an array", "[7,2500]", 1, true},
      {"a number", "7", 1, true},
      {"a number held as text", R"({"m_nActiveStage":7,"m_nCurrentCoin":"2500"})", 7, true},
      {"a map held as a number", R"({"m_nActiveStage":7,"m_mapHeightStarsCount":5})", 7, true},
      {"a flag held as a number", R"({"m_nActiveStage":7,"m_bIsPlayMusic":0})", 7, true},
      {"a count beyond its range", R"({"m_nActiveStage":7,"m_nFreeCount":4294967296})", 7, true},
      {"the tasks held as a list", R"({"m_nActiveStage":7,"m_cTaskInfo":[]})", 7, true},
      {"the tasks' start held as text and their list as a number",
       R"({"m_nActiveStage":7,"m_cTaskInfo":{"TasksInfo":5,"m_nGeneralTaskLastUpdateTime":"1781092700001"}})",
       7, true},
      // Neither is ever read back, so nothing is lost.
      {"the scene set held as text", R"({"m_nActiveStage":7,"m_nSelectScene":"3"})", 7, false},
      {"score histories held as a number", R"({"m_nActiveStage":7,"m_mapDebugHeightScore":5})", 7, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string folder = engine::files().writableFolder();
    // The settings file, the copies kept aside and the open settings could all outlive a case, so
    // they are cleared before the next one starts.
    ASSERT_TRUE(engine::writeFile(folder + "settings.json", "{}"));
    removeKeptCopies(folder);
    ASSERT_TRUE(openFolders(engine::files().assetFolder(), folder));
    // The record lies in the settings as a JSON text within a JSON text: "data" is a string and
    // not an object.
    Json::Value envelope;
    envelope["data"] = c.data;
    envelope["version"] = 57;
    const std::string stored = engine::writeJson(envelope);
    engine::settings().setText("userdata", stored);

    // The loop does not save after the first start. The second must see that a copy is already
    // kept, so it reports nothing and adds none. Then the record is saved, in a form that reads as
    // whole.
    for (const bool firstStart : {true, false}) {
      SORVEK_UserData loaded;
      loaded.SXAWRD_loadLsardndData();
      EXPECT_EQ(loaded.SXAWRD_getLsardndActiveStage(), c.level);
      EXPECT_EQ(loaded.hasKeptDamagedCopy(), c.keptAside && firstStart) << "the player is told once";
      if (!firstStart) loaded.SXAWRD_savaLsardndData();
    }
    // Opening the folders again makes the check depend on what was stored and not on what is in
    // memory. There must be exactly one copy, equal to the stored text byte for byte.
    ASSERT_TRUE(openFolders(engine::files().assetFolder(), folder));
    EXPECT_EQ(keptCopies(folder, "userdata"), c.keptAside ? std::vector{stored} : std::vector<std::string>());
    SORVEK_UserData next;
    next.SXAWRD_loadLsardndData();
    EXPECT_EQ(next.SXAWRD_getLsardndActiveStage(), c.level);
    EXPECT_FALSE(next.hasKeptDamagedCopy()) << "the saved record is whole";
  }
}

TEST_F(SaveRecord, PicksTheSystemsLanguageUntilOneIsChosen) {
  // Matches the code "de" in lan.txt without regard to case, and the id of that row is what the
  // record keeps. "en", once stored, stands although the system still says DE.
  Vantor::Kesto_CommonInfo::m_sSystemLanague = "DE";
  apply("");
  EXPECT_EQ(record.SXAWRD_getLsardndSelectLanagerName(), "german");
  apply(R"("m_sSelectLanagerName":"en")");
  EXPECT_EQ(record.SXAWRD_getLsardndSelectLanagerName(), "en");
}

TEST_F(SaveRecord, SwitchesToASeasonsThemeOnceInEachSeason) {
  // Stands in for a restart: the record takes its own text again and chooses its theme afresh.
  const auto themeAtNextStart = [this] {
    record.SXAWRD_setLsardndDataWithJson(record.SXAWRD_getLsardndJsonData());
    return record.SXAWRD_getLsardndSelectScene();
  };
  EXPECT_EQ(themeAtNextStart(), 3) << "no network time";
  obtainNetworkTime();
  // The window is open in June, and the first start within it changes the theme; the second goes
  // back to 3, since this season has had its turn. 100 + 265 days lead to the same day a year
  // later, when the season counts anew.
  EXPECT_EQ(themeAtNextStart(), kSummerSet);
  EXPECT_EQ(themeAtNextStart(), 3);
  skipDays(100);
  EXPECT_EQ(themeAtNextStart(), 3);
  skipDays(265);
  EXPECT_EQ(themeAtNextStart(), kSummerSet);
}

TEST_F(SaveRecord, LeavesAThemeThatIsStillLocked) {
  // Set 10 opens at level 6: one level below, the record falls back to set 3.
  for (const auto& [level, theme] : {std::pair{5, 3}, {6, kLevelSixSet}}) {
    record.SXAWRD_setLsardndActiveStage(level);
    record.SXAWRD_setLsardndSelectScene(kLevelSixSet);
    record.SXAWRD_initLsardndSelectSceneInfo();
    EXPECT_EQ(record.SXAWRD_getLsardndSelectScene(), theme);
  }
}

TEST_F(SaveRecord, DailyThingsTurnOverAtMidnightUtc) {
  const std::int64_t midnight = Vantor::Kesto_MyTime(2026, 6, 11).SXAWRD_toLsardndTimestamp();
  // Built before the clock moves, so both times it carries the moment at which the test began, on
  // the day before midnight.
  const std::string streak =
      member("m_nWinningStreakCount", 4) + "," + member("m_nWinningStreakUpdateTime", nowMillis());
  EXPECT_TRUE(record.SXAWRD_getLsardndIsCanGetDailyBonus());
  record.SXAWRD_setLsardndLastGetDailyBounsTime(nowMillis());

  setClock(midnight - 1);
  apply(streak);
  EXPECT_FALSE(record.SXAWRD_getLsardndIsCanGetDailyBonus());
  EXPECT_EQ(record.SXAWRD_getLsardndWinningStreakCount(), 4);

  // At midnight itself the new day has begun, while one millisecond earlier the bonus was still
  // refused and the streak still 4.
  setClock(midnight);
  apply(streak);
  EXPECT_TRUE(record.SXAWRD_getLsardndIsCanGetDailyBonus());
  EXPECT_EQ(record.SXAWRD_getLsardndWinningStreakCount(), 0);
  EXPECT_EQ(record.SXAWRD_getLsardndWinningStreakUpdateTime(), midnight);
}

TEST_F(SaveRecord, ResumesTheTimedRewardFromItsStartTime) {
  EXPECT_EQ(record.SXAWRD_getLsardndGetTimeRewardCountDown(), 900);
  // Starts are in milliseconds, lengths in seconds: a start 100'000 ms ago leaves 7200 - 100 =
  // 7100. 7300 seconds are longer than the whole countdown, which stops at 0 and does not turn
  // negative.
  const std::pair<std::int64_t, float> cases[] = {
      {nowMillis() - 100'000, 7100},
      {nowMillis() - 7'300'000, 0},
      {0, 720},
      // Refused: the countdown goes on from the start that the record held, with the stored length.
      {INT64_MIN, 7200}};
  for (const auto& [start, left] : cases) {
    apply(member("m_fMaxGetTimeRewardCountDown", 7200) + "," + member("m_nGetTimeRewardTime", start));
    EXPECT_EQ(record.SXAWRD_getLsardndGetTimeRewardCountDown(), left) << start;
  }
}

TEST_F(SaveRecord, LadderWaitsAfterEveryThirdVideoAndStartsOverEachDay) {
  record.SXAWRD_updateLsardndPlayRewardVedio();
  std::vector<float> waits;
  for (int video = 1; video <= 6; ++video) {
    record.SXAWRD_addLsardndPlayRewardVedioIndex(1);
    waits.push_back(record.SXAWRD_getLsardndPlayRewardVedioWaitTime());
  }
  // A wait of 900 seconds starts when the index reaches 3 and again at 6.
  EXPECT_THAT(waits, ElementsAre(0, 0, 900, 0, 0, 900));

  // Whole seconds are taken off: 900 - 100 = 800, not 799.1.
  skipClock(100.9);
  record.SXAWRD_updateLsardndPlayRewardVedio();
  EXPECT_EQ(record.SXAWRD_getLsardndPlayRewardVedioWaitTime(), 800);

  // The new day drops both the index and the 800 seconds that were left.
  skipDays(1);
  record.SXAWRD_updateLsardndPlayRewardVedio();
  EXPECT_EQ(record.SXAWRD_getLsardndPlayRewardVedioIndex(), 0);
  EXPECT_EQ(record.SXAWRD_getLsardndPlayRewardVedioWaitTime(), 0);
}

TEST_F(SaveRecord, EachTimerAnnouncesItsEndOnce) {
  // Declared before the listener, whose callbacks refer to it, so that it is destroyed after them.
  std::vector<std::string> heard;
  Vantor::Kesto_EventDelegate listener;
  for (const char* name : {"MessageUpFreeButton", "MessageUpGetRimeReward"}) {
    listener.SXAWRD_addLsardndEventListener(name,
                                            [&heard, name](Vantor::Kesto_Event*) { heard.push_back(name); });
  }
  record.SXAWRD_addLsardndPlayRewardVedioIndex(3);
  record.SXAWRD_resetLsardndGetTimeReward();

  // The video wait of 900 seconds ends with the second step, 899 + 1. The three steps make 7199
  // seconds, and the timed reward is still running; it ends in the next 50. The last 50 must bring
  // no further event.
  for (const float seconds : {899.0f, 1.0f, 6299.0f}) record.SXAWRD_updateLsardndWithRealTime(seconds);
  EXPECT_THAT(heard, ElementsAre("MessageUpFreeButton"));
  for (const float seconds : {50.0f, 50.0f}) record.SXAWRD_updateLsardndWithRealTime(seconds);
  EXPECT_THAT(heard, ElementsAre("MessageUpFreeButton", "MessageUpGetRimeReward"));
  EXPECT_EQ(record.SXAWRD_getLsardndGetTimeRewardCountDown(), 0);
}

TEST_F(SaveRecord, CountersStopAtZeroAndAtTheLargestInt) {
  // 10000 + INT_MAX would overflow, and 3 + INT_MIN would be negative; adding stops at the ends of
  // the range instead.
  record.SXAWRD_addLsardndCurrentCoin(INT_MAX);
  EXPECT_EQ(record.SXAWRD_getLsardndCurrentCoin(), INT_MAX);
  record.SXAWRD_addLsardndPropsBombCount(INT_MIN);
  EXPECT_EQ(record.SXAWRD_getLsardndPropsBombCount(), 0);
}

TEST_F(SaveRecord, OnlyANewBestChangesScoreAndStars) {
  // Just the first 1 and the first 2 are new bests. The total takes each of them in full, 1 + 2 =
  // 3, while the level itself keeps 2. A result of 0 stars leaves no entry for level 6.
  for (const int stars : {1, 2, 2, 1}) record.SXAWRD_addLsardndCollectStarCount(5, stars);
  record.SXAWRD_addLsardndCollectStarCount(6, 0);
  for (const int score : {900, 400}) record.SXAWRD_addLsardndHeightScore("a.tmx", score);

  EXPECT_EQ(record.SXAWRD_getLsardndCollectStarCount(), 1 + 2);
  EXPECT_THAT(record.SXAWRD_getLsardndHeightStarsCount(), ElementsAre(Pair(5, 2)));
  EXPECT_THAT(record.SXAWRD_getLsardndHeightScores(), ElementsAre(Pair("a.tmx", 900)));
  EXPECT_THAT(record.SXAWRD_getLsardndDebugHeightScores(), testing::IsEmpty());
}

}  // namespace
