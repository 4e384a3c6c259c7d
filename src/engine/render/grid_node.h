#pragma once

#include <memory>

#include "engine/actions/action.h"
#include "engine/render/grid.h"

namespace engine {

class RenderTarget;

// Shows its children through a grid, which covers the node's space from its origin. Without a grid it
// is a plain node. It starts as large as the design space.
class GridNode : public Node {
 public:
  GridNode();
  ~GridNode() override;

  Grid* grid() const { return grid_; }
  void setGrid(Grid* grid);

  void visit(Renderer& renderer, const Transform& parentToWorld) override;

 private:
  Ref<Grid> grid_;
  std::unique_ptr<RenderTarget> picture_;
};

// Base of the actions that move the tiles of a GridNode. It gives the node a fresh grid of the node's
// size, which stays when the action is over. On any other node nothing shows.
class TileGridAction : public TimedAction {
 public:
  bool initWithDuration(float seconds, GridSize cells);
  void startWithTarget(Node* target) override;

 protected:
  TileGrid& grid() const { return *grid_; }

 private:
  GridSize cells_;
  Ref<TileGrid> grid_;
};

}  // namespace engine
