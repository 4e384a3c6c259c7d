/*
 * Checks the function keys and repeated clicks that steer a level in play. The fixture writes a
 * map of two equal rows to a temporary folder, opens it as level 1 and waits for rest, so the
 * tests begin with the same eight tiles. They then tap tiles by column and row, and read the
 * outcome from a fresh board state, the debug label or the dialog that opens.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/temporary_folder.h"
#include "engine/text/label.h"
#include "play/game_play.h"
#include "playtest/driver/board_state.h"
#include "playtest/driver/driver.h"
#include "screens/play/no_moves_dialog.h"
#include "screens/play/win_dialog.h"
#include "support/text_map.h"

namespace {

// The keys and clicks with which a developer steers a level.
class BoardAids : public testing::Test, public playtest::Driver {
 public:
  BoardAids() {
    load();
    const Map map{{"A1 A2 A2 A1 / A1 A2 A2 A1"}};
    std::ofstream(folder_.path() + "level.tmx") << MapFile(map).text();
    openLevel(folder_.path() + "level.tmx", 1);
    awaitRest();
  }

  playtest::BoardState state() const { return playtest::BoardState(*board()); }
  void tapTile(int column, int row) {
    // One snapshot serves both calls, so the tile and its tap point belong to the same board
    // state.
    const playtest::BoardState now = state();
    tapAt(playtest::tapPoint(now, *now.tileAt(column, row, 0)).value());
  }
  void pressF(int number) { pressKey(engine::functionKey(number)); }
  // A failed ASSERT leaves only this helper; the calling test goes on.
  void click(const char* name, int times) {
    while (times-- > 0) ASSERT_TRUE(press(name));
  }
  std::string debugLine() const { return board()->find<engine::Label>("Show_Debug")->text(); }

 private:
  engine::TemporaryFolder folder_;
};

TEST_F(BoardAids, KeysLightUpMatchAnythingRestartAndEnd) {
  pressF(3);
  pressF(5);
  EXPECT_EQ(debugLine(), "AllWild: true");
  tapTile(0, 1);
  tapTile(2, 3);
  // Column 0 holds A1 and column 2 holds A2, so the fall from 8 tiles to 6 shows that unlike faces
  // matched.
  EXPECT_EQ(state().tiles.size(), 6u);

  pressF(9);
  awaitRest();
  EXPECT_EQ(state().tiles.size(), 8u);
  pressF(6);
  EXPECT_TRUE(state().tiles.front().isHinted);
  pressF(7);
  EXPECT_TRUE(awaitDialog<SORVEK_UIGameOver>());
}

TEST_F(BoardAids, FiveClicksInARowOnTheComboRingWin) {
  click("Image_Batter", 4);
  EXPECT_EQ(debugLine(), "Win Click 1: true");
  // The pause ends the run. Four clicks before it and four after make eight without a win; the
  // next one is the fifth of the second run.
  advance(3);
  click("Image_Batter", 4);
  EXPECT_TRUE(board()->isInPlay());
  click("Image_Batter", 1);
  EXPECT_TRUE(awaitDialog<SORVEK_UIGameWin>());
}

TEST_F(BoardAids, FiveClicksOnTheTargetsLose) {
  click("Image_Target", 5);
  EXPECT_TRUE(awaitDialog<SORVEK_UIGameOver>());
}

TEST_F(BoardAids, KeysReplayTheFaceChangeAndShowTheWinDialog) {
  tapTile(0, 1);
  advance(1);
  const std::size_t objectsAtRest = engine::Object::liveCount();
  pressF(8);
  EXPECT_GT(engine::Object::liveCount(), objectsAtRest) << "an animation runs";
  advance(2);
  // Both rows have A1 in column 0, so this pair goes only if the replay has left the first tile's
  // face alone.
  tapTile(0, 3);
  EXPECT_EQ(state().tiles.size(), 6u) << "the tile has kept its face";
  pressF(10);
  EXPECT_NE(dialog<SORVEK_UIGameWin>(), nullptr);
}

TEST_F(BoardAids, ThePanelListsTheNeighboursOfATappedTile) {
  click("Label_Score", 3);
  tapTile(2, 1);
  const engine::Node* panel = find("DebugShowCanNotClick");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->children().size(), 8u) << "five titles, the tile and its two neighbours";
}

}  // namespace
