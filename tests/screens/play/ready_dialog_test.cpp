/*
 * Checks what a start costs, what the boosters change about it, and that a start which yields no
 * board takes nothing. The fixture swaps level maps and layouts, opens the dialog through the hub
 * as a player would, and compares the save record on disk before and after. The damage tests
 * collect one expected message for each refused start. The later tests follow free plays, coins,
 * boosters and the tutorial of level 5; they set coins and stocks before opening the dialog, so
 * that it opens with them.
 */
#include "screens/play/ready_dialog.h"

#include "data/level_state.h"
#include "data/save_record.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "play/game_play.h"
#include "playtest/driver/board_state.h"
#include "screens/journey.h"
#include "screens/play/booster.h"
#include "screens/play/props_help_dialog.h"
#include "screens/play/quit_dialog.h"
#include "screens/play/settings_dialog.h"
#include "support/text_map.h"

namespace {

// Rows of the game's own table, used here for stock and switch state. Row 0 goes with
// Button_PropBgLeft, row 1 with Button_PropBgMid.
const screens::Booster& bomb = screens::kBoosters[0];
const screens::Booster& animal = screens::kBoosters[1];

constexpr char kDisplay[] = "UIGamePlay.csb";
constexpr char kDamagedLevel[] =
    "Level 1 cannot be played: its file is damaged. Please install the game again.";
constexpr char kDamagedFiles[] = "The game's files are damaged. Please install it again.";

class Ready : public Journey {
 public:
  // As a player would: the start button, then the play button if the ready dialog opens.
  void tryToStart() {
    awaitHub();
    click("Button_Start");
    advance(1);
    // With a damaged level the dialog may not open, and then there is no play button to click.
    if (!dialog<SORVEK_UIGameReady>()) return;
    click("Button_Retry");
    advance(4);
  }

  // What a start takes and what a win gives, as the save record on disk holds them.
  static std::map<std::string, int> stakes() {
    // Reading from disk and not from memory means that a value counts once it has been saved. Two
    // results can be compared as a whole.
    const Json::Value record = savedOnDisk();
    std::map<std::string, int> values;
    for (const char* key : {"m_nCurrentCoin", "m_nFreeCount", "m_nInsterBombCount", "m_nInsterAnimalCount",
                            "m_nInsterLightUpCount", "m_nActiveStage", "m_nCollectStarCount"})
      values[key] = record[key].asInt();
    return values;
  }

  // Lays out 16 tiles, four each of A1 to A4, and makes the level the active one before the hub's
  // start button is pressed.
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

// Every way that a level's map or the display's layout can yield no board to play. The row's file stands in
// the game's place until the next row.
TEST_F(Ready, ALevelThatYieldsNoBoardIsToldOfOnceAndCostsAndWinsNothing) {
  const std::string display = engine::files().read(kDisplay).value_or("");
  // Replaces the first match. A text that is not found fails the test, as the row would otherwise
  // run with an undamaged layout.
  const auto edited = [&display](const std::string& from, const std::string& to) {
    std::string text = display;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const std::string good = MapFile({{"A1 A1"}}).text();
  const auto renamed = [&good](const char* name) {
    std::string text = good;
    return text.replace(text.find("'Layer1'"), 8, name);
  };
  const std::string rowZero =
      "<map><tileset firstgid='1'><tile id='0'><properties>"
      "<property name='CardValue' value='A1'/></properties></tile></tileset>"
      "<layer name='Layer1' width='2' height='2'><data encoding='csv'>1,1,0,0</data>"
      "</layer></map>";
  // The %s is the fourth cell of a 2 by 2 layer. The map around it has no tileset, so 7 leads to
  // no code, and 0 is an empty cell.
  const std::string layer =
      R"(<layer name="Layer1" width="2" height="2"><data encoding="csv">0,0,0,%s</data></layer>)";
  const auto oneCell = [&layer](const char* cell) {
    return "<map width=\"2\" height=\"2\">" +
           Vantor::Kesto_StringTools::SXAWRD_formatLsardnd(layer.c_str(), cell) + "</map>";
  };
  const struct {
    const char* why;
    std::string map;
    std::string display;
    const char* message;
  } cases[] = {
      {"an empty map", "", display, kDamagedLevel},
      {"a map cut short", good.substr(0, good.size() / 2), display, kDamagedLevel},
      {"a tile number without a code", oneCell("7"), display, kDamagedLevel},
      {"no tile at all", oneCell("0"), display, kDamagedLevel},
      {"codes that make no tile", MapFile({{"X1 A77"}}).text(), display, kDamagedLevel},
      {"a tile layer without its number", renamed("'Layer'"), display, kDamagedLevel},
      {"a tile layer beyond the grid", renamed("'Layer9'"), display, kDamagedLevel},
      {"tiles only in the row that holds no anchor", rowZero, display, kDamagedLevel},
      // A trunk is six columns wide and four rows high, a bowling pin two layers deep.
      {"a tile that runs off the right edge", MapFile({{". / . . . . . . . A47"}}).text(), display,
       kDamagedLevel},
      {"a tile that runs off the top edge", MapFile({{"A47"}}).text(), display, kDamagedLevel},
      {"a tile that runs above the top layer", MapFile({{"", "", "", "", "", "", ". / A48"}}).text(), display,
       kDamagedLevel},
      {"a display cut short", good, display.substr(0, display.size() / 2), kDamagedFiles},
      {"a display without a widget", good, edited(R"("name": "Label_Score")", R"("name": "Label_Gone")"),
       kDamagedFiles},
      {"a display widget of another kind", good,
       edited(R"({"type": "text", "name": "Label_Coin")", R"({"name": "Label_Coin")"), kDamagedFiles},
  };
  // One free play is put on disk so that the comparison would also show a free start that was used
  // up.
  saveRecord().SXAWRD_addLsardndFreeCount(1);
  saveRecord().SXAWRD_savaLsardndData();
  const auto before = stakes();
  for (const auto& c : cases) {
    replaceLevel(1, c.map);
    replaceResource(kDisplay, c.display);
    tryToStart();
    EXPECT_EQ(board(), nullptr) << c.why;
    // A row must add exactly one message, so the count is compared before the row's own message is
    // appended: for the first row, none expected so far and one shown.
    EXPECT_EQ(messageBoxes().size(), expectedMessages.size() + 1) << c.why;
    expectedMessages.push_back(c.message);
    EXPECT_EQ(stakes(), before) << c.why;
  }
  expectedMissing = {"SK_001.tmx", "UIGamePlay.csb", "UIGamePlay.csb: Label_Score",
                     "UIGamePlay.csb: Label_Coin"};
}

// The board's display is built as the check, so no name is left out of it: with any one widget of its
// layout renamed, the start is refused.
TEST_F(Ready, ADisplayWithAnyOfItsWidgetsRenamedSellsNoStart) {
  useMap(1, "A1 A1 / A2 A2");
  const std::string display = engine::files().read(kDisplay).value_or("");
  const std::string name = R"("name": ")";
  const auto before = stakes();
  int widgets = 0;
  for (std::size_t at = display.find(name); at != std::string::npos; at = display.find(name, at + 1)) {
    // Each round starts from the untouched text, so a single name is changed at a time:
    // Label_Score becomes Gone_Label_Score.
    std::string text = display;
    replaceResource(kDisplay, text.insert(at + name.size(), "Gone_"));
    const std::string widget =
        display.substr(at + name.size(), display.find('"', at + name.size()) - at - name.size());
    tryToStart();
    EXPECT_EQ(board(), nullptr) << widget;
    EXPECT_EQ(messageBoxes().size(), expectedMessages.size() + 1) << widget;
    expectedMessages.push_back(kDamagedFiles);
    EXPECT_EQ(stakes(), before) << widget;
    ++widgets;
  }
  // Fails if the search found few names or none, in which case the loop would have proved nothing.
  EXPECT_GT(widgets, 40);
  expectedMissing = engine::missingResources();
}

// Each opening of the dialog builds a board; only the one that is played tells the map's mistakes.
TEST_F(Ready, AMapsMistakesAreToldOnceAsItsBoardIsPlayed) {
  replaceLevel(1, MapFile({{"A1 A1 A77"}}).text());
  reopen();
  click("Button_Close");
  reopen();
  // The dialog has been opened twice by now without a message. The unknown code A77 is told after
  // Button_Retry.
  EXPECT_TRUE(messageBoxes().empty());
  click("Button_Retry");
  awaitBoard();
  expectedMessages = {"Layer 0 index[4,1] is null, id=A77"};
}

TEST_F(Ready, FreePlayIsSpentBeforeCoinsAndOnlyOnceForADoubleTap) {
  saveRecord().SXAWRD_addLsardndFreeCount(2);
  openFor(1);
  EXPECT_FALSE(find("Panel_Info_NoHaveLife"));
  click("Button_Retry");
  // The second tap comes before the board is up and must not take another: 2 free plays become 1,
  // and the coins stay at 10000.
  click("Button_Retry");
  EXPECT_EQ(textOf("Panel_Ani_Free/Label_Count"), "-1");
  awaitBoard();
  EXPECT_EQ(saved("m_nFreeCount"), 1);
  EXPECT_EQ(savedCoins(), 10000);
}

TEST_F(Ready, NothingIsTakenWhenCoinsAreShort) {
  // One coin below the price of a start. With its stock at 0 the animal booster has to be bought
  // and is refused too, while the bomb is switched on from stock without lowering its 3.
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
  // On, off, on: the first tap buys one for 5,000 and the others are free, leaving 5000 coins and
  // a stock of 1. The start then takes 2,000 and the stocked bomb.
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
  // During the tutorial these clicks and the back key must do nothing; the bomb has to be chosen
  // first, and then play.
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
  // The tutorial would bar this button, so getting back to the hub shows that it did not run at
  // level 4.
  click("Button_Close");
  awaitHub();
  EXPECT_TRUE(saveRecord().SXAWRD_getLsardndIsFirstInsterCard());
}

}  // namespace
