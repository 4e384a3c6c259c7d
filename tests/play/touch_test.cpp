/*
 * Checks what a player's touch does: which taps select a tile, how a held tile answers, how a
 * level is won, and how the back key, the view and the arrows behave. Most tests put a board into
 * play with start() and use play() for whole moves. Where the moment matters they use tapTile()
 * with stepUntil() or advance(), to look at the game while it is still moving.
 */
#include "board/tile.h"
#include "data/level_state.h"
#include "data/sounds.h"
#include "engine/ui/image_view.h"
#include "play/level_test.h"
#include "screens/play/settings_dialog.h"
#include "screens/play/win_dialog.h"

using Touch = LevelTest;

// A tap can be refused in two ways: a tile held by its sides, a lock or a wrapper buzzes, while a
// stone or a covered tile stays silent. The A9 pair keeps a move open on every board. The buzz
// count is compared with a bool, so a held tile must buzz exactly once.
TEST_F(Touch, FreeTileFollowsCoverOverlaysAndSides) {
  const struct {
    const char* why;
    const char* row;
    bool selects;
    bool buzzes;
  } cases[] = {
      {"one side open", "x=A1 A2", true, false},
      {"both sides taken", "A2 x=A1 A2", false, true},
      {"a stone is never free", "x=A45", false, false},
      {"a sleeping firefly frees it", "A2 x=A1+C1 A2", true, false},
      {"a firefly outranks a lock", "x=A1+C1+C5", true, false},
      {"a sleeping butterfly does not hold it", "x=A1+C7", true, false},
      {"a lock holds it", "x=A1+C5", false, true},
      {"a key does not", "x=A1+C6", true, false},
      {"a wrapper holds it to one neighbour", "x=A1+C2 A2", false, true},
      {"a wrapper ignores the sides it does not watch", "x=A1+C3 A2", true, false},
  };
  for (const auto& c : cases) {
    start({{std::string(c.row) + " / . / A9 A9"}});
    EXPECT_EQ(tapSelects("x"), c.selects) << c.why;
    EXPECT_EQ(timesHeard(Sound::TileBlocked), c.buzzes) << c.why;
  }
  start({{"x=A1 . A9 A9", "A2"}});
  EXPECT_FALSE(tapSelects("x")) << "covered";
  EXPECT_EQ(timesHeard(Sound::TileBlocked), 0);
}

// Both pictures rest at the same x within their parents, so one rest value serves for both. The
// right one must not have moved while the left one is out, and the left one must be back exactly
// before the right one counts as bumped.
TEST_F(Touch, AHeldTileBumpsItsLeftNeighbourAndThenItsRightOne) {
  start({{"left=A2 x=A1 right=A2"}});
  const engine::Node& left = *picture("left").SXAWRD_getLsardndRootView();
  const engine::Node& right = *picture("right").SXAWRD_getLsardndRootView();
  const float rest = left.position().x;
  tapTile("x");
  ASSERT_TRUE(stepUntil([&] { return left.position().x < rest - 5; }, 0.2f));
  EXPECT_EQ(right.position().x, rest);
  ASSERT_TRUE(stepUntil([&] { return right.position().x > rest + 5; }, 0.4f));
  EXPECT_EQ(left.position().x, rest);
}

// Tapping b moves the selection from a, and c takes it from b before a matches c. That makes four
// select sounds but one clash, and 2 of the 4 tiles are left.
TEST_F(Touch, SelectionMovesUntilAPairMatches) {
  start({{"a=A1 . b=A2 . c=A1 . A2"}});
  tapTile("a");
  tapTile("b");
  EXPECT_FALSE(tile("a").isSelected);
  EXPECT_TRUE(tile("b").isSelected);
  play("c a");
  EXPECT_FALSE(tile("b").isSelected);
  EXPECT_EQ(target(LEVEL_DEST_GENERAL), 2);
  EXPECT_EQ(timesHeard(Sound::TileSelect), 4);
  EXPECT_EQ(timesHeard(Sound::TilesClash), 1);
}

// build() is used instead of start() to catch the board while it is still being set up. The same
// tap is refused there and accepted once the board has settled.
TEST_F(Touch, TapsCountOnlyInPlay) {
  build({{"a=A1 . A1"}});
  stepUntil([this] { return board()->SXAWRD_getLsardndNowStateName() == "GameInit"; });
  advance(0.35f);
  EXPECT_FALSE(tapSelects("a"));
  settle();
  EXPECT_TRUE(tapSelects("a"));
}

// The yellow cards alone do not win, since the A39 pair is still a target. After it, the sweep
// clears A1, A2 and A1 for 250 each: 100 + 200 + 750 = 1050.
TEST_F(Touch, MeetingTheTargetsSweepsTheRestAndWins) {
  start({{"a=A39 A1 A2 A1 b=A39 / c=A40 d=A40"}, "GO,YE"});
  play("c d");
  EXPECT_EQ(target(LEVEL_DEST_YELLOW_CARD), 0);
  EXPECT_EQ(dialog(), nullptr);
  play("a b");
  EXPECT_NE(dialog<SORVEK_UIGameWin>(), nullptr);
  EXPECT_TRUE(state().tiles.empty());
  EXPECT_EQ(timesHeard(Sound::TileCleared), 3);
  EXPECT_EQ(levelState().SXAWRD_getLsardndCurrentScore(), 100 + 200 + 3 * 250);
}

TEST_F(Touch, ARewardEarnedByTheLastMoveCountsTowardTheStars) {
  // Five moves in a row score 1500, and their coin reward 100 more.
  poseAsLevel(1);
  // The moves give 100 + 200 + 300 + 400 + 500 = 1500, short of the 1600 for the third star, so
  // the stars must be counted after the reward is added.
  start({{"a=A1 b=A1 / c=A2 d=A2 / e=A3 f=A3 / g=A4 h=A4 / i=A5 j=A5"}, "GE", "100-200-1600"});
  for (const char* pair : {"a b", "c d", "e f", "g h"}) play(pair);
  tapTile("i");
  tapTile("j");
  ASSERT_TRUE(stepUntil([this] { return dialog<SORVEK_UIGameWin>() != nullptr; }));
  EXPECT_EQ(levelState().SXAWRD_getLsardndCurrentStarCount(), 3);
}

TEST_F(Touch, BackKeyOpensTheSettingsExceptWhileTheLevelEnds) {
  start({{"a=A1 b=A1"}});
  // Single taps leave the level in the middle of its ending when the back key comes.
  tapTile("a");
  tapTile("b");
  pressKey(engine::Key::Back);
  EXPECT_EQ(dialog(), nullptr);

  start({{"A1 A1"}});
  pressKey(engine::functionKey(7));  // a developer's key, which ends the level
  pressKey(engine::Key::Back);
  EXPECT_NE(dialog<SORVEK_UIGameSetting2>(), nullptr);
}

// The row is nine columns wide until a and b leave, and six after that, so the scale grows from
// about 1.27 to 1.5.
TEST_F(Touch, TheViewFollowsTheTilesAndAnUndoBringsItBack) {
  start({{"a=A1 A2 A3 A4 A4 A3 A2 . b=A1"}});
  const engine::Node& cards = board()->cardLayer();
  const float scale = cards.scale();
  EXPECT_NEAR(scale, 1155.f / 910, 0.001f);
  play("a b");
  EXPECT_EQ(cards.scale(), 1.5f);
  undo();
  EXPECT_NEAR(cards.scale(), scale, 0.001f);
}

TEST_F(Touch, OnTheFirstLevelArrowsPointAtThePlayableTiles) {
  // Answers the names of the tiles with an arrow at the middle of their top edge, in alphabetical
  // order. Arrows are looked for in the board's other layers at the card layer's z, and compared
  // in world coordinates, since the two layers need not share a position or scale. Two arrows at
  // one tile would give its name twice.
  const auto pointedAt = [this] {
    std::string names;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
      if (!isOnBoard(name)) continue;
      const engine::Rect area = picture(name).worldBounds();
      for (const engine::Node* layer : board()->children()) {
        if (layer == &board()->cardLayer() || layer->z() != board()->cardLayer().z()) continue;
        for (const engine::Node* arrow : layer->children()) {
          const engine::Vec2 tip = layer->toWorld(arrow->position());
          if (engine::length(tip - engine::Vec2{area.centre().x, area.top()}) < 35) names += name;
        }
      }
    }
    return names;
  };
  poseAsLevel(1);
  // d has its right side open only once a is gone, so c and d become the next pair after a and b.
  start({{"c=A2 e=A3 f=A3 d=A2 a=A1 . . . b=A1 / A4 A5 A4"}});
  EXPECT_EQ(pointedAt(), "ab");
  play("a b");
  EXPECT_EQ(pointedAt(), "cd");
  undo();
  EXPECT_EQ(pointedAt(), "ab");
}
