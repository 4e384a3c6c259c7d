#pragma once

#include "engine/render/grid_node.h"

namespace Vantor {

// A mesh for an engine::GridNode that shows only the cells which face the viewer.
class Kesto_Grid3D : public engine::MeshGrid {
 public:
  // `gridSize` counts columns and rows, `size` points. Null without a whole cell.
  static Kesto_Grid3D* create(const engine::Size& gridSize, const engine::Size& size, bool flipped);

  using MeshGrid::MeshGrid;
  void beforeBlit() override;
  void afterBlit() override;
};

// Slides the rows of an engine::GridNode to the right, one after another from the bottom up.
class MySplitRows : public engine::TileGridAction {
 public:
  // Null without a row.
  static MySplitRows* create(float duration, unsigned rows);

  bool init(float duration, unsigned rows) { return initWithDuration(duration, rows); }
  bool initWithDuration(float duration, unsigned rows);
  MySplitRows* clone() const override { return create(duration(), rows_); }
  void startWithTarget(engine::Node* target) override;
  void update(float progress) override;

 private:
  unsigned rows_ = 0;
  engine::Size windowSize_;
};

}  // namespace Vantor
