/*
 * Plays small hand-made boards to pin down how bears, crates, pins, clothes, trunks and single-use
 * tiles react to the matches around them. A board is a list of layers from the bottom up, with " /
 * " between rows, "." for an empty cell and "name=code" for a tile that the test asks about later.
 * start() brings the board into play, play() taps the named tiles, and the checks then read the
 * tiles, counters, targets and sounds. Where a board holds kSpare, its pairs keep a move open, so
 * that the level goes on after the match under test.
 */
#include "board/tile.h"
#include "data/sounds.h"
#include "play/level_test.h"
#include "screens/play/no_moves_dialog.h"

using SpecialTiles = LevelTest;

// Pairs that keep a level going, two rows under the rest.
const std::string kSpare = " / . / A30 A30 . A31 A31";

// The first bear stands between a and a stone, so the match of a and b opens its left side. The
// second also has d on top of it, and needs c and d gone.
TEST_F(SpecialTiles, ABearLeavesOnceUncoveredWithASideOpen) {
  start({{"a=A1 bear=A41 A45 b=A1 / . / c=A2 covered=A41 A45" + kSpare, ". / . / . d=A2"}, "GE,BE"});
  play("a b");
  EXPECT_FALSE(isOnBoard("bear"));
  EXPECT_TRUE(isOnBoard("covered"));
  EXPECT_EQ(target(LEVEL_DEST_BEAR), 1);
  play("c d");
  EXPECT_EQ(target(LEVEL_DEST_BEAR), 0);
  EXPECT_EQ(timesHeard(Sound::BearFreed), 2);
}

// The target drops to 0 with the match itself, while the sounds follow one by one: 0 at once, then
// 1, 2 and 3 after 0.4, 0.8 and 1.2 seconds.
TEST_F(SpecialTiles, BearsAreCountedAtOnceAndLeaveOneAfterAnother) {
  start({{"a=A1 . b=A1 / A41 . A41 . A41" + kSpare}, "GE,BE"});
  tapTile("a");
  tapTile("b");
  EXPECT_EQ(target(LEVEL_DEST_BEAR), 0);
  for (int gone = 0; gone <= 3; ++gone) {
    EXPECT_EQ(timesHeard(Sound::BearFreed), gone);
    advance(0.4f);
  }
}

// The match of a and b opens the bear's left side in each case, so only the overlay decides
// whether it leaves. The undo has to bring back the bear along with its overlay.
TEST_F(SpecialTiles, OverlaysHoldABear) {
  const struct {
    const char* why;
    const char* row;
    bool leaves;
  } cases[] = {
      {"a lock", "a=A1 bear=A41+C5", false},
      {"a sleeping firefly", "a=A1 bear=A41+C1", false},
      {"not a sleeping butterfly", "a=A1 bear=A41+C7", true},
      {"a wrapper with a side left", "a=A1 bear=A41+C2 A45", false},
      {"not a wrapper whose sides are gone", "a=A1 bear=A41+C2", true},
      {"not a lock that another bear's key opens", "a=A1 bear=A41+C5 A41+C6", true},
  };
  for (const auto& c : cases) {
    start({{std::string(c.row) + " . b=A1" + kSpare}});
    const auto before = state();
    play("a b");
    EXPECT_EQ(!isOnBoard("bear"), c.leaves) << c.why;
    undo();
    expectBoard(before);
  }
}

// The pair e and f lies apart from the crate and leaves its counter at 2. Both a and b touch the
// crate, yet their match is one hit, from 2 to 1. Of c and d only c touches it, which is enough
// for the last hit.
TEST_F(SpecialTiles, ACrateTakesOneHitForEachMatchBesideIt) {
  start({{"a=A1 crate=A42 b=A1 . e=A3 f=A3 / . c=A2 . d=A2" + kSpare}});
  play("e f");
  EXPECT_EQ(counter("crate"), 2);
  play("a b");
  EXPECT_EQ(counter("crate"), 1);
  play("c d");
  EXPECT_FALSE(isOnBoard("crate"));
}

// c lies on the crate, so the crate that a and b broke stays until c is gone.
TEST_F(SpecialTiles, ABrokenCrateWaitsForWhatLiesOnIt) {
  start({{"a=A1 crate=A42+N1 b=A1 . d=A2" + kSpare, ". c=A2"}});
  play("a b");
  EXPECT_TRUE(isOnBoard("crate"));
  play("c d");
  EXPECT_FALSE(isOnBoard("crate"));
}

// Three neighbours give 1.5, rounded up to 2 pins, so two matches clear the board.
TEST_F(SpecialTiles, MatchesBesideABowlingBoardKnockItsPins) {
  start({{"a=A1 . . . b=A1 / c=A2 pins=A48 . . . d=A2" + kSpare}, "GE,BO"});
  EXPECT_EQ(target(LEVEL_DEST_BOWLING), 2) << "half of three neighbours, rounded up";
  play("a b");
  EXPECT_EQ(counter("pins"), 1);
  play("c d");
  EXPECT_FALSE(isOnBoard("pins"));
  EXPECT_EQ(target(LEVEL_DEST_BOWLING), 0);
  EXPECT_EQ(timesHeard(Sound::PinKnocked), 2);
}

TEST_F(SpecialTiles, ClothesWaitForAnOpenTrunkWhichLeavesWhenFull) {
  start(
      {{". . . . first=A46 . a=A1 b=A1 / trunk=A47 . . . d=A2 / A45 second=A46 e=A3 . f=A3" + kSpare, "c=A2"},
       "GE,CL"});
  EXPECT_EQ(picture("trunk").userNumber(), TrunkLid::Closed);
  play("a b");
  EXPECT_TRUE(isOnBoard("first"));
  play("c d");
  EXPECT_FALSE(isOnBoard("first"));
  EXPECT_EQ(picture("trunk").userNumber(), TrunkLid::Open);
  EXPECT_EQ(counter("trunk"), 1);
  // The second clothes tile is shut in between a stone and e until this match, and then fills the
  // last place in the trunk.
  play("e f");
  EXPECT_FALSE(isOnBoard("trunk"));
  EXPECT_EQ(target(LEVEL_DEST_CLOTHES), 0);

  // Two undos go back past the matches of e with f and c with d, to the closed trunk with both
  // places free.
  undo();
  undo();
  EXPECT_EQ(picture("trunk").userNumber(), TrunkLid::Closed);
  EXPECT_EQ(counter("trunk"), 2);
}

// Four clothes meet two trunks with two places each. A third one sent to the same trunk would
// leave the other unfilled, so several seeds are tried.
TEST_F(SpecialTiles, ClothesThatLeaveTogetherFillEveryTrunk) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    start({{"a=A1 A46 A46 A46 A46 b=A1 / . / one=A47 . . . other=A47" + kSpare}, "GE,CL"}, seed);
    play("a b");
    EXPECT_FALSE(isOnBoard("one") || isOnBoard("other")) << "seed " << seed;
  }
}

TEST_F(SpecialTiles, ClothesLeaveByThemselvesWithoutATrunk) {
  start({{"a=A1 clothes=A46 b=A1" + kSpare}, "GE,CL"});
  play("a b");
  EXPECT_EQ(target(LEVEL_DEST_CLOTHES), 0);
}

// low rests on a stone and stays on layer 1. Nothing is under mid, which falls from layer 2 to 0,
// and high follows it from 3 to 1.
TEST_F(SpecialTiles, TilesSinkAsFarAsThereIsRoomUnderThem) {
  start(
      {{". . a=A1 b=A1 . A45" + kSpare, ". . . . . low=A45", ". . . . . . mid=A45", ". . . . . . high=A45"}});
  play("a b");
  EXPECT_EQ(tile("low").layer, 1);
  EXPECT_EQ(tile("mid").layer, 0);
  EXPECT_EQ(tile("high").layer, 1);
}

// Twelve tiles lie beside x, four of each kind. A37 turns eight into animals and leaves the target
// at 12; A38 turns four into bombs, which no longer count, so 8 are left; A101 also takes the
// target to 8 but leaves no bomb on the board.
TEST_F(SpecialTiles, SingleUseTilesChangeOtherTiles) {
  const struct {
    const char* code;
    int card, converted, targetLeft;
  } cases[] = {
      {"A37", Card::Animal, 8, 12},
      {"A38", Card::Bomb, 4, 8},
      {"A101", Card::Bomb, 0, 8},
  };
  for (const auto& c : cases) {
    start({{"A1 A2 A3 A3 A2 A1 / A1 A2 A3 A3 A2 A1 / x=" + std::string(c.code)}});
    const auto before = state();
    play("x");
    EXPECT_EQ(countCards(c.card), c.converted) << c.code;
    EXPECT_EQ(target(LEVEL_DEST_GENERAL), c.targetLeft) << c.code;
    undo();
    expectBoard(before);
  }
}

// On the first board the open ends are A1 and A2, which match only once they are animals; a
// verdict before the conversion would end the level. On the second the stones shut in both tiles,
// so the conversion does not help.
TEST_F(SpecialTiles, AnAnimalTileIsJudgedAfterItsConversion) {
  start({{"A1 A2 A1 A2 / x=A37"}});
  play("x");
  EXPECT_EQ(dialog(), nullptr) << "the animals match each other";

  start({{"A45 A1 A1 A45 / x=A37"}});
  play("x");
  EXPECT_NE(dialog<SORVEK_UIGameOver>(), nullptr);
}

TEST_F(SpecialTiles, ALightUpFreesUncoveredTilesWithoutOverlays) {
  start({{"A45 held=A1 locked=A1+C5 covered=A2 A45 / x=A44" + kSpare, ". . . A2"}});
  play("x");
  EXPECT_TRUE(tapSelects("held"));
  EXPECT_FALSE(tile("locked").isLit);
  EXPECT_FALSE(tile("covered").isLit);
}

// The A6 pair stays to the end, so the last count of 0 means that the hints have run out, not that
// the board is empty.
TEST_F(SpecialTiles, AHintTileGivesFiveHints) {
  start({{"x=A43 / a=A1 b=A2 c=A3 d=A4 e=A5 A6 / . / f=A1 g=A2 h=A3 i=A4 j=A5 A6"}});
  const auto hintedCount = [this] {
    int count = 0;
    for (const auto& each : state().tiles) count += each.isHinted;
    return count;
  };
  play("x");
  for (const char* pair : {"a f", "b g", "c h", "d i", "e j"}) {
    EXPECT_EQ(hintedCount(), 2) << "before " << pair;
    advance(3);  // lets the combo lapse, so that it gives no tile
    play(pair);
  }
  EXPECT_EQ(hintedCount(), 0);
}
