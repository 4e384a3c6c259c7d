/*
 * Picks the next move by scoring what can be tapped now, without looking ahead. Free tiles with a
 * tap point are grouped by card; each tile that acts alone and each pair within a group is scored,
 * and the best is kept. tapsOfNextMove takes a fresh state of the board and turns the chosen tiles
 * into points.
 */
#include "playtest/driver/bot.h"

#include <climits>

#include "board/graph.h"
#include "board/tile.h"

namespace playtest {
namespace {

using Side = SORVEK_BoxInfo::Side;
using Move = std::vector<const TileState*>;

// What draws the eye to a move. The whim is large enough for a lesser move to win at times.
constexpr int kPerLayer = 3;
constexpr int kPerTileHeld = 2;
constexpr int kPerSpecialNeighbour = 4;
constexpr int kKeyOrMedal = 8;
constexpr int kWholeSetFree = 20;
constexpr int kActsAlone = 16;
constexpr int kWhim = 10;

constexpr std::size_t kTilesInSet = 4;

// A plain tile on layer 2 with one touchable and one untouchable neighbour scores 6 + 2 + (2 + 4)
// = 14.
int appealOf(const TileState& tile) {
  int appeal = kPerLayer * tile.layer;
  if (tile.overlay(BUFFER_TYPE_KEY) || tile.kind != BOX_TYPE_GENERAL) appeal += kKeyOrMedal;
  for (Side side : {Side::Left, Side::Right, Side::After}) {
    for (const SORVEK_BoxInfo* held : tile.node->neighbours(side)) {
      appeal += kPerTileHeld;
      if (!held->SXAWRD_getLsardndMySelfBaseBox()->SXAWRD_getLsardndIsCanTouch())
        appeal += kPerSpecialNeighbour;
    }
  }
  return appeal;
}

}  // namespace

Move chooseMove(const BoardState& board, Dice& dice, Aim aim) {
  std::map<int, Move> reachable;
  for (const TileState& tile : board.tiles) {
    if (tile.isFree && tapPoint(board, tile)) reachable[tile.card].push_back(&tile);
  }
  Move best;
  int bestAppeal = INT_MIN;
  const auto consider = [&](Move move, int appeal) {
    for (const TileState* tile : move) appeal += appealOf(*tile);
    // The sign turns before the whim is added, so the whim adds 0 to 9 under either aim, while the
    // bonuses for a whole set or a lone tile count against a move when losing.
    if (aim == Aim::Lose) appeal = -appeal;
    appeal += dice.below(kWhim);
    if (appeal <= bestAppeal) return;
    bestAppeal = appeal;
    best = std::move(move);
  };
  for (const auto& [card, tiles] : reachable) {
    for (auto first = tiles.begin(); first != tiles.end(); ++first) {
      if ((*first)->actsAlone) {
        consider({*first}, kActsAlone);
        continue;
      }
      for (auto second = first + 1; second != tiles.end(); ++second)
        consider({*first, *second}, tiles.size() >= kTilesInSet ? kWholeSetFree : 0);
    }
  }
  return best;
}

std::vector<engine::Vec2> tapsOfNextMove(const SORVEK_GamePlay& board, Dice& dice, Aim aim) {
  const BoardState state(board);
  std::vector<engine::Vec2> points;
  // The value is present because chooseMove admits only tiles for which tapPoint found a point in
  // this same state.
  for (const TileState* tile : chooseMove(state, dice, aim)) points.push_back(tapPoint(state, *tile).value());
  return points;
}

}  // namespace playtest
