#include "screens/play/ready_dialog.h"

#include "data/level_state.h"
#include "data/save_record.h"
#include "play/game_play.h"
#include "playtest/driver/board_state.h"
#include "screens/journey.h"
#include "screens/play/booster.h"
#include "screens/play/props_help_dialog.h"
#include "screens/play/quit_dialog.h"
#include "screens/play/settings_dialog.h"
#include "support/text_map.h"

namespace {

const screens::Booster& bomb = screens::kBoosters[0];
const screens::Booster& animal = screens::kBoosters[1];

class Ready : public Journey {
 public:
  void openFor(int level) {
    useMap(level, "A1 A1 . A2 A2 / A1 A1 . A2 A2 / A3 A3 . A4 A4 / A3 A3 . A4 A4");
    saveRecord().SXAWRD_setLsardndActiveStage(level);
    reopen();
  }

  void reopen() {
    awaitHub();
    click("Button_Start");
    await<SORVEK_UIGameReady>();
  }

  int bombsOnBoard() {
    const playtest::BoardState state(*board());
    return std::count_if(state.tiles.begin(), state.tiles.end(),
                         [](auto& tile) { return tile.card == Card::Bomb; });
  }
};

TEST_F(Ready, ALevelWhoseMapCannotBeBuiltIsToldOfAndCostsNothing) {
  const std::string whole = MapFile({{"A1 A1"}}).text();
  const auto renamed = [&](const char* name) {
    std::string text = whole;
    return text.replace(text.find("'Layer1'"), 8, name);
  };
  const std::string rowZero =
      "<map><tileset firstgid='1'><tile id='0'><properties>"
      "<property name='CardValue' value='A1'/></properties></tile></tileset>"
      "<layer name='Layer1' width='2' height='2'><data encoding='csv'>1,1,0,0</data>"
      "</layer></map>";
  const std::string layer =
      R"(<layer name="Layer1" width="2" height="2"><data encoding="csv">0,0,0,%s</data></layer>)";
  const auto map = [&](const char* cell) {
    return "<map width=\"2\" height=\"2\">" +
           Vantor::Kesto_StringTools::SXAWRD_formatLsardnd(layer.c_str(), cell) + "</map>";
  };
  const struct {
    const char* why;
    std::string map;
  } cases[] = {
      {"an empty file", ""},
      {"a file cut short", whole.substr(0, whole.size() / 2)},
      {"a tile number without a code", map("7")},
      {"no tile at all", map("0")},
      {"codes that make no tile", MapFile({{"X1 A77"}}).text()},
      {"a tile layer without its number", renamed("'Layer'")},
      {"a tile layer beyond the grid", renamed("'Layer9'")},
      {"tiles only in the row that holds no anchor", rowZero},
  };
  saveRecord().SXAWRD_addLsardndFreeCount(1);
  const auto stocks = [] {
    const SORVEK_UserData& record = saveRecord();
    return std::vector<int>{record.SXAWRD_getLsardndCurrentCoin(), record.SXAWRD_getLsardndFreeCount(),
                            record.SXAWRD_getLsardndInsterBombCount(),
                            record.SXAWRD_getLsardndInsterAnimalCount(),
                            record.SXAWRD_getLsardndInsterLightUpCount()};
  };
  const std::vector<int> before = stocks();
  for (const auto& c : cases) {
    replaceLevel(1, c.map);
    awaitHub();
    click("Button_Start");
    awaitHub();
    EXPECT_EQ(messageBoxes().size(), expectedMessages.size() + 1) << c.why;
    expectedMessages.push_back(
        "Level 1 cannot be played: its file is damaged. Please install the game again.");
    EXPECT_EQ(stocks(), before) << c.why;
  }
  expectedMissing = {"SK_001.tmx"};
}

TEST_F(Ready, FreePlayIsSpentBeforeCoinsAndOnlyOnceForADoubleTap) {
  saveRecord().SXAWRD_addLsardndFreeCount(2);
  openFor(1);
  EXPECT_FALSE(find("Panel_Info_NoHaveLife"));
  click("Button_Retry");
  click("Button_Retry");
  EXPECT_EQ(textOf("Panel_Ani_Free/Label_Count"), "-1");
  awaitBoard();
  EXPECT_EQ(saved("m_nFreeCount"), 1);
  EXPECT_EQ(savedCoins(), 10000);
}

TEST_F(Ready, NothingIsTakenWhenCoinsAreShort) {
  setCoins(1999);
  animal.addStock(-3);
  openFor(1);
  click("Button_PropBgLeft");
  for (const char* button : {"Button_PropBgMid", "Button_Retry"}) {
    click(button);
    EXPECT_TRUE(showsNotEnoughCoins()) << button;
    advance(2);
    EXPECT_FALSE(showsNotEnoughCoins());
  }
  EXPECT_TRUE(dialog<SORVEK_UIGameReady>());
  EXPECT_FALSE(animal.isOn());
  EXPECT_EQ(bomb.stock(), 3);
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndCurrentCoin(), 1999);
}

TEST_F(Ready, BoosterIsBoughtWhenSwitchedOnAndUsedUpByTheStart) {
  bomb.addStock(-3);
  openFor(1);
  for (int tap = 0; tap < 3; ++tap) click("Button_PropBgLeft");
  EXPECT_EQ(savedCoins(), 5000);
  EXPECT_EQ(saved("m_nInsterBombCount"), 1);

  click("Button_Retry");
  awaitBoard();
  EXPECT_EQ(savedCoins(), 3000);
  EXPECT_EQ(saved("m_nInsterBombCount"), 0);
  EXPECT_EQ(saved("m_nInsterAnimalCount"), 3);
  EXPECT_EQ(bombsOnBoard(), 4);
}

TEST_F(Ready, CloseSwitchesBoostersOffButHelpAndTheBackKeyDoNot) {
  openFor(1);
  click("Button_PropBgMid");
  click("Button_Help");
  await<SORVEK_UIShowProps>();
  pressBack();
  await<SORVEK_UIGameReady>();
  pressBack();
  reopen();
  EXPECT_TRUE(animal.isOn());

  click("Button_Close");
  awaitHub();
  EXPECT_FALSE(animal.isOn());
  EXPECT_EQ(animal.stock(), 3);
}

TEST_F(Ready, TutorialLeadsThroughBombAndPlayForNothingAndOnlyOnce) {
  openFor(5);
  for (const char* barred : {"Button_PropBgMid", "Button_Retry", "Button_Close"}) click(barred);
  pressBack();
  advance(2);
  ASSERT_TRUE(dialog<SORVEK_UIGameReady>());
  EXPECT_FALSE(animal.isOn());

  click("Button_PropBgLeft");
  advance(0.5f);
  click("Button_Retry");
  awaitBoard();
  EXPECT_EQ(bombsOnBoard(), 4);

  pressBack();
  await<SORVEK_UIGameSetting2>();
  click("Button_Quit");
  await<SORVEK_UIGamePause>();
  click("Button_Yes");
  EXPECT_EQ(saved("m_bIsFirstInsterCard"), false);
  EXPECT_EQ(saved("m_nInsterBombCount"), 3);
  EXPECT_EQ(savedCoins(), 10000);

  startLevel();
  EXPECT_EQ(bombsOnBoard(), 0);
  EXPECT_EQ(savedCoins(), 8000);
}

TEST_F(Ready, TutorialWaitsForLevelFive) {
  openFor(4);
  click("Button_Close");
  awaitHub();
  EXPECT_TRUE(saveRecord().SXAWRD_getLsardndIsFirstInsterCard());
}

}  // namespace
