/*
 * Plays small boards whose tiles carry overlays, written after a plus sign in the map, and checks
 * where the overlays are after each pair. Where a move is undone, it is played again to show that
 * the overlay acts the same the second time.
 */
#include "data/sounds.h"
#include "play/level_test.h"

using Overlays = LevelTest;

TEST_F(Overlays, KeysOpenUncoveredLocksFirstAndSpareKeysFlyAway) {
  // Three keys meet two locks. The first pair carries one key, which goes to "open" because a
  // stone lies on "covered"; the second pair carries two, one more than the locks left.
  start(
      {{"a=A1+C6 . b=A1 . open=A2+C5 . covered=A2+C5 / . / c=A3+C6 . d=A3+C6 . A30 A30", ". . . . . . A45"}});
  play("a b");
  EXPECT_TRUE(tapSelects("open"));
  EXPECT_NE(tile("covered").overlay(BUFFER_TYPE_LOCK), nullptr);
  play("c d");
  EXPECT_THAT(carriersOf(BUFFER_TYPE_LOCK), testing::IsEmpty());
}

TEST_F(Overlays, AWrapperOpensWhenEverySideItWatchesIsEmpty) {
  const struct {
    const char* code;
    bool isOpenWithoutSides, isOpenWithoutEnds;
  } cases[] = {{"C2", true, false}, {"C3", false, true}, {"C4", false, false}};
  for (const auto& c : cases) {
    start({{". up=A1 / left=A2 x=A3+" + std::string(c.code) + " right=A2 / . down=A1 . . A30 A30"}});
    const auto isOpen = [this] { return !tile("x").overlay(BUFFER_TYPE_WRAPPER); };
    play("left right");
    EXPECT_EQ(isOpen(), c.isOpenWithoutSides) << c.code;
    // The undo brings the sides back, so that the next pair tests the ends alone. After the last
    // play all four neighbours are gone and each kind has to be open.
    undo();
    play("up down");
    EXPECT_EQ(isOpen(), c.isOpenWithoutEnds) << c.code;
    play("left right");
    EXPECT_TRUE(tapSelects("x")) << c.code;
  }
}

TEST_F(Overlays, AFireflyFreesHeldTilesForThreeMovesAndThenLeaves) {
  // The two 9s are held between stones, so they are free only while the firefly sits on one of
  // them.
  start({{"A45 A9 A9 A45 / a=A1+C1 b=A1 / c=A2 d=A2 / e=A3 f=A3 / g=A4 h=A4 / A30 A30"}});
  for (const char* pair : {"a b", "c d", "e f"}) {
    play(pair);
    const auto carriers = carriersOf(BUFFER_TYPE_FIREFLY);
    ASSERT_EQ(carriers.size(), 1u) << "after " << pair;
    EXPECT_EQ(carriers[0].card, 9);
    EXPECT_TRUE(carriers[0].isFree);
  }
  const auto before = state();
  play("g h");
  EXPECT_THAT(carriersOf(BUFFER_TYPE_FIREFLY), testing::IsEmpty());

  undo();
  expectBoard(before);
  play("g h");
  // Sounds count from the build on, undone moves included: one jump for each of the first three
  // pairs, and one leaving for each time that "g h" is played.
  EXPECT_EQ(timesHeard(Sound::FireflyJump), 3);
  EXPECT_EQ(timesHeard(Sound::FireflyLeave), 2);
}

TEST_F(Overlays, AFireflyWithNothingToFreeLeavesAtOnce) {
  // Once the pair is gone, both tiles left are free, so the firefly has nowhere to go.
  start({{"a=A1+C1 b=A1 / A30 A30"}});
  play("a b");
  EXPECT_THAT(carriersOf(BUFFER_TYPE_FIREFLY), testing::IsEmpty());
  EXPECT_EQ(timesHeard(Sound::FireflyLeave), 1);
}

TEST_F(Overlays, AButterflyBlocksTheFreeTileItLandsOn) {
  start({{"a=A1+C7 b=A1 / A2 A9 A2 / A2 A9 A2"}});
  play("a b");
  const auto carriers = carriersOf(BUFFER_TYPE_BUTTERFLY);
  ASSERT_EQ(carriers.size(), 1u);
  // The 9s are held between 2s, so a butterfly that picks a free tile lands on a 2, which then
  // refuses the tap.
  EXPECT_EQ(carriers[0].card, 2);
  tapTile(carriers[0]);
  EXPECT_EQ(timesHeard(Sound::TileBlocked), 1);
}
