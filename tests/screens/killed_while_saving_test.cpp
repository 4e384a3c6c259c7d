/*
 * Kills a saving game with SIGKILL, over and over, and checks that the next start still finds a
 * whole save. A forked child runs the game on a shared folder and writes its coins to a pipe, once
 * as loaded and then after each save. The parent kills it at a drawn moment, drains the pipe to
 * learn the last save reported, and holds the next child's first report against that. At the end
 * it looks for files that do not belong in the folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include "data/save_record.h"
#include "engine/io/descriptor.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/temporary_folder.h"
#include "playtest/driver/bot.h"
#include "playtest/driver/driver.h"

namespace {

namespace fs = std::filesystem;

// Starts the game and saves one coin more, again and again. Reports the coins as loaded, and after each save.
[[noreturn]] void saveUntilKilled(const std::string& folder, int report) noexcept {
  ::setenv("TMPDIR", folder.c_str(), 1);  // this process will never tidy up
  engine::HeadlessOptions options;
  options.dataFolder = folder + "data";
  playtest::Driver game(options, {"ann"});
  game.start();
  game.step(5);
  for (;;) {
    const int coins = saveRecord().SXAWRD_getLsardndCurrentCoin();
    // Written before the coins go up, so the first report is the loaded sum, and a later one tells
    // that the save of that sum has returned.
    if (::write(report, &coins, sizeof coins) < 0) std::abort();
    saveRecord().SXAWRD_addLsardndCurrentCoin(1);
    saveRecord().SXAWRD_savaLsardndData();
  }
}

std::optional<int> nextReport(const engine::Descriptor& pipe) {
  int coins = 0;
  // A read of 0 bytes is the end of the pipe: the child is dead and its reports are used up.
  return ::read(pipe.get(), &coins, sizeof coins) > 0 ? std::optional(coins) : std::nullopt;
}

TEST(KilledWhileSaving, TheNextStartHasTheLastOrThePreviousSave) {
  constexpr int kKills = 500;
  const engine::TemporaryFolder folder;
  playtest::Dice dice(1);
  int completed = 10000;  // a new player's coins
  int killsInMidWrite = 0;
  int killsWhileKeeping = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const engine::Descriptor reports(ends[0]);
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    // The child must not go on into the parent's part of the test: the function does not return,
    // and being noexcept it lets no exception out either.
    if (game == 0) saveUntilKilled(folder.path(), ends[1]);
    ::close(ends[1]);

    const std::optional<int> loaded = nextReport(reports);
    // One save is timed, so that the kills spread over all of the next, however slow the disk.
    const auto began = std::chrono::steady_clock::now();
    const std::optional<int> savedOnce = nextReport(reports);
    // A save of 10 ms and a draw of 50 give a wait of 5 ms. Draws above 100 reach past the length
    // of one save.
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - began) * dice.below(120) / 100);
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // One more than the last report is right too: the kill may fall after the save was done but
    // before its report. With 10007 reported, 10008 may be on disk. An empty report equals neither
    // and fails.
    ASSERT_TRUE(loaded == completed || loaded == completed + 1)
        << "after kill " << kill << ": " << loaded.value_or(-1) << " coins in place of " << completed;

    // The end of the pipe comes only because the parent has closed its own copy of the writing
    // end; otherwise this would wait forever.
    for (std::optional<int> coins = savedOnce; coins; coins = nextReport(reports)) completed = *coins;
    killsInMidWrite += fs::exists(folder.path() + "data/settings.json.new");
    killsWhileKeeping += fs::exists(folder.path() + "data/settings.json.previous.new");
    const std::optional<Json::Value> previous =
        engine::parseJson(engine::readFile(folder.path() + "data/settings.json.previous").value_or(""));
    ASSERT_TRUE(previous && engine::jsonMember(*previous, "ann").isString())
        << "after kill " << kill << " the generation before holds no save";
  }
  RecordProperty("killsInMidWrite", killsInMidWrite);
  RecordProperty("killsWhileKeepingTheGenerationBefore", killsWhileKeeping);
  // Without a kill that left a draft behind, the run would have shown nothing about interrupted
  // writes.
  EXPECT_GT(killsInMidWrite, 0);
  const std::set<std::string> expected = {"settings.json",
                                          "settings.json.new",
                                          "settings.json.previous",
                                          "settings.json.previous.new",
                                          "cloud_ann.json",
                                          "cloud_ann.json.new",
                                          "game.lock"};
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path() + "data")) {
    EXPECT_EQ(expected.count(entry.path().filename()), 1u)
        << entry.path() << " is none of the settings, the generation before, the cloud copy, a draft of each "
        << "and the lock";
  }
}

}  // namespace
