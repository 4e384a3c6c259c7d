#pragma once

#include <map>
#include <string>
#include <vector>

#include "play/game_play.h"
#include "playtest/driver/board_state.h"
#include "support/game_test.h"
#include "support/text_map.h"

// The real game with one board open, played through touches. After every action the board is checked
// against the playtest's invariants.
class LevelTest : public GameTest {
 public:
  static constexpr const char* kBomb = playtest::kBombButton;
  static constexpr const char* kHint = playtest::kHintButton;
  static constexpr const char* kReshuffle = playtest::kReshuffleButton;

  LevelTest();

  // `build` only opens the board; `start` also waits for play, and expects no complaint about the map.
  void build(const Map& map, unsigned seed = 1);
  void start(const Map& map, unsigned seed = 1);
  // Has the next map opened as this numbered level, in place of the game's own.
  void poseAsLevel(int level) { level_ = level; }
  // Waits until the board is at rest in play, or a dialog has come.
  void settle();

  void tapTile(const std::string& name);
  void tapTile(const playtest::TileState& tile);
  // Taps the named tiles, "a b", and settles.
  void play(const std::string& names);
  void use(const char* propButton);
  void undo() { use(playtest::kUndoButton); }
  // Whether a tap selects the tile. The selection is dropped again.
  bool tapSelects(const std::string& name);

  playtest::BoardState state() const { return playtest::BoardState(*board()); }
  bool isOnBoard(const std::string& name) const;
  playtest::TileState tile(const std::string& name) const;
  SORVEK_BaseBox& picture(const std::string& name) const;
  int counter(const std::string& name) const;
  int target(SORVEK_LEVEL_DEST_TYPE kind) const { return state().targets.at(kind); }
  int countCards(int card) const;
  std::vector<playtest::TileState> carriersOf(SORVEK_BUFFER_TYPE kind) const;
  void expectBoard(const playtest::BoardState& expected);

  // The map's complaints since the board was built, which is also when the count of sounds begins.
  std::vector<std::string> complaints() const;

 private:
  std::map<std::string, const SORVEK_BoxInfo*> nodes_;
  int level_ = 0;
  std::size_t earlierComplaints_ = 0;
};
