/*
 * Checks what a win carries from levelState(), the level being played, into saveRecord(), the
 * lasting progress, and how score, coins and flags change on the way. Both are shared objects, and
 * win() runs the whole path: choose a level, set the stars, save. Wins within one test therefore
 * add up in the same record.
 */
#include "data/level_state.h"

#include "data/data_test.h"
#include "data/save_record.h"
#include "services/analytics.h"
#include "support/scripted_host.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class LevelState : public DataTest {
 protected:
  // Answers the coins that the win paid.
  static int win(int level, int stars) {
    const int before = saveRecord().SXAWRD_getLsardndCurrentCoin();
    levelState().SXAWRD_initLsardnd(level);
    levelState().SXAWRD_setLsardndCurrentStarCount(stars);
    levelState().SXAWRD_savaLsardndtoUserData();
    return saveRecord().SXAWRD_getLsardndCurrentCoin() - before;
  }

  SORVEK_GamePlayData& state = levelState();
};

TEST_F(LevelState, AWinPaysByItsStarsButNotTheCoinsAlreadyPickedUp) {
  state.SXAWRD_addLsardndCollectCoinInLevel(55);
  // A win pays 1400 and a share for its stars, so two stars pay 1400 + 700 = 2100; the 55 coins do
  // not appear in it.
  const std::pair<int, int> starCoins[] = {{1, 500}, {2, 700}, {3, 900}, {0, 2000}, {4, 2000}, {-1, 0}};
  for (const auto& [stars, coins] : starCoins) EXPECT_EQ(win(1, stars), 1400 + coins) << stars;
}

TEST_F(LevelState, OnlyAWinOfTheNewestLevelOpensTheNext) {
  SORVEK_UserData& record = saveRecord();
  record.SXAWRD_setLsardndActiveStage(5);
  state.SXAWRD_setLsardndCurrentScore(1200);
  // Level 3 lies below the active 5: its score is recorded, but nothing opens.
  win(3, 2);
  EXPECT_EQ(record.SXAWRD_getLsardndActiveStage(), 5);
  EXPECT_FALSE(record.SXAWRD_getLsardndIsNewUnLock());
  EXPECT_EQ(record.SXAWRD_getLsardndHeightScores().at("SK_003.tmx"), 1200);

  win(5, 3);
  EXPECT_EQ(record.SXAWRD_getLsardndActiveStage(), 6);
  EXPECT_TRUE(record.SXAWRD_getLsardndIsNewUnLock());
  // 2 + 3 stars: the win of the older level counts as well.
  EXPECT_EQ(record.SXAWRD_getLsardndCollectStarCount(), 5);
  EXPECT_EQ(record.SXAWRD_getLsardndCompleteLevelCount(), 2);

  // The level after INT_MAX would overflow, so the active level stops there.
  win(INT_MAX, 3);
  EXPECT_EQ(record.SXAWRD_getLsardndActiveStage(), INT_MAX);
}

TEST_F(LevelState, ReportsTheEndOfTheLastLevel) {
  ScriptedHost host;
  SORVEK_Analytics::m_bIsOpenAnalytics = true;
  win(199, 3);
  EXPECT_THAT(host.takeCalls(), testing::Not(Contains(HasSubstr("E_FinishAllLevels"))));
  win(200, 3);
  EXPECT_THAT(host.takeCalls(), Contains(HasSubstr("E_FinishAllLevels")));
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), 201);
}

TEST_F(LevelState, ComboScoreAndCoinsGrowWithoutOverflowing) {
  EXPECT_EQ(state.SXAWRD_addLsardndCurrentScoreWithBatter(3, true), 150);
  EXPECT_EQ(state.SXAWRD_addLsardndCurrentScoreWithBatter(3, false), 450);
  EXPECT_EQ(state.SXAWRD_addLsardndCurrentScoreWithBatter(INT_MAX, false), INT_MAX);
  // A step pays one coin more than its number, at most 10, and INT_MAX + 1 must not overflow on
  // the way to that limit.
  for (const auto& [step, coins] : {std::pair{0, 1}, {9, 10}, {INT_MAX, 10}}) {
    EXPECT_EQ(state.SXAWRD_getLsardndStepCoin(step), coins);
  }
}

TEST_F(LevelState, ChoosingALevelKeepsWhatOnlyClearingForgets) {
  state.SXAWRD_setLsardndIsAddInsterBombInInit(true);
  state.SXAWRD_setLsardndIsTutoriaStage(true);
  state.SXAWRD_addLsardndGameOverShowAdsCount(1);
  state.SXAWRD_addLsardndUseReverseCount(2);
  state.SXAWRD_initLsardnd(1000);
  // The number is padded to three digits, as in "SK_003.tmx"; a longer one is not cut.
  EXPECT_EQ(state.SXAWRD_getLsardndCurrentLevelName(), "SK_1000.tmx");
  state.SXAWRD_initLsardnd("mine.tmx");
  EXPECT_EQ(state.SXAWRD_getLsardndCurrentLevel(), 0);
  EXPECT_TRUE(state.SXAWRD_getLsardndIsAddInsterBombInInit());

  // Resets the bomb flag and the count of ads, but the tutorial flag and the reverse count
  // survive, so a caller who wants those reset has to do it separately.
  state.SXAWRD_clearLsardndData();
  EXPECT_FALSE(state.SXAWRD_getLsardndIsAddInsterBombInInit());
  EXPECT_EQ(state.SXAWRD_getLsardndGameOverShowAdsCount(), 0);
  EXPECT_EQ(state.SXAWRD_getLsardndCompleteLevelCoin(), 0);
  EXPECT_TRUE(state.SXAWRD_getLsardndIsTutoriaStage());
  EXPECT_EQ(state.SXAWRD_getLsardndUseReverseCount(), 2);
}

}  // namespace
