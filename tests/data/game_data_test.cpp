/*
 * Checks what gameData() makes of its tables: scene sets, language files, task descriptions and
 * text styles. The first tests use small tables that DataTest writes and loads in its constructor,
 * so a file that a test adds must be written before the call that reads it. The last test runs on
 * the game's own assets instead. Network time is absent until obtainNetworkTime().
 */
#include <set>

#include "data/data_test.h"
#include "data/task_manager.h"
#include "engine/io/files.h"

using engine::Color;
using testing::ElementsAre;
using testing::Key;
using Vantor::Kesto_MyTime;

namespace {

using GameData = DataTest;

// The year 2000 just fills the date: the cases ask about 2026, and month and day decide. With an
// unlock level of 20, a question for level 1 depends on the window alone.
SORVEK_SceneSetInfo seasonal(int firstMonth, int firstDay, int lastMonth, int lastDay) {
  SORVEK_SceneSetInfo set;
  set.m_nUnlockLv = 20;
  set.m_bIsHaveUnlockTime = true;
  set.m_cUnlockBegin = Kesto_MyTime(2000, firstMonth, firstDay);
  set.m_cUnlockEnd = Kesto_MyTime(2000, lastMonth, lastDay);
  return set;
}

TEST_F(GameData, LoadsSceneSetsInOrderOfIdAndReportsOnce) {
  std::vector<int> reports;
  gameData().SXAWRD_initWithLsardndAsyn([&](bool ok) { reports.push_back(ok); },
                                        [&](int percent) { reports.push_back(percent); });
  // Both callbacks have run when the call returns, first the progress and then the result, whose
  // true is stored as 1.
  EXPECT_THAT(reports, ElementsAre(100, 1));
  EXPECT_THAT(gameData().SXAWRD_getLsardndSceneSetInfos(), ElementsAre(Key(3), Key(4), Key(10)));

  const SORVEK_SceneSetInfo& ten = gameData().SXAWRD_getLsardndSceneSetInfo(kLevelSixSet);
  EXPECT_EQ(ten.m_sRes, "scene_ten");
  EXPECT_EQ(ten.m_nGameMusic, 7);
  EXPECT_FALSE(ten.m_bIsHaveUnlockTime) << "it has only a first day";
  // An unknown id gives a set that level 1 already opens, not an error.
  EXPECT_TRUE(gameData().SXAWRD_getLsardndSceneSetInfo(99).SXAWRD_getLsardndIsUnlockWithLevel(1));
}

// A high enough level opens a set outside its window too; the window counts only once network time
// is there. It may run over the end of the year. Month and day are compared together: 1 April lies
// between 20 March and 2 May although 1 is less than 20.
TEST_F(GameData, SceneSetOpensByLevelOrWithinItsWindow) {
  const SORVEK_SceneSetInfo winter = seasonal(12, 20, 1, 5);
  EXPECT_FALSE(winter.SXAWRD_getLsardndIsUnlock(19, {2026, 12, 24})) << "no network time";
  EXPECT_TRUE(winter.SXAWRD_getLsardndIsUnlock(20, {2026, 7, 1}));

  obtainNetworkTime();
  const struct {
    SORVEK_SceneSetInfo set;
    int month, day;
    bool open;
  } cases[] = {
      {winter, 12, 19, false},
      {winter, 12, 20, true},
      {winter, 1, 5, true},
      {winter, 1, 6, false},
      {seasonal(3, 20, 5, 2), 4, 1, true},
      {seasonal(3, 20, 5, 2), 5, 3, false},
      {seasonal(7, 20, 7, 10), 2, 15, true},
      {seasonal(7, 20, 7, 10), 7, 15, false},
      {seasonal(7, 1, 7, 1), 7, 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.set.SXAWRD_getLsardndIsUnlock(1, {2026, c.month, c.day}), c.open) << c.month << "." << c.day;
  }
}

// A new file is taken as a whole or not at all: after a missing, cut, list-shaped or too deeply
// nested one, text, font and height are still those of lan_de.txt.
TEST_F(GameData, KeepsItsLanguageWhenTheNewFileIsUnusable) {
  writeAsset("lan_de.txt",
             R"({"font_name": "a.ttf", "slim_font_name": "b.ttf", "play": "Los", "revise_height": 4})");
  writeAsset("cut.txt", R"({"play": "Jou)");
  writeAsset("list.txt", "[1]");
  writeAsset("deep.txt", std::string(100'000, '['));
  gameData().loadLanguage("german");
  for (const char* file : {"missing.txt", "cut.txt", "list.txt", "deep.txt"}) {
    gameData().SXAWRD_setLsardndLanguage(file);
    EXPECT_EQ(gameData().text("play"), "Los") << file;
    EXPECT_EQ(gameData().SXAWRD_getLsardndSlimFontName(), "b.ttf") << file;
    EXPECT_EQ(gameData().reviseHeight(), 4) << file;
  }

  // A readable file replaces the old language entirely. Members of the wrong type become empty,
  // 1e99 does not fit an int and gives 0, and the absent slim font does not keep "b.ttf". The
  // unknown "klingon" leads to the English file.
  writeAsset("lan_en.txt", R"({"font_name": {}, "play": "Play", "next": [], "revise_height": 1e99})");
  gameData().loadLanguage("klingon");
  EXPECT_EQ(gameData().text("play"), "Play");
  EXPECT_EQ(gameData().text("next"), "");
  EXPECT_EQ(gameData().SXAWRD_getLsardndFontName(), "");
  EXPECT_EQ(gameData().SXAWRD_getLsardndSlimFontName(), "");
  EXPECT_EQ(gameData().reviseHeight(), 0);
}

TEST_F(GameData, LooksForTaskDescriptionsOnceAndInNoOtherFolder) {
  EXPECT_EQ(gameData().SXAWRD_getLsardndConfigTaskDes("de"), nullptr);
  for (const char* file : {"taskdes_de.txt", "taskdes_en.txt", "taskdes_x/y.txt"})
    writeAsset(file, "id\tdes\n");

  // The first question for "de" found no file, and that answer is kept, so writing the file later
  // changes nothing. "en" is asked for the first time here.
  EXPECT_EQ(gameData().SXAWRD_getLsardndConfigTaskDes("de"), nullptr);
  EXPECT_NE(gameData().SXAWRD_getLsardndConfigTaskDes("en"), nullptr);
  EXPECT_EQ(gameData().SXAWRD_getLsardndConfigTaskDes("x/y"), nullptr);
}

TEST_F(GameData, ReadsTextStylesAfreshAndOverwritesThemIdById) {
  const std::string header = "id\tFontColor\tShadowColor\tShadowOff\tShadowSize\tOutlineColor\tOutlineSize\n";
  const auto style = [](const char* id) { return gameData().SXAWRD_getLsardndTextInfo(id); };
  writeAsset("TextInfo.txt",
             header + "full\tFF000080\t00FF00\t1,-3,0\t5\t0000FF\t4\n" + "pair\t\t00FF00\t1,-3\n");
  gameData().SXAWRD_initLsardndTextInfoConfig();

  const SORVEK_TextInfo full = style("full");
  // The last two digits are the alpha, 0x80 = 128; without them it is 255.
  EXPECT_EQ(full.m_cFontColor, (Color{255, 0, 0, 128}));
  EXPECT_EQ(full.m_cShadowColor, (Color{0, 255, 0, 255}));
  EXPECT_EQ(full.m_cOutlineColor, (Color{0, 0, 255, 255}));
  EXPECT_THAT(full.m_cShadowOffset.toVec(), IsAt({1, -3}));
  EXPECT_EQ(std::tuple(full.m_bIsShadow, full.m_nShadowSize, full.m_bIsOutline, full.m_nOutlineSize),
            std::tuple(true, 5, true, 4));
  EXPECT_THAT(style("pair").m_cShadowOffset.toVec(), IsAt({2, -2}));
  EXPECT_EQ(style("pair").m_cFontColor, engine::kBlack);

  writeAsset("TextInfo.txt", header + "full\tFFFFFF\t\t\t9\n");
  gameData().SXAWRD_initLsardndTextInfoConfig();
  // A shadow needs its colour: without one the size 9 is not used and the style has 1. "pair" is
  // missing from the second file and keeps its first style.
  EXPECT_FALSE(style("full").m_bIsShadow || style("full").m_bIsOutline);
  EXPECT_EQ(style("full").m_nShadowSize, 1);
  EXPECT_TRUE(style("pair").m_bIsShadow);
}

using ShippedTables = EngineTest;

TEST_F(ShippedTables, DescribeEveryTaskInEveryLanguageAndHaveEveryThemesPictures) {
  useGameAssets();
  gameData().SXAWRD_initLsardndConfigs();
  dailyTasks().SXAWRD_initLsardnd();

  std::set<std::string> taskNames;
  // The getter answers null behind the last task, which ends the loop; the set folds tasks that
  // share a name.
  for (unsigned i = 0; const SORVEK_TaskInfo* task = dailyTasks().SXAWRD_getLsardndTaskInfo(i); ++i) {
    taskNames.insert(task->SXAWRD_getLsardndTaskConfigInfo().SXAWRD_getLsardndTaskName());
  }
  EXPECT_THAT(taskNames, ElementsAre("1", "2", "3", "5", "6"));

  const auto& languages = gameData().SXAWRD_getLsardndLanguageConfig()->SXAWRD_getLsardndAllTables();
  EXPECT_THAT(languages, ElementsAre(Key("de"), Key("en"), Key("es"), Key("zh")));
  for (const auto& [id, row] : languages) {
    for (const std::string& name : taskNames) {
      EXPECT_TRUE(gameData().SXAWRD_getLsardndConfigTaskDes(id)->SXAWRD_isLsardndHaveTable(name))
          << id << name;
    }
  }

  EXPECT_THAT(gameData().SXAWRD_getLsardndSceneSetInfos(),
              testing::Contains(Key(SORVEK_SceneSetInfo::kDefaultId)));
  for (const auto& [id, set] : gameData().SXAWRD_getLsardndSceneSetInfos()) {
    EXPECT_TRUE(engine::files().exists(set.m_sRes + "/level_bg.jpg")) << set.m_sRes;
  }
}

}  // namespace
