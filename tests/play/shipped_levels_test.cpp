/*
 * Lets the bot play the shipped levels, ten to a test, without props, and asks that each is won
 * with at least one star. win() opens a level anew with seeds 1 to 20 and stops at the first win.
 */
#include "data/constants.h"
#include "data/level_state.h"
#include "engine/io/log.h"
#include "play/level_test.h"
#include "playtest/driver/level_run.h"

namespace {

using playtest::LevelResult;
using testing::IsEmpty;

constexpr int kLevelsInATest = 10;

class ShippedLevels : public LevelTest, public testing::WithParamInterface<int> {
 public:
  // Answers the stars of the first win without props.
  std::optional<int> win(int level) {
    constexpr unsigned kMostGames = 20;
    for (unsigned seed = 1; seed <= kMostGames; ++seed) {
      openLevel(std::to_string(level), seed);
      const playtest::LevelOutcome outcome = playtest::LevelRun(*this, {}, seed).play();
      const int stars = levelState().SXAWRD_getLsardndCurrentStarCount();
      closeLevel();
      // Lost games are checked for faults too, so this stands before the return on a win.
      EXPECT_THAT(outcome.faults, IsEmpty()) << "seed " << seed;
      if (outcome.result == LevelResult::Win) return stars;
    }
    return std::nullopt;
  }
};

TEST_P(ShippedLevels, AreWonWithoutPropsAndEarnAStar) {
  for (int level = GetParam(); level < GetParam() + kLevelsInATest; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_THAT(win(level), testing::Optional(testing::Ge(1)));
  }
  EXPECT_THAT(complaints(), IsEmpty());
  EXPECT_THAT(engine::missingResources(), IsEmpty());
}

// Range leaves out its end. The parameters 1, 11, 21 and so on give the blocks 1-10, 11-20, 21-30,
// which do not overlap.
INSTANTIATE_TEST_SUITE_P(From, ShippedLevels,
                         testing::Range(1, SORVEK_CommonData::m_nMaxStage, kLevelsInATest),
                         testing::PrintToStringParamName());

}  // namespace
