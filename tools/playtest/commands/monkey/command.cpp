// playtest monkey: random deeds all over the game, through many starts on one data folder. An odd seed begins
// with a fresh install, an even one with a late-game save. The last line tells where the monkey has been.

#include "playtest/command.h"

#include <sys/mman.h>

#include <climits>
#include <iostream>
#include <memory>
#include <system_error>

#include "data/constants.h"
#include "data/save_record.h"
#include "engine/io/log.h"
#include "playtest/commands/monkey/monkey.h"
#include "playtest/driver/isolation.h"
#include "playtest/driver/json_line.h"

namespace playtest {
namespace {

struct Options {
  unsigned seed = 0;
  long frames = 0;
};

constexpr int kLongestLife = 24000;  // frames from a start to the kill
constexpr std::pair<int, int> kScreenSizes[] = {{540, 960}, {540, 1170}, {768, 1024}, {1280, 720}};
constexpr const char* kLanguages[] = {"en", "es", "de", "zh", "fr"};

// In memory that every process of the run sees, so that even a crash leaves its last entry.
std::shared_ptr<Logbook> makeSharedLogbook() {
  void* memory = ::mmap(nullptr, sizeof(Logbook), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "the logbook");
  return {new (memory) Logbook, [](Logbook* logbook) { ::munmap(logbook, sizeof(Logbook)); }};
}

// One seed's run. The game's singletons allow one start in a process, so each start has its own.
class Run {
 public:
  explicit Run(const Options& options) : options_(options), dice_(options.seed) {
    std::tie(platform_.width, platform_.height) = kScreenSizes[dice_.below(std::size(kScreenSizes))];
    platform_.dataFolder = folder_.path();
    player_.language = kLanguages[dice_.below(std::size(kLanguages))];
    if (dice_.percent(50)) player_.userId = "monkey";
  }

  bool play() {
    bool isAllWell = options_.seed % 2 == 1 || runIsolated(name(), [this] { return saveLateGame(); });
    const int firstLevel = logbook_->savedLevel;
    while (isAllWell && logbook_->frames < options_.frames) {
      const long lastFrame = std::min(options_.frames, logbook_->frames + 1 + dice_.below(kLongestLife));
      const Dice dice(dice_.below(INT_MAX));  // what a start draws never comes back to this process
      isAllWell = runIsolated(name(), [&] { return playOneStart(dice, lastFrame); });
    }
    report(firstLevel, isAllWell);
    return isAllWell;
  }

 private:
  std::string name() const { return "seed " + std::to_string(options_.seed); }

  bool saveLateGame() {
    constexpr int kLastLevel = SORVEK_CommonData::m_nMaxStage;
    constexpr int kPurses[] = {0, 9000, 200'000, 2'000'000'000};
    const int level = dice_.percent(20) ? kLastLevel : 1 + dice_.below(kLastLevel);
    Driver driver(platform_, player_);
    driver.load();
    recordWinsBelow(level);
    SORVEK_UserData& record = saveRecord();
    record.SXAWRD_addLsardndCurrentCoin(kPurses[dice_.below(std::size(kPurses))] -
                                        record.SXAWRD_getLsardndCurrentCoin());
    record.SXAWRD_savaLsardndData();
    logbook_->savedLevel = level;
    return true;
  }

  bool playOneStart(Dice dice, long lastFrame) {
    engine::setLogSink([](std::string_view) {});
    WatchedGame game(platform_, player_, *logbook_, lastFrame);
    try {
      try {
        Monkey(game, dice).play();
      } catch (const WatchedGame::TimeIsUp&) {
        game.finish();
      }
      return true;
    } catch (const std::runtime_error& fault) {
      std::cerr << name() << " frame " << logbook_->frames << " on " << nameOf(game.screen()) << ": "
                << fault.what() << '\n';
      return false;
    }
  }

  void report(int firstLevel, bool isAllWell) const {
    json::Members visits;
    for (std::size_t screen = 0; screen < kScreenCount; ++screen) {
      visits.emplace_back(nameOf(static_cast<Screen>(screen)), json::number(logbook_->visits[screen]));
    }
    std::cout << json::object({{"seed", json::number(options_.seed)},
                               {"frames", json::number(logbook_->frames)},
                               {"result", json::text(isAllWell ? "ok" : "fault")},
                               {"starts", json::number(logbook_->starts)},
                               {"from", json::number(firstLevel)},
                               {"reached", json::number(logbook_->savedLevel)},
                               {"visits", json::object(visits)}})
              << std::endl;
  }

  const Options options_;
  Dice dice_;
  const engine::TemporaryFolder folder_;
  const std::shared_ptr<Logbook> logbook_ = makeSharedLogbook();
  engine::HeadlessOptions platform_;
  desktop::Player player_;
};

const Command command("monkey", "Do anything at any time, all over the game", [](CLI::App& line) {
  const auto options = std::make_shared<Options>();
  line.add_option("--seed", options->seed, "Odd for a fresh install, even for a late-game save")->required();
  line.add_option("--frames", options->frames, "How long to go on")->required()->check(CLI::PositiveNumber);
  return [options] { return Run(*options).play(); };
});

}  // namespace
}  // namespace playtest
