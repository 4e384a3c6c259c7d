#include <cstdlib>

#include "data/save_record.h"
#include "play/level_test.h"
#include "playtest/driver/level_run.h"

namespace {

// The bot on the maps of levels/, which together hold every kind of tile and overlay.
class SeededGames : public LevelTest, public testing::WithParamInterface<const char*> {
 public:
  SeededGames() {
    saveRecord().SXAWRD_addLsardndPropsReverseCount(100000);
    saveRecord().SXAWRD_addLsardndCurrentCoin(100000000);
  }

  void playGame(unsigned seed) {
    openLevel(PELMORA_TESTS_DIR "/play/levels/" + std::string(GetParam()) + ".tmx", seed);
    playtest::Habits habits;
    habits.props = 4;
    habits.undoes = habits.isRestless = true;
    playtest::LevelRun run(*this, habits, seed);

    playtest::LevelOutcome outcome = run.play();
    closeLevel();
    run.checkNothingIsLeft(outcome.faults);
    EXPECT_THAT(outcome.faults, testing::IsEmpty()) << "seed " << seed;
    EXPECT_GT(outcome.moves, 0);
  }
};

// PELMORA_GAMES sets the games a map; the asan preset plays 40, and 200 makes a long run.
TEST_P(SeededGames, KeepEveryInvariantUnderHastePropsAndUndo) {
  const char* asked = std::getenv("PELMORA_GAMES");
  const unsigned games = asked ? std::stoul(asked) : 6;
  for (unsigned seed = 1; seed <= games; ++seed) playGame(seed);
  EXPECT_THAT(complaints(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, SeededGames,
                         testing::Values("pyramid", "single_use", "bears_and_crates", "trunks_and_pins",
                                         "overlays", "staggered_and_floating"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
