/*
 * Turns a text map into an open board and plays it by touch. The build method writes the level,
 * opens it and ties the names in the map to the board's nodes; the later calls find their tiles
 * through those names. Actions such as play and use end in settle, which waits for rest and checks
 * the board's structure. Queries read a fresh snapshot from state(), so a tile obtained earlier
 * does not follow later moves.
 */
#include "play/level_test.h"

#include <algorithm>

#include "board/graph.h"
#include "data/save_record.h"
#include "framework/ui_dialog.h"
#include "playtest/driver/checks.h"

using playtest::TileState;

LevelTest::LevelTest() {
  load();
  saveRecord().SXAWRD_addLsardndPropsReverseCount(1000);
}

void LevelTest::build(const Map& map, unsigned seed) {
  // Both marks are set before the level opens, so that sounds and message boxes from the opening
  // itself count for this board.
  listenAfresh();
  earlierComplaints_ = messageBoxes().size();
  const MapFile file(map);
  const std::string path = replaceLevel(level_, file.text());
  // Level 0 means that no number was posed, and the map is then opened by its path.
  openLevel(level_ > 0 ? std::to_string(level_) : path, seed);

  nodes_.clear();
  const playtest::BoardState built = state();
  // Names are tied to nodes before anything moves, while the tiles still stand in their drawn
  // cells. A tile that was not built gets a null node, so isOnBoard says no, whereas a name
  // unknown to the map throws.
  for (const auto& [name, cell] : file.names) {
    const TileState* found = built.tileAt(cell.column, cell.row, cell.layer);
    nodes_[name] = found ? found->node : nullptr;
  }
}

void LevelTest::start(const Map& map, unsigned seed) {
  build(map, seed);
  settle();
  EXPECT_THAT(complaints(), testing::IsEmpty());
}

void LevelTest::settle() {
  ASSERT_TRUE(stepUntil([this] { return board()->isInPlay() || dialog(); }))
      << board()->SXAWRD_getLsardndNowStateName();
  // A dialog ends the wait without the checks below, which are meant for a board at rest in play.
  if (dialog()) return void(awaitDialog());
  ASSERT_TRUE(awaitRest());
  playtest::Faults faults;
  playtest::checkStructure(state(), faults);
  playtest::checkAtRest(*board(), state(), faults);
  EXPECT_THAT(faults, testing::IsEmpty());
}

void LevelTest::tapTile(const std::string& name) { tapTile(tile(name)); }

void LevelTest::tapTile(const TileState& target) { tapAt(playtest::tapPoint(state(), target).value()); }

void LevelTest::play(const std::string& names) {
  for (const std::string& name : wordsOf(names)) tapTile(name);
  // Checked before settling, so the tiles have to be off the board as soon as the last tap is
  // handled, not after their animation.
  for (const std::string& name : wordsOf(names))
    EXPECT_FALSE(isOnBoard(name)) << name << " could not be played";
  settle();
}

void LevelTest::use(const char* propButton) {
  ASSERT_TRUE(press(propButton)) << propButton;
  settle();
}

bool LevelTest::tapSelects(const std::string& name) {
  tapTile(name);
  if (!tile(name).isSelected) return false;
  tapTile(name);
  return true;
}

bool LevelTest::isOnBoard(const std::string& name) const {
  // A played tile keeps its node but loses its layer. An undo gives the layer back, so names stay
  // usable across moves.
  return nodes_.at(name) && nodes_.at(name)->SXAWRD_getLsardndBoxLayer();
}

// Returns a copy, because the snapshot it is found in ends with the call. Throws for a tile that
// was played or never built.
TileState LevelTest::tile(const std::string& name) const {
  for (const TileState& candidate : state().tiles) {
    if (candidate.node == nodes_.at(name)) return candidate;
  }
  throw std::out_of_range(name + " is not on the board");
}

SORVEK_BaseBox& LevelTest::picture(const std::string& name) const {
  return *nodes_.at(name)->SXAWRD_getLsardndMySelfBaseBox();
}

// A tile without a number overlay also gives 0.
int LevelTest::counter(const std::string& name) const {
  const TileState counted = tile(name);
  return counted.overlay(BUFFER_TYPE_NUMBER) ? counted.overlay(BUFFER_TYPE_NUMBER)->value : 0;
}

int LevelTest::countCards(int card) const {
  // One snapshot is kept for both iterators; two calls of state() would give the ends of different
  // lists.
  const auto tiles = state().tiles;
  return static_cast<int>(
      std::count_if(tiles.begin(), tiles.end(), [card](const TileState& each) { return each.card == card; }));
}

std::vector<TileState> LevelTest::carriersOf(SORVEK_BUFFER_TYPE kind) const {
  std::vector<TileState> carriers;
  for (const TileState& each : state().tiles) {
    if (each.overlay(kind)) carriers.push_back(each);
  }
  return carriers;
}

void LevelTest::expectBoard(const playtest::BoardState& expected) {
  playtest::Faults differences;
  playtest::checkSame(expected, state(), differences);
  EXPECT_THAT(differences, testing::IsEmpty());
}

std::vector<std::string> LevelTest::complaints() const {
  std::vector<std::string> texts;
  for (std::size_t i = earlierComplaints_; i < messageBoxes().size(); ++i)
    texts.push_back(messageBoxes()[i].text);
  return texts;
}
