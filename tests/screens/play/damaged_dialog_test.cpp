// A dialog whose layout file is damaged: the player is told once, and the game goes on without it.

#include <functional>
#include <ostream>
#include <string>

#include "screens/journey.h"
#include "screens/play/level_end_dialog.h"
#include "screens/play/no_moves_dialog.h"
#include "screens/play/ready_dialog.h"
#include "screens/play/win_dialog.h"

namespace {

constexpr char kDamagedFiles[] = "The game's files are damaged. Please install it again.";
// A new player has 10,000 coins, and a start takes 2,000.
constexpr int kCoinsAtStart = 8000;
// Rows of "task.txt".
constexpr int kPlayTask = 1;
constexpr int kWinTask = 2;

struct Expected {
  int coins;
  int activeStage;
  int stars;
  int played;
  int won;
};

class DamagedDialog;

struct Case {
  const char* layout;
  // Plays up to where the dialog would open, and on until the game has gone on without it.
  std::function<void(DamagedDialog&)> play;
  // What the settling wrote, for the dialogs that settle a level.
  std::function<void(const Json::Value& record)> check;
  // Damaged as well, for two dialogs that fail one after the other.
  const char* alsoDamaged = nullptr;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.layout; }

class DamagedDialog : public Journey, public testing::WithParamInterface<Case> {
 public:
  DamagedDialog() {
    const std::string layout = GetParam().layout;
    replaceResource(layout, "{");
    expectedMissing = {layout};
    if (const char* also = GetParam().alsoDamaged) {
      replaceResource(also, "{");
      expectedMissing.push_back(also);
    }
    expectedMessages = {kDamagedFiles};
  }

  // Two moves in a row pay 2 and 3 coins and 300 points, which is two stars.
  void win() {
    useMap(1, "A1 A1 / A2 A2");
    startLevel();
    makeMove();
    makeMove();
  }
  // After its one move, which pays 2 coins, the two free tiles differ.
  void getStuck() {
    useMap(1, "A1 A1 / A2 A3 A2 A3");
    startLevel();
    makeMove();
  }
};

std::function<void(const Json::Value&)> expect(Expected e) {
  return [e](const Json::Value& record) {
    EXPECT_EQ(record["m_nCurrentCoin"], e.coins);
    EXPECT_EQ(record["m_nActiveStage"], e.activeStage);
    EXPECT_EQ(record["m_nCollectStarCount"], e.stars);
    EXPECT_EQ(record["m_cTaskInfo"]["TasksInfo"][kPlayTask]["m_nNowCompleteCount"], e.played);
    EXPECT_EQ(record["m_cTaskInfo"]["TasksInfo"][kWinTask]["m_nNowCompleteCount"], e.won);
  };
}

const Case cases[] = {
    {"UIGameWin.csb",
     [](DamagedDialog& game) {
       game.win();
       game.awaitHub();
     },
     expect({kCoinsAtStart + 5 + 1400 + 700, 2, 2, 1, 1})},
    {"UIGameEnd.csb",
     [](DamagedDialog& game) {
       game.getStuck();
       game.await<SORVEK_UIGameOver>();
       game.click("Button_Close");
       game.awaitHub();
     },
     expect({kCoinsAtStart + 2, 1, 0, 1, 0})},
    {"UIGameOver.csb",
     [](DamagedDialog& game) {
       game.getStuck();
       game.await<SORVEK_UIGameEnd>();
       game.pressBack();
       game.awaitHub();
     },
     expect({kCoinsAtStart + 2, 1, 0, 1, 0})},
    // The no-moves dialog fails, and so does the level-end dialog that stands in for it.
    {"UIGameOver.csb",
     [](DamagedDialog& game) {
       game.getStuck();
       game.awaitHub();
     },
     expect({kCoinsAtStart + 2, 1, 0, 1, 0}), "UIGameEnd.csb"},
    {"UIGameReady.csb",
     [](DamagedDialog& game) {
       game.awaitHub();
       game.click("Button_Start");
       game.awaitHub();
     },
     nullptr},
    {"UISetting1.csb",
     [](DamagedDialog& game) {
       game.awaitHub();
       game.click("Button_Seting");
       game.awaitHub();
     },
     nullptr},
    {"UISetting2.csb",
     [](DamagedDialog& game) {
       game.useMap(1, "A1 A1 / A2 A2");
       game.startLevel();
       game.click("Button_Seting");
       game.awaitBoard();
       game.makeMove();
       game.makeMove();
       game.await<SORVEK_UIGameWin>();
     },
     nullptr},
};

TEST_P(DamagedDialog, TellsOnceAndTheGameGoesOn) {
  GetParam().play(*this);
  if (GetParam().check) GetParam().check(Journey::savedOnDisk());
}

INSTANTIATE_TEST_SUITE_P(Layouts, DamagedDialog, testing::ValuesIn(cases), [](const auto& info) {
  const auto stem = [](const std::string& file) { return file.substr(0, file.find('.')); };
  std::string name = stem(info.param.layout);
  if (info.param.alsoDamaged) name += "And" + stem(info.param.alsoDamaged);
  return name;
});

class DamagedDisplay : public Journey {};

// The ready dialog builds the board, display and all, as it opens, and the start shows that very board: a
// display file spoiled after that is not read again, and the display shows the coins that the start left.
TEST_F(DamagedDisplay, SpoiledAfterTheReadyDialogOpenedIsNotReadAgain) {
  useMap(1, "A1 A1 / A2 A2");
  awaitHub();
  click("Button_Start");
  await<SORVEK_UIGameReady>();
  replaceResource("UIGamePlay.csb", "{");
  click("Button_Retry");
  awaitBoard();
  EXPECT_EQ(savedCoins(), kCoinsAtStart);
  EXPECT_EQ(textOf("Label_Coin"), "8,000");
}

}  // namespace
