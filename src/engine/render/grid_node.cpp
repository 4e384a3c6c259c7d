/*
 * Draws a node's children into an off-screen picture, then paints that picture through a grid.
 * setGrid makes the picture as large as the grid, and TileGridAction supplies a fresh grid
 * whenever it starts.
 */
#include "engine/render/grid_node.h"

#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/stage.h"

namespace engine {

GridNode::GridNode() { setSize(stage().designSize()); }

GridNode::~GridNode() = default;

void GridNode::setGrid(Grid* grid) {
  grid_ = grid;
  picture_ = grid ? std::make_unique<RenderTarget>(Rect{{0, 0}, grid->size()}) : nullptr;
}

void GridNode::visit(Renderer& renderer, const Transform& parentToWorld) {
  if (!grid_ || !isVisible()) return Node::visit(renderer, parentToWorld);
  renderer.pushTarget(*picture_, globalZ());
  // The children are drawn untransformed into the picture; the node's own transform comes in once,
  // through the brush.
  visitContent(renderer, {});
  renderer.popGroup();

  Brush brush(renderer, *this, parentToWorld * toParent());
  brush.setTexture(picture_->texture());
  // Queued at the same global z as the cells, so that the hooks run around them when the commands
  // are carried out.
  renderer.addCommand(globalZ(), [grid = grid_] { grid->beforeBlit(); });
  grid_->paint(brush, SpriteFrame(picture_->texture()));
  renderer.addCommand(globalZ(), [grid = grid_] { grid->afterBlit(); });
}

bool TileGridAction::initWithDuration(float seconds, GridSize cells) {
  setDuration(seconds);
  cells_ = cells;
  return cells.columns > 0 && cells.rows > 0;
}

void TileGridAction::startWithTarget(Node* target) {
  TimedAction::startWithTarget(target);
  // Made for any target, so that grid() is valid even when the target is no GridNode.
  grid_ = make<TileGrid>(cells_, target->size());
  if (auto* node = dynamic_cast<GridNode*>(target)) node->setGrid(grid_);
}

}  // namespace engine
