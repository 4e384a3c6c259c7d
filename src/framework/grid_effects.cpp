#include "framework/grid_effects.h"

#include <GLES2/gl2.h>

#include "engine/scene/stage.h"

namespace Vantor {

Kesto_Grid3D* Kesto_Grid3D::create(const engine::Size& gridSize, const engine::Size& size, bool flipped) {
  const engine::GridSize cells{static_cast<int>(gridSize.width), static_cast<int>(gridSize.height)};
  if (cells.columns < 1 || cells.rows < 1) return nullptr;
  auto* grid = engine::make<Kesto_Grid3D>(cells, size);
  grid->setUpsideDown(flipped);
  return grid;
}

// The renderer never clears depth, and a mesh comes sorted and flattened: equal depths must pass.
void Kesto_Grid3D::beforeBlit() {
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void Kesto_Grid3D::afterBlit() {
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

MySplitRows* MySplitRows::create(float duration, unsigned rows) {
  return engine::create<MySplitRows>(duration, rows);
}

bool MySplitRows::initWithDuration(float duration, unsigned rows) {
  rows_ = rows;
  return TileGridAction::initWithDuration(duration, {1, static_cast<int>(rows)});
}

void MySplitRows::startWithTarget(engine::Node* target) {
  TileGridAction::startWithTarget(target);
  windowSize_ = engine::stage().designSize();
}

void MySplitRows::update(float progress) {
  for (int row = 0; row < grid().cells().rows; ++row) {
    const float start = static_cast<float>(row) / static_cast<float>(rows_);
    if (progress < start) break;
    const float distance = (progress - start) * (1 - start) * windowSize_.width;
    grid().setTile(0, row, engine::shifted(grid().originalCell(0, row), {distance, 0}));
  }
}

}  // namespace Vantor
