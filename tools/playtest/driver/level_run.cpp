/*
 * Plays a level turn by turn until a dialog ends it or a fault is found. A turn waits, then makes
 * a move, an undo or a use of a prop; once that is done, the board's logic is awaited and its
 * state checked and traced. Faults gather in one list that stops the loop. Checkpoints pair with
 * steps of the undo history, so that an undo can be compared with the board as it was.
 */
#include "playtest/driver/level_run.h"

#include <cmath>
#include <ostream>
#include <utility>

#include "play/game_play.h"
#include "play/game_record.h"
#include "playtest/driver/driver.h"
#include "screens/play/no_moves_dialog.h"
#include "screens/play/win_dialog.h"

namespace playtest {
namespace {

// A person's pace, in frames: the search for a move once the board is at rest, and the way to the second
// tile.
constexpr int kShortestSearch = 12;
constexpr int kLongestSearch = 132;
constexpr int kReach = 16;

// In percent.
constexpr int kUndoChance = 20;
constexpr int kHasteChance = 50;
constexpr int kIdlePropChance = 8;
constexpr int kBombRescueChance = 30;

constexpr int kMostActions = 3000;
constexpr float kLongestWait = 120;

constexpr struct {
  const char* action;
  const char* button;
} kProps[] = {{"bomb", kBombButton}, {"reshuffle", kReshuffleButton}, {"hint", kHintButton}};

bool isSameCombo(const SORVEK_UIGamePlay::ComboState& a, const SORVEK_UIGamePlay::ComboState& b) {
  return a.level == b.level && a.steps == b.steps && a.rewardIndex == b.rewardIndex &&
         std::abs(a.secondsLeft - b.secondsLeft) < 0.001f;
}

}  // namespace

const char* nameOf(LevelResult result) {
  // In the order of the enumerators, whose values index the names.
  constexpr const char* kNames[] = {"win", "no-moves", "stuck", "not-built"};
  return kNames[static_cast<int>(result)];
}

// The driver must already have a board open: it is dereferenced here and kept by reference.
LevelRun::LevelRun(Driver& driver, Habits habits, unsigned seed)
    : driver_(driver), board_(*driver.board()), habits_(habits), dice_(seed) {}

LevelOutcome LevelRun::play() {
  if (board_.nodesBottomUp().empty()) {
    outcome_.result = LevelResult::NotBuilt;
    return outcome_;
  }
  finishAction("start");
  leaks_.watch(board_);
  // Turns and rescues both count towards the limit. A fault ends the loop with the result still
  // Stuck, its initial value.
  for (int actions = 0; outcome_.faults.empty(); ++actions) {
    if (actions == kMostActions) {
      fail("the game does not end");
    } else if (!isOver()) {
      takeTurn();
    } else if (const auto result = faceDialog()) {
      outcome_.result = *result;
      break;
    }
  }
  leaks_.watch(*board_.parent());
  return outcome_;
}

void LevelRun::takeTurn() {
  // The chance is rolled last, so a bot with nothing to undo draws no number here; another order
  // would change the game that a seed gives.
  const bool wantsUndo = habits_.undoes && !checkpoints_.empty() && dice_.percent(kUndoChance);
  // A bot that is not restless hurries only into an undo: 50% of 20%, or about one turn in ten
  // while it has a checkpoint.
  const bool isHasty = (wantsUndo || habits_.isRestless) && dice_.percent(kHasteChance);
  if (isHasty) {
    driver_.step(dice_.below(2 * kReach));
  } else {
    comeToRest();
    driver_.idle(kShortestSearch + dice_.below(kLongestSearch - kShortestSearch));
  }
  // The wait may have ended the level or found a fault; play() deals with both.
  if (isOver() || !outcome_.faults.empty()) return;
  if (wantsUndo) return undo();
  if (habits_.isRestless && dice_.percent(kIdlePropChance)) return useProp();
  move(isHasty);
}

void LevelRun::move(bool isHasty) {
  const BoardState before(board_);
  const auto tiles = chooseMove(before, dice_);
  // On a hasty turn the tiles may still be moving, so having no move is a fault only at rest;
  // otherwise the turn just passes.
  if (tiles.empty()) return isHasty ? void() : fail("no move can be reached");

  std::vector<std::string> taps;
  SORVEK_UIGamePlay::ComboState combo{};
  const std::size_t steps = board_.history().stepCount();
  for (const TileState* tile : tiles) {
    if (!taps.empty() && !isHasty) driver_.idle(kReach);
    // Read again before each tap, so that the checkpoint holds the combo as it was just before the
    // last tap, not before the pause between the tiles.
    combo = board_.SXAWRD_getLsardndUIGamePlay()->comboState();
    if (const auto point = tapPoint(before, *tile)) driver_.tapAt(*point);
    taps.push_back(tile->place());
  }
  // On a moving board a tap can miss.
  if (board_.isInPlay() && board_.history().stepCount() == steps)
    return isHasty ? deselect() : fail("the taps made no move");
  ++outcome_.moves;
  checkpoints_.push_back({before, combo});
  finishAction(tiles.size() == 1 ? "single" : "match", taps);
}

// Taps the selected tile again, once it can be reached.
void LevelRun::deselect() {
  comeToRest();
  const BoardState state(board_);
  for (const TileState& tile : state.tiles) {
    if (tile.isSelected) driver_.tapAt(tapPoint(state, tile).value());
  }
}

void LevelRun::useProp() {
  const auto& prop = kProps[dice_.below(std::size(kProps))];
  const BoardState before(board_);
  const std::size_t steps = board_.history().stepCount();
  press(prop.button);
  ++outcome_.props;
  finishAction(prop.action);
  // A prop that adds no history step gets no checkpoint, or the next undo would be compared with
  // the wrong board.
  if (board_.history().stepCount() > steps) checkpoints_.push_back({before, std::nullopt});
}

void LevelRun::undo() {
  const Checkpoint checkpoint = std::move(checkpoints_.back());
  checkpoints_.pop_back();
  leaks_.watch(board_);  // a reward tile is about to go
  press(kUndoButton);
  ++outcome_.undos;

  Faults differences;
  checkSame(checkpoint.board, BoardState(board_), differences);
  if (checkpoint.combo &&
      !isSameCombo(*checkpoint.combo, board_.SXAWRD_getLsardndUIGamePlay()->comboState())) {
    differences.push_back("the combo differs");
  }
  for (const std::string& difference : differences) fail("after an undo, " + difference);
  finishAction("undo");
}

// Answers how the level has ended, unless a prop has taken it further.
std::optional<LevelResult> LevelRun::faceDialog() {
  driver_.awaitDialog(kLongestWait);
  if (driver_.dialog<SORVEK_UIGameWin>()) return LevelResult::Win;
  if (!driver_.dialog<SORVEK_UIGameOver>()) {
    fail("the level is over, but no dialog says so");
    return LevelResult::Stuck;
  }
  // With props at 2, the third such dialog ends the level.
  if (rescues_ >= habits_.props) return LevelResult::NoMoves;
  rescue();
  return std::nullopt;
}

void LevelRun::rescue() {
  // The initial -1 matches no move count, so the first rescue is never in vain. If two rescues in
  // a row come at 40 moves, the second switches to the other prop.
  const bool wasInVain = std::exchange(movesAtLastRescue_, outcome_.moves) == outcome_.moves;
  usedBomb_ = wasInVain ? !usedBomb_ : dice_.percent(kBombRescueChance);
  ++rescues_;
  driver_.step(kReach);
  press(usedBomb_ ? "Button_UseBomb" : "Button_Reshuffle");
  // With the rescues set to the limit, play() meets the open dialog again and ends with NoMoves.
  if (driver_.dialog()) {  // the player cannot pay
    rescues_ = habits_.props;
    return;
  }
  ++outcome_.props;
  checkpoints_.clear();  // taking the prop back would only bring the dialog again
  finishAction(usedBomb_ ? "bomb" : "reshuffle");
}

void LevelRun::press(const std::string& button) {
  if (!driver_.press(button)) fail(button + " is not shown");
}

// Waits until the action's logic is complete; its pictures may still be moving.
void LevelRun::finishAction(const char* action, const std::vector<std::string>& taps) {
  if (!driver_.stepUntil([this] { return board_.isInPlay() || isOver(); }, kLongestWait)) {
    return fail("stuck in " + board_.SXAWRD_getLsardndNowStateName() + " after " + action);
  }
  const BoardState state(board_);
  checkStructure(state, outcome_.faults);
  // The line is written even when the check above has found a fault, so the trace ends with the
  // faulty board.
  if (!trace_) return;
  json::Members line{{"action", json::text(action)}, {"taps", json::array(taps)}};
  for (auto& member : state.toJson()) line.push_back(std::move(member));
  *trace_ << json::object(line) << '\n';
}

void LevelRun::comeToRest() {
  if (!driver_.awaitRest(kLongestWait)) return fail("the board does not come to rest");
  checkAtRest(board_, BoardState(board_), outcome_.faults);
}

// Covers winning and losing alike; faceDialog() tells them apart by the dialog.
bool LevelRun::isOver() const {
  const std::string state = board_.SXAWRD_getLsardndNowStateName();
  return state == "GameOver" || state == "GameOverHandle" || state == "GameWin" || state == "GameEnd";
}

}  // namespace playtest
