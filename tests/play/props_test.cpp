#include "data/level_state.h"
#include "data/save_record.h"
#include "data/sounds.h"
#include "play/level_test.h"
#include "screens/play/hud.h"
#include "screens/play/no_moves_dialog.h"

using Props = LevelTest;

const Map kTwoRows{{"a=A1 A2 A3 A4 A5 A6 A7 / b=A1 A2 A3 A4 A5 A6 A7 / A41+C5 A101+C5"}};

TEST_F(Props, ComeFromTheStockThenFromCoinsAndOtherwiseAreRefused) {
  SORVEK_UserData& player = saveRecord();
  player.SXAWRD_addLsardndPropsReshuffleCount(1 - player.SXAWRD_getLsardndPropsReshuffleCount());
  player.SXAWRD_addLsardndCurrentCoin(11999 - player.SXAWRD_getLsardndCurrentCoin());
  start(kTwoRows);
  for (int coinsLeft : {11999, 5999, 5999}) {
    use(kReshuffle);
    EXPECT_EQ(player.SXAWRD_getLsardndCurrentCoin(), coinsLeft);
  }
  EXPECT_EQ(timesHeard(Sound::Reshuffle), 2);
  EXPECT_EQ(timesHeard(Sound::TileBlocked), 1);
}

TEST_F(Props, TheBombTakesFivePairsAsOneStepAndDropsTheSelection) {
  start(kTwoRows);
  const auto before = state();
  tapTile("a");
  ASSERT_TRUE(press(kBomb));
  EXPECT_FALSE(tile("a").isSelected);
  press(kBomb);  // the first is still falling
  settle();
  EXPECT_EQ(target(LEVEL_DEST_GENERAL), 4);
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndPropsBombCount(), 2);
  undo();
  expectBoard(before);
  EXPECT_FALSE(board()->SXAWRD_getLsardndUIGamePlay()->SXAWRD_getLsardndIsRerveeBtnShow());
}

TEST_F(Props, TheBombSparesMedalsAndTheNeighboursOfBears) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    start({{"x=A101 / A39 A39 / left=A1 A41 A1 / A2 A2 A3 A3 A4 A4 A5 A5"}}, seed);
    play("x");
    EXPECT_EQ(countCards(Card::GoldMedal), 2);
    EXPECT_EQ(countCards(1), 2);
    EXPECT_EQ(target(LEVEL_DEST_GENERAL), 6);
  }
}

TEST_F(Props, AReshuffleMovesOnlyGeneralTilesAndLeavesAMove) {
  saveRecord().SXAWRD_addLsardndPropsReshuffleCount(10);
  for (unsigned seed = 1; seed <= 10; ++seed) {
    start({{"A1 locked=A2+C5 medal=A39 A3 A39 A4 / A2 A4 A1 A3 / a=A9 b=A9"}}, seed);
    play("a b");
    ASSERT_NE(dialog<SORVEK_UIGameOver>(), nullptr);
    const auto before = state();
    use("Button_Reshuffle");
    ASSERT_EQ(dialog(), nullptr) << "no move with seed " << seed;
    EXPECT_EQ(tile("medal").card, Card::GoldMedal);
    EXPECT_NE(tile("locked").overlay(BUFFER_TYPE_LOCK), nullptr);
    for (int card = 1; card <= 4; ++card) EXPECT_EQ(countCards(card), 2);
    undo();
    expectBoard(before);
    EXPECT_NE(dialog<SORVEK_UIGameOver>(), nullptr);
  }
}

TEST_F(Props, AReshuffleDrawsOnlyForAPlaceAsDeepAsItsFirstChoice) {
  // The place over the stone is the deepest free one, so the first pair is it and the first shallow place
  // after it; the shallow places that follow tie only the second choice and draw nothing.
  saveRecord().SXAWRD_addLsardndPropsReshuffleCount(10);
  for (unsigned seed = 1; seed <= 10; ++seed) {
    start({{"A45", "d=A1 . x=A1 . y=A2 . z=A2"}}, seed);
    use(kReshuffle);
    EXPECT_EQ(tile("d").card, tile("x").card) << "seed " << seed;
    EXPECT_EQ(tile("y").card, tile("z").card) << "seed " << seed;
  }
}

TEST_F(Props, AReshuffleRanksEachPlaceForBothChoicesInOneScan) {
  // All six places lie flat; a, b, c and d are free, m and n are held between them. The free ranking
  // picks the first pair, but the other ranking draws for b and c before the free ranking draws for c,
  // and with this seed that turns a and c into the first pair; ranked on their own, the free places
  // would have paired c and d.
  saveRecord().SXAWRD_addLsardndPropsReshuffleCount(1);
  start({{"a=A1 m=A2 b=A3 / c=A1 n=A2 d=A3"}}, 9);
  use(kReshuffle);
  for (const auto& [one, other] : {std::pair{"a", "c"}, {"b", "d"}, {"m", "n"}})
    EXPECT_EQ(tile(one).card, tile(other).card) << one << " and " << other;
}

TEST_F(Props, AHintPrefersAPairToATileThatActsAlone) {
  start({{"a=A1 A2 b=A1 / x=A44 . y=A44 . A2+C5"}});
  use(kHint);
  EXPECT_TRUE(tile("a").isHinted && tile("b").isHinted);
  EXPECT_FALSE(tile("x").isHinted || tile("y").isHinted);
  play("a b");
  EXPECT_NE(tile("x").isHinted, tile("y").isHinted);
  undo();
  EXPECT_TRUE(tile("a").isHinted && tile("b").isHinted);
  EXPECT_FALSE(tile("x").isHinted || tile("y").isHinted);
}

TEST_F(Props, AnEarlyLevelHintsOnceWhenThePlayerIsIdle) {
  start({{"a=A1 c=A2 d=A2 b=A1"}});
  advance(2);
  EXPECT_FALSE(tile("a").isHinted);
  advance(1.1f);
  EXPECT_TRUE(tile("a").isHinted);
  play("a b");
  advance(4);
  EXPECT_FALSE(tile("c").isHinted);
}

TEST_F(Props, AnUndoStopsAtTheAftermathOfThePropBefore) {
  start({{"A41 . a=A39 b=A39 / A1 A1"}});
  use(kReshuffle);  // the bear leaves only once the tiles are back
  const auto before = state();
  play("a b");
  undo();
  expectBoard(before);
}

TEST_F(Props, AnUndoInMidFlightTakesBackTheMoveAndItsPay) {
  start({{"a=A1+C6+C7 A41 b=A1+C1 / A2+C5 A3 A3 A2 / A4 A4 / A4 A4", ". . . . . A45"}});
  const auto before = state();
  const int coins = saveRecord().SXAWRD_getLsardndCurrentCoin();
  for (int frames = 0; frames <= 70; frames += 5) {
    SCOPED_TRACE(frames);
    tapTile("a");
    tapTile("b");
    step(frames);
    undo();
    expectBoard(before);
    EXPECT_EQ(saveRecord().SXAWRD_getLsardndCurrentCoin(), coins);
    EXPECT_EQ(levelState().SXAWRD_getLsardndCurrentScore(), 0);
  }
}

TEST_F(Props, AVideoLaysABombTileWhereThereIsRoom) {
  host().scriptVideo(desktop::VideoOutcome::Reward);
  const std::vector<std::string> tower(7, "A45");
  Map map{tower};
  map.layers[0] += " . base=A1";
  start(map);
  ASSERT_TRUE(press("Button_AdsBomb"));
  step(5);
  settle();
  EXPECT_FALSE(tile("base").isFree);
  EXPECT_EQ(countCards(Card::Bomb), 1);

  closeLevel();
  start({tower, "GE2"});
  ASSERT_TRUE(press("Button_AdsBomb"));
  step(5);
  settle();
  EXPECT_EQ(countCards(Card::Bomb), 0);
  EXPECT_NE(dialog<SORVEK_UIGameOver>(), nullptr);
}
