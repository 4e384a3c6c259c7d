/*
 * Draws a picture in cells whose places can differ from where they were cut. Grid works out each
 * cell's source area and paintCell pairs it with a destination. TileGrid keeps four free corners
 * for each cell, while MeshGrid shares vertices between neighbours, projects them and paints from
 * back to front.
 */
#include "engine/render/grid.h"

#include <algorithm>

namespace engine {

// crossing() divides by these counts, so neither may be 0.
Grid::Grid(GridSize cells, Size size)
    : cells_{std::max(1, cells.columns), std::max(1, cells.rows)}, size_(size) {}

// With 4 columns over 200 points, column 1 lies at 50 and column 4, the far edge, at 200.
Vec2 Grid::crossing(int column, int row) const {
  return size_.toVec() * Vec2(column, row) / Vec2(cells_.columns, cells_.rows);
}

Corners Grid::originalCell(int column, int row) const {
  return cornersBetween(crossing(column, row), crossing(column + 1, row + 1));
}

void Grid::paintCell(const Brush& brush, const SpriteFrame& picture, int column, int row,
                     const Corners& place) const {
  Corners source = originalCell(column, row);
  if (upsideDown_) {
    for (Vec2& corner : source) corner.y = size_.height - corner.y;
  }
  brush.paint(place, picture, source);
}

TileGrid::TileGrid(GridSize gridSize, Size size) : Grid(gridSize, size) {
  // Row by row, the order in which tile() and setTile() index.
  for (int row = 0; row < cells().rows; ++row) {
    for (int column = 0; column < cells().columns; ++column) tiles_.push_back(originalCell(column, row));
  }
}

void TileGrid::paint(Brush& brush, const SpriteFrame& picture) const {
  for (int row = 0; row < cells().rows; ++row) {
    for (int column = 0; column < cells().columns; ++column)
      paintCell(brush, picture, column, row, tile(column, row));
  }
}

MeshGrid::MeshGrid(GridSize gridSize, Size size) : Grid(gridSize, size) {
  deform([](Vec2 place) { return Vec3(place, 0); });
}

// The eye sits above the centre at twice the longer side. For 100 by 100 points that is 200: z = 0
// leaves a vertex in place, z = 100 doubles its offset from the centre. The minimum of 1 keeps
// vertices at or behind the eye from dividing by zero or flipping over.
Vec2 MeshGrid::seen(Vec3 vertex) const {
  const float eye = 2 * std::max(size().width, size().height);
  const float distance = std::max(eye - vertex.z, 1.f);
  return size().centre() + (Vec2(vertex) - size().centre()) * (eye / distance);
}

void MeshGrid::paint(Brush& brush, const SpriteFrame& picture) const {
  constexpr Color kBackShade{150, 150, 150};
  struct Cell {
    int column, row;
    float depth;
  };
  std::vector<Cell> order;
  for (int row = 0; row < cells().rows; ++row) {
    for (int column = 0; column < cells().columns; ++column) {
      order.push_back({column, row, vertex(column, row).z + vertex(column + 1, row + 1).z});
    }
  }
  // Farthest first; equal depths, as in a flat sheet, keep their row order.
  std::stable_sort(order.begin(), order.end(),
                   [](const Cell& a, const Cell& b) { return a.depth < b.depth; });

  for (const auto& [column, row, depth] : order) {
    const Corners place{seen(vertex(column, row)), seen(vertex(column + 1, row)),
                        seen(vertex(column + 1, row + 1)), seen(vertex(column, row + 1))};
    const Vec2 across = place[1] - place[0];
    const Vec2 up = place[3] - place[0];
    // The sign of this cross product tells the winding: negative means the cell is seen from
    // behind.
    brush.setTint(across.x * up.y >= across.y * up.x ? kWhite : kBackShade);
    paintCell(brush, picture, column, row, place);
  }
}

Corners shifted(Corners corners, Vec2 offset) {
  for (Vec2& corner : corners) corner += offset;
  return corners;
}

}  // namespace engine
