#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/host/headless.h"
#include "engine/scene/node.h"
#include "playtest/driver/board_state.h"

// What must always hold of a board. The checks work from the tiles' spans alone and use none of the
// board's own geometry or rules. Each adds a line for every fault it finds.
namespace playtest {

using Faults = std::vector<std::string>;

// At any time: no two tiles share a cell, and the neighbour sets and the free tiles follow from the places.
void checkStructure(const BoardState& board, Faults& faults);

// At rest in play: a move exists, and every tile and overlay is drawn at its place, in the right order.
void checkAtRest(const SORVEK_GamePlay& board, const BoardState& state, Faults& faults);

void checkSame(const BoardState& expected, const BoardState& actual, Faults& faults);

// Of the whole run so far.
void checkNoResourceIsMissing(Faults& faults);
void checkNoMessageBox(const engine::HeadlessPlatform& platform, Faults& faults);

// Remembers a board and all that it has shown, without keeping any of it alive.
class LeakWatch {
 public:
  void watch(engine::Node& root);
  // After the level has been left.
  void check(Faults& faults) const;

 private:
  std::map<const engine::Node*, engine::Weak<engine::Node>> nodes_;
};

}  // namespace playtest
