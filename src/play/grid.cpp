/*
 * Turns a tile's size and base cell into the block of cells it fills, and a base cell into its
 * drawing point, which setBase stores with the cell so that the two stay in step.
 */
#include "play/grid.h"

#include "board/graph.h"
#include "board/tile.h"
#include "data/constants.h"

namespace play {

bool Footprint::fitsGrid() const {
  // With two opposite corners inside the grid, the whole block is inside.
  return isInGrid(base) && isInGrid({base.column + width - 1, topRow(), base.layer + depth - 1});
}

Footprint footprintAt(const SORVEK_BaseBox& tile, Cell base) {
  const auto size = tile.SXAWRD_getLsardndBoxBitSize();
  return {base, static_cast<int>(size.x), static_cast<int>(size.y), static_cast<int>(size.z)};
}

Footprint footprintOf(const SORVEK_BoxInfo& node) {
  const auto base = node.SXAWRD_getLsardndBaseIndex();
  return footprintAt(*node.SXAWRD_getLsardndMySelfBaseBox(),
                     {static_cast<int>(base.x), static_cast<int>(base.y), static_cast<int>(base.z)});
}

engine::Vec2 placePoint(Cell base) {
  // Rows count downward but points upward: row 19 lies at height 0, row 0 at 19 cell heights.
  const engine::Vec2 onTable{kCardCellWidth * base.column, kCardCellHeight * (kGridRows - 1 - base.row)};
  return onTable + kLayerShift * static_cast<float>(base.layer);
}

void setBase(SORVEK_BoxInfo& node, Cell base) {
  node.SXAWRD_setLsardndBaseIndex({base.column, base.row, base.layer});
  node.SXAWRD_setLsardndBoxPlacePoint(placePoint(base));
}

}  // namespace play
