// playtest play: the bot plays levels, and each game ends with a line that tells how it went.

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "data/level_state.h"
#include "data/save_record.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "playtest/command.h"
#include "playtest/driver/checks.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/isolation.h"
#include "playtest/driver/json_line.h"
#include "playtest/driver/level_run.h"

namespace playtest {
namespace {

constexpr int kMostOfAnything = 1000000;

struct Options {
  unsigned seed = 1;
  unsigned games = 1;
  int props = 0;
  bool undo = false;
  bool trace = false;
  bool blind = false;
  std::vector<std::string> levels;
};

// Score, stars and message boxes are read from the live game, so playGame calls this before it
// closes the level. The line is flushed at once, which lets a reader follow the games as they end.
void printResult(const std::string& level, unsigned seed, const LevelOutcome& outcome, const Driver& driver) {
  std::vector<std::string> errors;
  for (const engine::MessageBox& box : driver.messageBoxes()) errors.push_back(json::text(box.text));
  std::cout << json::object({{"level", json::text(level)},
                             {"seed", std::to_string(seed)},
                             {"result", json::text(nameOf(outcome.result))},
                             {"moves", json::number(outcome.moves)},
                             {"props", json::number(outcome.props)},
                             {"score", json::number(levelState().SXAWRD_getLsardndCurrentScore())},
                             {"stars", json::number(levelState().SXAWRD_getLsardndCurrentStarCount())},
                             {"errors", json::array(errors)}})
            << std::endl;
}

// The bot's limit decides how many props it uses, not what a new player owns.
void stockUp(const Options& options) {
  // A count that stands in for no limit, because the undo option is a plain yes or no.
  constexpr int kPlentyOfUndos = 10000;
  saveRecord().SXAWRD_addLsardndPropsBombCount(options.props);
  saveRecord().SXAWRD_addLsardndPropsReshuffleCount(options.props);
  if (options.undo) saveRecord().SXAWRD_addLsardndPropsReverseCount(kPlentyOfUndos);
}

// Plays one game from opening to leak check. The result depends on the list of faults alone and
// not on outcome.result, which goes only into the printed line.
bool playGame(Driver& driver, const Options& options, const std::string& level, unsigned seed) {
  Habits habits;
  habits.props = options.props;
  habits.undoes = options.undo;
  driver.openLevel(level, seed);
  // The same seed opens the level and drives the run, so a game can be repeated from its level,
  // seed and options.
  LevelRun run(driver, habits, seed);
  if (options.trace) run.traceTo(std::cout);
  LevelOutcome outcome = run.play();
  printResult(level, seed, outcome, driver);

  driver.closeLevel();
  // Comes after closeLevel, since until then the level's objects are rightly alive. Both checks
  // add to the faults that the run itself collected.
  run.checkNothingIsLeft(outcome.faults);
  checkNoResourceIsMissing(outcome.faults);
  for (const std::string& fault : outcome.faults)
    std::cerr << "level " << level << " seed " << seed << ": " << fault << '\n';
  return outcome.faults.empty();
}

// Loads the game once and then plays each game through runIsolated, level by level. One failed
// game makes the whole command fail, but the remaining games are still played.
bool play(const Options& options) {
  Driver driver;
  driver.load();
  stockUp(options);
  engine::renderer().setBlind(options.blind);
  // Every game starts from the same save. What one game saves is put back, or the next would find a newer
  // save on the disk than the one it holds, as a second game on the folder would, and keep it aside.
  const std::string settingsFile = engine::files().writableFolder() + "settings.json";
  // Empty if there is no save to read; the loop then deletes whatever a game has written instead
  // of restoring it.
  const std::optional<std::string> startingSave = engine::readFile(settingsFile);
  bool isAllWell = true;
  for (const std::string& level : options.levels) {
    for (unsigned game = 0; game < options.games; ++game) {
      // Seed 5 with three games gives 5, 6 and 7, and each level starts again at 5, so levels are
      // compared on the same seeds.
      const unsigned seed = options.seed + game;
      const std::string name = "level " + level + " seed " + std::to_string(seed);
      // The compound assignment evaluates its right side even after a failure. A short-circuiting
      // && would skip the games that follow.
      isAllWell &= runIsolated(name, [&] { return playGame(driver, options, level, seed); });
      if (!startingSave) {
        // Does not throw if the file is absent, as after a game that saved nothing.
        std::filesystem::remove(settingsFile);
      } else if (!engine::writeFile(settingsFile, *startingSave)) {
        // Going on would start the next game from a different save, so the whole command stops
        // here.
        throw std::runtime_error("cannot put back the save in " + settingsFile);
      }
    }
  }
  return isAllWell;
}

const Command command("play", "Let the bot play levels", [](CLI::App& line) {
  // Parsing fills these fields after this function has returned, so they live on the heap, and the
  // returned callback shares their ownership.
  const auto options = std::make_shared<Options>();
  line.add_option("--seed", options->seed, "The first game's seed; each further game takes the next");
  // Zero is refused here, so a level that is named is played at least once.
  line.add_option("--games", options->games, "Games for each level")->check(CLI::Range(1, kMostOfAnything));
  line.add_option("--props", options->props, "Props that the bot may spend when out of moves")
      ->check(CLI::Range(0, kMostOfAnything));
  line.add_flag("--undo", options->undo, "Also take moves back");
  line.add_flag("--trace", options->trace, "Print the board at the start and after each action");
  line.add_flag("--blind", options->blind, "Do not walk the scene: the same games, sooner");
  line.add_option("LEVEL", options->levels, "A level's number, or the path of a .tmx file")->required();
  return [options] { return play(*options); };
});

}  // namespace
}  // namespace playtest
