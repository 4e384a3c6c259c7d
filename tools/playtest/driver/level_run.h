#pragma once

#include <iosfwd>
#include <optional>

#include "playtest/driver/bot.h"
#include "playtest/driver/checks.h"
#include "screens/play/hud.h"

namespace playtest {

class Driver;

// How the bot goes about a level.
struct Habits {
  int props = 0;            // the most that it spends when out of moves; the player must own or afford them
  bool undoes = false;      // takes moves back, also while they still animate
  bool isRestless = false;  // also uses props for no reason, and moves on before the board has come to rest
};

enum class LevelResult { Win, NoMoves, Stuck, NotBuilt };
const char* nameOf(LevelResult result);

struct LevelOutcome {
  LevelResult result = LevelResult::Stuck;
  int moves = 0;  // matches and tiles used, those taken back included
  int props = 0;
  int undos = 0;
  Faults faults;  // never empty for a stuck game
};

// The bot's game on the driver's open board, at a person's pace, with every check after every action.
class LevelRun {
 public:
  LevelRun(Driver& driver, Habits habits, unsigned seed);

  // Prints a JSON line for the board at the start and after each action.
  void traceTo(std::ostream& out) { trace_ = &out; }
  // Ends at the first fault, or with the win or the no-more-moves dialog open and ready.
  LevelOutcome play();
  // Once the level has been left.
  void checkNothingIsLeft(Faults& faults) const { leaks_.check(faults); }

 private:
  // The board before a step of the undo history. Only a move records the combo.
  struct Checkpoint {
    BoardState board;
    std::optional<SORVEK_UIGamePlay::ComboState> combo;
  };

  void takeTurn();
  void move(bool isHasty);
  void deselect();
  void useProp();
  void undo();
  void rescue();
  std::optional<LevelResult> faceDialog();

  void press(const std::string& button);
  void finishAction(const char* action, const std::vector<std::string>& taps = {});
  void comeToRest();
  bool isOver() const;
  void fail(const std::string& fault) { outcome_.faults.push_back(fault); }

  Driver& driver_;
  SORVEK_GamePlay& board_;
  const Habits habits_;
  Dice dice_;
  std::ostream* trace_ = nullptr;
  LevelOutcome outcome_;
  std::vector<Checkpoint> checkpoints_;
  int movesAtLastRescue_ = -1;
  int rescues_ = 0;
  bool usedBomb_ = false;
  LeakWatch leaks_;
};

}  // namespace playtest
