#pragma once

#include <random>
#include <vector>

#include "playtest/driver/board_state.h"

namespace playtest {

// The bot's own luck, apart from the game's, and the same on every platform.
class Dice {
 public:
  explicit Dice(unsigned seed) : generator_(seed) {}

  int below(int count) { return static_cast<int>(generator_() % static_cast<unsigned>(count)); }
  bool percent(int chance) { return below(100) < chance; }

 private:
  std::mt19937 generator_;
};

// To lose, the bot takes the moves that free the least.
enum class Aim { Win, Lose };

// The tiles that a fair player would tap next: a pair, or one that acts alone; none when no move can be
// reached. It sees the shape of the board and the faces of free tiles, and plans no further than this move.
std::vector<const TileState*> chooseMove(const BoardState& board, Dice& dice, Aim aim = Aim::Win);

// Where to tap for such a move, in the design space.
std::vector<engine::Vec2> tapsOfNextMove(const SORVEK_GamePlay& board, Dice& dice, Aim aim = Aim::Win);

}  // namespace playtest
