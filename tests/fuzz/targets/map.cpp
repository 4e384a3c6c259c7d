// A level file: read, built into a board, and played for a few moves.

#include "data/map_reader.h"
#include "fuzz/game.h"
#include "fuzz/target.h"
#include "play/game_play.h"
#include "playtest/driver/bot.h"
#include "playtest/driver/checks.h"

namespace fuzz {
namespace {

constexpr unsigned kSeed = 1;
constexpr int kMoves = 3;
constexpr int kMostFramesToWait = 10;

// Answers whether the board has come into play; its structure must be sound either way.
bool awaitPlay(const SORVEK_GamePlay& board) {
  game().skim(1);
  for (int frame = 0; frame < kMostFramesToWait && !board.isInPlay(); ++frame) game().skim(1);
  playtest::Faults faults;
  playtest::checkStructure(playtest::BoardState(board), faults);
  for (const std::string& fault : faults) require(false, fault);
  return board.isInPlay();
}

void makeMove(const SORVEK_GamePlay& board, playtest::Dice& dice) {
  const playtest::BoardState state(board);
  for (const playtest::TileState* tile : playtest::chooseMove(state, dice)) {
    if (const auto point = playtest::tapPoint(state, *tile)) game().tapAt(*point);
  }
}

}  // namespace

void tryInput(const std::string& input) {
  const std::string path = game().plant("fuzzed.tmx", input);
  SORVEK_MapReader().parseJsonFile(path);
  // Every unreadable map gives the same empty board.
  if (!SORVEK_MapReader().SXAWRD_parseLsardndXML(path)) return;

  game().openLevel(path, kSeed);
  const engine::Ref<SORVEK_GamePlay> board = game().board();
  require(board, "no board has opened");
  playtest::Dice dice(kSeed);
  for (int move = 0; awaitPlay(*board) && move < kMoves; ++move) makeMove(*board, dice);
  game().closeLevel();
}

}  // namespace fuzz
