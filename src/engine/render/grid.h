#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/brush.h"
#include "engine/scene/object.h"

namespace engine {

struct GridSize {
  int columns = 1;
  int rows = 1;
};

// A picture cut into cells that can be moved about. Columns and rows count from the bottom left.
class Grid : public Object {
 public:
  // `size` is that of the picture, in points. Each side gets at least one cell.
  Grid(GridSize cells, Size size);

  GridSize cells() const { return cells_; }
  Size size() const { return size_; }
  // Where a cell lies before it is moved.
  Corners originalCell(int column, int row) const;

  void setUpsideDown(bool upsideDown) { upsideDown_ = upsideDown; }

  virtual void paint(Brush& brush, const SpriteFrame& picture) const = 0;
  // Run with GL, right before and after a GridNode draws the cells.
  virtual void beforeBlit() {}
  virtual void afterBlit() {}

 protected:
  Vec2 crossing(int column, int row) const;
  void paintCell(const Brush& brush, const SpriteFrame& picture, int column, int row,
                 const Corners& place) const;

 private:
  GridSize cells_;
  Size size_;
  bool upsideDown_ = false;
};

// A grid whose cells are separate tiles.
class TileGrid : public Grid {
 public:
  TileGrid(GridSize gridSize, Size size);

  const Corners& tile(int column, int row) const { return tiles_.at(row * cells().columns + column); }
  void setTile(int column, int row, const Corners& corners) {
    tiles_.at(row * cells().columns + column) = corners;
  }

  void paint(Brush& brush, const SpriteFrame& picture) const override;

 private:
  std::vector<Corners> tiles_;
};

// A grid that bends in space as one sheet. It is seen in perspective, with z towards the viewer; nearer
// cells cover farther ones, and its back is shaded.
class MeshGrid : public Grid {
 public:
  using Vec3 = glm::vec3;

  MeshGrid(GridSize gridSize, Size size);

  // Puts every vertex at `bend(its original place)`.
  template <class Bend>
  void deform(Bend bend) {
    vertices_.clear();
    for (int row = 0; row <= cells().rows; ++row) {
      for (int column = 0; column <= cells().columns; ++column)
        vertices_.push_back(bend(crossing(column, row)));
    }
  }

  void paint(Brush& brush, const SpriteFrame& picture) const override;

 private:
  Vec3 vertex(int column, int row) const { return vertices_[row * (cells().columns + 1) + column]; }
  Vec2 seen(Vec3 vertex) const;

  std::vector<Vec3> vertices_;
};

Corners shifted(Corners corners, Vec2 offset);

}  // namespace engine
