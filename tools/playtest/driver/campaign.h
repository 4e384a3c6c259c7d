#pragma once

#include <optional>
#include <string>

#include "playtest/driver/level_run.h"

namespace playtest {

class Driver;

// A thrifty bot that goes from level to level through the hub and its dialogs. It opens the star chest and
// rescues a game with the props that it owns, but buys none, watches no video and waits for no timer.
class Campaign {
 public:
  struct Attempt {
    int level = 0;
    LevelOutcome outcome;
  };

  // The driver has loaded the game.
  Campaign(Driver& driver, unsigned seed);

  // Plays the first level not yet won, up to the dialog that ends it. Throws std::runtime_error when the
  // start cannot be paid for, or the screens lead nowhere.
  Attempt attemptLevel();

 private:
  void reachBoard();
  std::optional<std::string> nextButton() const;
  std::optional<std::string> nextHubButton() const;
  bool canPress(const std::string& button) const;

  Driver& driver_;
  unsigned seed_;
};

}  // namespace playtest
