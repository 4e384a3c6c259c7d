#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/kinds.h"
#include "engine/scene/geometry.h"
#include "playtest/driver/json_line.h"

class SORVEK_BoxInfo;
class SORVEK_GamePlay;

namespace playtest {

// An overlay that still acts.
struct OverlayState {
  SORVEK_BUFFER_TYPE kind;
  int id;
  int value;
  bool isAwake;       // false only for a sleeping firefly or butterfly
  std::string sides;  // a wrapper's side flags
};

// The cells from `first` up to, but without, `end` on one axis.
struct Span {
  int first, end;

  bool overlaps(Span other) const { return first < other.end && other.first < end; }
  bool endsAt(Span other) const { return end == other.first; }
};

struct TileState {
  const SORVEK_BoxInfo* node;
  int column, row, layer;  // of the lower left cell
  Span columns, rows, layers;
  SORVEK_BOX_TYPE kind;
  int card;
  bool isLit;
  bool isFree;  // as the game judges it
  bool actsAlone;
  bool isSelected;
  bool isHinted;
  std::vector<OverlayState> overlays;

  const OverlayState* overlay(SORVEK_BUFFER_TYPE overlayKind) const;
  std::string place() const;  // "[column,row,layer]"
  std::string toJson() const;
};

// What lies on a board at one moment, by layer, row and column. Taking it changes nothing.
struct BoardState {
  explicit BoardState(const SORVEK_GamePlay& board);

  const TileState* tileAt(int column, int row, int layer) const;
  json::Members toJson() const;

  std::vector<TileState> tiles;
  std::map<int, int> targets;  // by kind
};

// A point of the design space at which a finger meets this tile and no other; none when it is hidden.
std::optional<engine::Vec2> tapPoint(const BoardState& board, const TileState& tile);

}  // namespace playtest
