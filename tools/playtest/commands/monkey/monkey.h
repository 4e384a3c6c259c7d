#pragma once

#include "playtest/commands/monkey/watched_game.h"
#include "playtest/driver/bot.h"

namespace playtest {

// A player who does anything at any time. Pure chance would never clear a board, so it aims many of its
// taps at buttons, and in a calm mood it mostly makes the bot's moves.
class Monkey {
 public:
  Monkey(WatchedGame& game, Dice& dice) : game_(game), dice_(dice) {}

  // Launches the game and plays; only the game's exceptions end it.
  [[noreturn]] void play();

 private:
  void playAWhile();
  void doAnything();

  void tapAnywhere();
  void tapButton();
  void tapTwoButtonsInOneFrame();
  void drag();
  void useSecondFinger();
  void pressBack();
  void wait();
  void runLongFrame();
  void goToBackground();
  void jumpClock();
  void changeVideoResult();
  void changeNetwork();

  void goOn();
  void makeMove();
  void proveNotStuck();
  void proveHubComesToWait();
  bool proveBoardTakesMove();
  bool awaitBoardAtRest();

  engine::Vec2 anyPixel();
  engine::Vec2 anyButtonPixel();
  template <class Value, std::size_t Count>
  const Value& anyOf(const Value (&values)[Count]) {
    return values[dice_.below(Count)];
  }

  WatchedGame& game_;
  Dice& dice_;
  Aim aim_ = Aim::Win;
  bool isSecondFingerDown_ = false;
};

}  // namespace playtest
