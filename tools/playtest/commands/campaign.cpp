// playtest campaign: the bot plays from a fresh install, level after level, on the coins that it earns.

#include "playtest/driver/campaign.h"

#include <iostream>
#include <memory>

#include "data/constants.h"
#include "data/save_record.h"
#include "playtest/command.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/json_line.h"

namespace playtest {
namespace {

constexpr int kMostAttemptsAtALevel = 30;

struct Options {
  unsigned seed = 1;
  int lastLevel = SORVEK_CommonData::m_nMaxStage;
};

int reached() { return saveRecord().SXAWRD_getLsardndActiveStage(); }
std::string coins() { return json::number(saveRecord().SXAWRD_getLsardndCurrentCoin()); }

// Answers what ended the campaign early, if anything did.
Faults playLevels(Driver& driver, const Options& options, int& attempts) try {
  Campaign campaign(driver, options.seed);
  // The save record decides when the campaign is over: with --to 3 the loop ends once the active
  // stage is 4. A lost attempt leaves the loop to try again.
  for (int losses = 0; reached() <= options.lastLevel;) {
    const auto [level, outcome] = campaign.attemptLevel();
    ++attempts;
    // Printed before the faults are looked at, so the attempt that went wrong has its line too.
    std::cout << json::object({{"level", json::text(std::to_string(level))},
                               {"result", json::text(nameOf(outcome.result))},
                               {"props", json::number(outcome.props)},
                               {"coins", coins()}})
              << std::endl;
    if (!outcome.faults.empty()) return outcome.faults;
    // Counts losses in a row: lose, lose, win gives 1, 2, 0. The caller's count of attempts goes
    // on over all levels.
    losses = outcome.result == LevelResult::Win ? 0 : losses + 1;
    if (losses == kMostAttemptsAtALevel) return {"the level is never won"};
  }
  return {};
} catch (const std::runtime_error& error) {
  // The handler covers the whole function, so an exception from the Campaign's constructor or from
  // an attempt comes back as an ordinary fault, and the summary is still printed.
  return {error.what()};
}

bool playCampaign(const Options& options) {
  Driver driver;
  // Has to come before playLevels, whose loop reads the save record at once.
  driver.load();
  int attempts = 0;
  Faults faults = playLevels(driver, options, attempts);
  std::cout << json::object({{"reached", json::number(reached())},
                             {"attempts", json::number(attempts)},
                             {"coins", coins()}})
            << std::endl;

  // These last checks get the same list, so a campaign that won its levels can still fail here.
  checkNoMessageBox(driver, faults);
  checkNoResourceIsMissing(faults);
  for (const std::string& fault : faults) std::cerr << "level " << reached() << ": " << fault << '\n';
  return faults.empty();
}

const Command command("campaign", "Play from a fresh install, through hub and dialogs", [](CLI::App& line) {
  // Shared because the parser writes into these fields after this function has returned. The
  // returned lambda keeps them alive until the command runs.
  const auto options = std::make_shared<Options>();
  line.add_option("--seed", options->seed, "The same seed gives the same campaign");
  line.add_option("--to", options->lastLevel, "The last level to win")
      ->type_name("LEVEL")
      ->check(CLI::Range(1, SORVEK_CommonData::m_nMaxStage));
  return [options] { return playCampaign(*options); };
});

}  // namespace
}  // namespace playtest
