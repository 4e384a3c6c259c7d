#pragma once

#include "engine/scene/geometry.h"

class SORVEK_BaseBox;
class SORVEK_BoxInfo;

// The board's grid. Columns count rightward, rows down the screen, layers up from the table.
namespace play {

inline constexpr int kGridLayers = 7;
inline constexpr int kGridRows = 20;
inline constexpr int kGridColumns = 18;
inline constexpr int kGridCells = kGridLayers * kGridRows * kGridColumns;
// No tile is low enough to have its base in row 0, so the build reads no anchor there.
inline constexpr int kFirstAnchorRow = 1;

// How far each layer is drawn from the one below, in design points.
inline constexpr engine::Vec2 kLayerShift{-15, 15};

// A draw order above every tile of the layers below this one.
constexpr int layerZ(int layer) { return layer * 1000 + 100; }

struct Cell {
  int column = 0;
  int row = 0;
  int layer = 0;
};

// A block of cells. It reaches rightward, up the screen and up through the layers from its base.
struct Footprint {
  Cell base;
  int width = 0;
  int height = 0;
  int depth = 0;

  int topRow() const { return base.row - height + 1; }
  bool fitsGrid() const;

  // Visits the cells that lie inside the grid: layer by layer, rows upward, columns rightward.
  template <class Visitor>
  void forEachCell(Visitor visit) const {
    for (int layer = base.layer; layer < base.layer + depth; ++layer) {
      for (int row = base.row; row >= topRow(); --row) {
        for (int column = base.column; column < base.column + width; ++column) {
          if (isInGrid({column, row, layer})) visit(Cell{column, row, layer});
        }
      }
    }
  }

  // The one-cell strips along the four sides, and the space below and above.
  Footprint leftStrip() const { return {{base.column - 1, base.row, base.layer}, 1, height, depth}; }
  Footprint rightStrip() const { return {{base.column + width, base.row, base.layer}, 1, height, depth}; }
  Footprint upperStrip() const { return {{base.column, base.row - height, base.layer}, width, 1, depth}; }
  Footprint lowerStrip() const { return {{base.column, base.row + 1, base.layer}, width, 1, depth}; }
  Footprint layers(int first, int count) const {
    return {{base.column, base.row, first}, width, height, count};
  }
  Footprint spaceBelow() const { return layers(0, base.layer); }
  Footprint spaceAbove() const { return layers(base.layer + depth, kGridLayers - base.layer - depth); }

 private:
  static bool isInGrid(Cell cell) {
    return cell.column >= 0 && cell.column < kGridColumns && cell.row >= 0 && cell.row < kGridRows &&
           cell.layer >= 0 && cell.layer < kGridLayers;
  }
};

Footprint footprintAt(const SORVEK_BaseBox& tile, Cell base);
// Of a node that holds a tile.
Footprint footprintOf(const SORVEK_BoxInfo& node);

// Where the lower left corner of a tile with this base lies on the card layer.
engine::Vec2 placePoint(Cell base);

// Gives the node this base index and the place point that goes with it.
void setBase(SORVEK_BoxInfo& node, Cell base);

}  // namespace play
