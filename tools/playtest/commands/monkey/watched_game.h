#pragma once

#include <array>
#include <cstdint>

#include "playtest/commands/monkey/screens.h"
#include "playtest/driver/checks.h"
#include "playtest/driver/driver.h"

namespace playtest {

// What a run carries from one start of the game to the next. Plain data, since processes share it.
struct Logbook {
  std::int64_t clockMillis = engine::HeadlessPlatform::kStartMillis;
  long frames = 0;
  int starts = 0;
  int savedLevel = 1;  // the game has been seen to store at least this one
  std::array<int, kScreenCount> visits{};
};

// One start of the game, checked as it runs. A frame throws std::runtime_error at a fault, and TimeIsUp
// once the logbook has counted `lastFrame`: like a real kill, that comes in the middle of anything.
class WatchedGame : public Driver {
 public:
  struct TimeIsUp {};

  WatchedGame(const engine::HeadlessOptions& options, const desktop::Player& player, Logbook& logbook,
              long lastFrame);

  void runFrame(float seconds) override;
  Screen screen() const { return screen_; }
  // Ends the scenes, and checks that nothing of them is left.
  void finish();

  static void require(const Faults& faults);

 private:
  void noteScreen();
  void inspect();
  void checkNothingIsLeft();

  Logbook& logbook_;
  const long lastFrame_;
  Screen screen_ = Screen::Loading;
  int framesOnScreen_ = 0;
  LeakWatch leaks_;
  std::size_t fewestObjects_ = SIZE_MAX;  // of all moments between two scenes
};

}  // namespace playtest
