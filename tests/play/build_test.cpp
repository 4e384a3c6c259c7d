/*
 * Checks what becomes of a text map when it is built into a board: its complaints, tiles, targets,
 * dealt faces, layers and counters. In a map each string is a layer, a slash ends a row and a dot
 * leaves a cell empty; a cell is two grid units wide, so the third one has index 4. Tests of
 * faulty maps call build and settle and then read the complaints, while the others call start,
 * which fails on any complaint.
 */
#include "board/tile.h"
#include "data/level_state.h"
#include "engine/io/log.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "play/level_test.h"
#include "screens/play/no_moves_dialog.h"

using testing::ElementsAre;
using Build = LevelTest;

TEST_F(Build, NamesEachMistakeOfTheMapAndGoesOn) {
  // Seven strings make layers 0 to 6, so the complaint about the last one names Layer6.
  const std::vector<std::string> topLayerBowling{"A1 A1", "", "", "", "", "", ". / A48"};
  const struct {
    Map map;
    const char* complaint;
    std::size_t tiles;
  } cases[] = {
      {{{"A1 A1 A77"}}, "Layer 0 index[4,1] is null, id=A77", 2},
      {{{"A1 A1 A47"}}, "Layer0:box[1][4] is have error place index!!!", 2},
      {{{"A1 A1 / . . . . . . . A47"}}, "Layer0:box[3][14] is have error place index!!!", 2},
      {{topLayerBowling}, "Layer6:box[3][0] is have error place index!!!", 2},
      {{{"A1 A1 / A50"}}, "Layer0:box[1][0] is hava two box", 2},
      {{{"A1+C9 A1"}}, "Buffer 0 index[0,1] is error, Buffer Id : C9", 2},
      {{{"A1+C6+C6 A1"}}, "Buffer 0 index[1,1] is report, Buffer Id : C6", 2},
      {{{"A1 A1"}, "GE,XX"}, "Level Dest set error !!! dest: GE,XX", 2},
      {{{"A1 A1"}, ""}, "Level Dest set error !!! dest: ", 2},
      {{{"A1 A1"}, "GE,GE2"}, "Level Dest set is repeat !!! dest: GE,GE2", 2},
      {{{"A1 A1"}, "GE,BE"}, "Level Dest is error!!!, dest=4, count=0", 2},
      {{{"A1 A1"}, "GE", "100-200"}, "StarScore set is Error; str=100-200", 2},
      {{{"A1 A1"}, "GE", ""}, "StarScore not to set,Please to set", 2},
      {{{"A1 A1 / A39"}}, "Gold Card Id:39->num is 1", 3},
      {{{"A1 A1 / A100"}}, "Card 100 num is 1, count must is pairs times", 3},
      {{{"A1 A1 / . / A47+N2"}}, "Clothes is less than Trunk", 3},
  };
  // A tile that cannot be placed is left out and the rest is built: "A1 A1 A77" gives 2 tiles.
  // Complaints about numbers leave the tiles alone, so "A1 A1 / A39" keeps all 3.
  for (const auto& c : cases) {
    build(c.map);
    // Complaints are shown only at the deal, so they can't be read straight after build.
    settle();
    EXPECT_THAT(complaints(), ElementsAre(c.complaint));
    EXPECT_EQ(state().tiles.size(), c.tiles) << c.complaint;
  }
}

TEST_F(Build, TellsAllMistakesOfAMapInOneBoxWithTheFirstFewInFull) {
  // Seven unknown tiles and a lone A39 make eight mistakes: five are told in full and three are
  // counted. The A39 is still built, which gives 3 tiles with the two A1.
  build({{"A1 A1 A77 A77 A77 A77 A77 A77 A77 / A39"}});
  settle();
  EXPECT_THAT(complaints(), ElementsAre("Layer 0 index[4,1] is null, id=A77\n"
                                        "Layer 0 index[6,1] is null, id=A77\n"
                                        "Layer 0 index[8,1] is null, id=A77\n"
                                        "Layer 0 index[10,1] is null, id=A77\n"
                                        "Layer 0 index[12,1] is null, id=A77\n"
                                        "... and 3 more"));
  EXPECT_EQ(state().tiles.size(), 3u);
}

TEST_F(Build, ThousandsOfMistakesAreCountedAndOnlyTheFirstFewKeptAndLogged) {
  std::string targets = "GE";
  // Each XX is a mistake of its own and its complaint quotes the whole target text, here 2 + 5000
  // * 3 = 15002 characters. Keeping them all would take some 75 million.
  for (int i = 0; i < 5000; ++i) targets += ",XX";
  std::size_t logged = 0;
  engine::setLogSink([&logged](std::string_view line) { logged += line.size(); });
  build({{"A1 A1"}, targets});
  settle();
  // The sink refers to a local variable, so it has to be removed before the test returns.
  engine::setLogSink(nullptr);
  const std::vector<std::string> told = complaints();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_THAT(told[0], testing::EndsWith("\n... and 4995 more"));
  // Five texts, each the quoted targets with at most 50 characters around them, are the most the
  // box may hold.
  EXPECT_LT(told[0].size(), 5 * (targets.size() + 50));
  // The kept texts, once as noted and once in the box.
  EXPECT_LT(logged, 2 * 5 * (targets.size() + 50));
}

// A board left before its deal tells nobody, and the next board starts with none of its mistakes.
TEST_F(Build, ABoardLeftBeforeItsDealTakesItsMistakesAlong) {
  // Without settle this board is replaced before its deal. The check is inside start, which
  // expects no complaint from the moment it opens the second board.
  build({{"A1 A1 A77"}});
  start({{"A1 A1"}});
}

TEST_F(Build, AnUnreadableMapIsNeitherBuiltNorWon) {
  // With no board to bring into play, the test lets time pass instead of settling, and then makes
  // sure that no dialog, such as one for a win, has come.
  openLevel("no-such-map.tmx", 1);
  advance(8);
  EXPECT_THAT(complaints(), ElementsAre("read map xml error!!"));
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(Build, CountsTheNamedTargetsOnTopOfTheirOwnNumbers) {
  // Each target is the number after its code plus the matching tiles on the board: GE5 gives 5 + 2
  // = 7, BE4 gives 4 + 1 = 5, GO gives 0 + 2 = 2 and YE-2 gives 4 - 2 = 2. The A101 does not count
  // as general.
  start({{"A1 A101 A1 / A39 A40 A40 A40 A40 A39 / A45 A41 A45 A46 A45"}, "GE5,BE4,GO,YE-2"});
  EXPECT_EQ(state().targets, (std::map<int, int>{{LEVEL_DEST_GENERAL, 7},
                                                 {LEVEL_DEST_GOLD_MEDAL, 2},
                                                 {LEVEL_DEST_YELLOW_CARD, 2},
                                                 {LEVEL_DEST_BEAR, 5}}));
}

TEST_F(Build, DealsFoursThatAvoidFixedFacesAndOpensWithAPair) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    // The sixteen A0 are dealt as four fours, and the four B3 share one face. A dealt face equal
    // to the fixed 7, or to that of B3, would be counted eight times instead of four.
    start({{"A0 A0 A7 A7 b=B3 B3 A0 A0 A0 / A0 A0 A7 A7 B3 c=B3 A0 A0 A0 / A0 A0 A0 A0 A0 A0"}}, seed);
    ASSERT_EQ(dialog(), nullptr) << "no move with seed " << seed;
    EXPECT_EQ(tile("b").card, tile("c").card);
    for (const auto& each : state().tiles) EXPECT_EQ(countCards(each.card), 4) << "card " << each.card;
  }
}

TEST_F(Build, AMapThatSkipsALayerStillCoversAndSinks) {
  // The tile over "under" is two layers up with an empty layer between them, and still holds it.
  start({{"a=A1 . b=A1 . under=A2", "", ". . . . top=A3 . A2", "", ". . . . . . . . A3"}});
  EXPECT_FALSE(tile("under").isFree);
  play("a b");
  // Drawn on layer 2, this tile is on layer 1 once the pair has gone, and so is the last tile of
  // the list: empty layers leave no gap.
  EXPECT_EQ(tile("top").layer, 1);
  EXPECT_EQ(state().tiles.back().layer, 1);
}

TEST_F(Build, CountersOfTheMapShowFromTheStart) {
  // Returns the first visible text among the children of the tile's picture, or an empty string if
  // there is none.
  const auto shownText = [this](const char* name) {
    for (engine::Node* child : picture(name).SXAWRD_getLsardndRootView()->children()) {
      if (auto* text = dynamic_cast<engine::Text*>(child); text && text->isVisible()) return text->text();
    }
    return std::string();
  };
  start({{"A1 A1 A46 A45 / . / pins=A48+N3 . . trunk=A47+N1"}});
  EXPECT_EQ(shownText("pins"), "3 / 3");
  EXPECT_EQ(shownText("trunk"), "0 / 1");
}

TEST_F(Build, ABoardWithoutAMoveEndsAsPlayBegins) {
  // In a single row only the two ends are free, here a 1 and a 2, so there is no pair to play.
  start({{"A1 A2 A1 A2"}});
  EXPECT_NE(dialog<SORVEK_UIGameOver>(), nullptr);
}

TEST_F(Build, BoostersActInTurnAndCannotBeUndone) {
  // The boosters act while the board is being set up, so they have to be chosen before start.
  levelState().SXAWRD_setLsardndIsAddInsterBombInInit(true);
  levelState().SXAWRD_setLsardndIsAddInsterAnimalInInit(true);
  levelState().SXAWRD_setLsardndIsAddInsterLightUpInInit(true);
  start({{"A0 A0 A0 A0 A0 A0 A0 A0 / A0 A0 A0 A0 A0 A0 A0 A0 / a=A39 A45 b=A39 . bear=A41"}});
  EXPECT_EQ(countCards(Card::Bomb), 4);
  EXPECT_EQ(countCards(Card::Animal), 8);
  // Of the sixteen dealt tiles four have become bombs, which leaves 12 that count as general, the
  // animals among them.
  EXPECT_EQ(target(LEVEL_DEST_GENERAL), 12);
  EXPECT_FALSE(isOnBoard("bear"));
  for (const auto& each : state().tiles) EXPECT_EQ(each.isLit, each.kind != BOX_TYPE_STONE);

  // Taken after the boosters have acted, so the undo has to bring back the pair but keep what they
  // did.
  const auto before = state();
  play("a b");
  undo();
  expectBoard(before);
}
