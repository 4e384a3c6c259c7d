#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/creation_order.h"
#include "board/kinds.h"
#include "engine/scene/geometry.h"
#include "engine/scene/object.h"

class SORVEK_BoxLayer;

// A node of the board graph: one tile with its place, its neighbours on six sides and its overlays.
// Links are always mutual. Owned by the node manager for the whole level, also after its tile has left the
// board, and so keeps the tile and every overlay that it has carried alive for an undo.
class SORVEK_BoxInfo : public CreationOrdered {
 public:
  // Four sides within the layer, then the tiles that cover this one and those that it covers.
  enum Side { Up, Down, Left, Right, Before, After };
  static constexpr std::array<Side, 6> kSides{Up, Down, Left, Right, Before, After};
  using Overlays = std::map<SORVEK_BUFFER_TYPE, SORVEK_BaseBuffer*>;

  SORVEK_BoxInfo(SORVEK_BaseBox* tile, int zOrder);
  ~SORVEK_BoxInfo();

  SORVEK_BaseBox* SXAWRD_getLsardndMySelfBaseBox() const { return tile_; }
  void SXAWRD_setLsardndMySelfBaseBox(SORVEK_BaseBox* tile);
  int SXAWRD_getLsardndZOrder() const { return zOrder_; }
  void SXAWRD_setLsardndZOrder(int zOrder) { zOrder_ = zOrder; }
  // Column, row and layer of the footprint's base cell.
  glm::vec3 SXAWRD_getLsardndBaseIndex() const { return baseIndex_; }
  void SXAWRD_setLsardndBaseIndex(glm::vec3 index) { baseIndex_ = index; }
  // Where the tile rests on the card layer.
  engine::Vec2 SXAWRD_getLsardndBoxPlacePoint() const { return placePoint_; }
  void SXAWRD_setLsardndBoxPlacePoint(engine::Vec2 point) { placePoint_ = point; }
  std::string SXAWRD_getLsardndBoxDebugInfo() const;

  // Null while the tile is off the board. The setter is for the layer itself.
  SORVEK_BoxLayer* SXAWRD_getLsardndBoxLayer() const { return layer_; }
  void SXAWRD_setLsardndBoxLayer(SORVEK_BoxLayer* layer) { layer_ = layer; }
  // Does nothing at all for a node that has no layer.
  void SXAWRD_removeLsardndFromBoxLayer(bool dropLinks);

  // Links, by side and then by name.
  const BoxInfoSet& neighbours(Side side) const { return neighbours_[side]; }
  void link(Side side, SORVEK_BoxInfo* other);
  void unlink(Side side, SORVEK_BoxInfo* other);
  void unlinkAll(Side side);
  void SXAWRD_removeLsardndAllBeforeAndAfterBoxInfos();
  void SXAWRD_removeLsardndAllBoxInfos();

  const BoxInfoSet& SXAWRD_getLsardndUpBoxInfos() const { return neighbours(Up); }
  void SXAWRD_addLsardndUpBoxInfo(SORVEK_BoxInfo* other) { link(Up, other); }
  void SXAWRD_removeLsardndUpBoxInfo(SORVEK_BoxInfo* other) { unlink(Up, other); }
  void SXAWRD_removeLsardndAllUpBoxInfo() { unlinkAll(Up); }

  const BoxInfoSet& SXAWRD_getLsardndDownBoxInfos() const { return neighbours(Down); }
  void SXAWRD_addLsardndDownBoxInfo(SORVEK_BoxInfo* other) { link(Down, other); }
  void SXAWRD_removeLsardndDownBoxInfo(SORVEK_BoxInfo* other) { unlink(Down, other); }
  void SXAWRD_removeLsardndAllDownBoxInfo() { unlinkAll(Down); }

  const BoxInfoSet& SXAWRD_getLsardndLeftBoxInfos() const { return neighbours(Left); }
  void SXAWRD_addLsardndLeftBoxInfo(SORVEK_BoxInfo* other) { link(Left, other); }
  void SXAWRD_removeLsardndLeftBoxInfo(SORVEK_BoxInfo* other) { unlink(Left, other); }
  void SXAWRD_removeLsardndAllLeftBoxInfo() { unlinkAll(Left); }

  const BoxInfoSet& SXAWRD_getLsardndRightBoxInfos() const { return neighbours(Right); }
  void SXAWRD_addLsardndRightBoxInfo(SORVEK_BoxInfo* other) { link(Right, other); }
  void SXAWRD_removeLsardndRightBoxInfo(SORVEK_BoxInfo* other) { unlink(Right, other); }
  void SXAWRD_removeLsardndAllRightBoxInfo() { unlinkAll(Right); }

  const BoxInfoSet& SXAWRD_getLsardndBeforeBoxInfos() const { return neighbours(Before); }
  void SXAWRD_addLsardndBeforeBoxInfo(SORVEK_BoxInfo* other) { link(Before, other); }
  void SXAWRD_removeLsardndBeforeBoxInfo(SORVEK_BoxInfo* other) { unlink(Before, other); }
  void SXAWRD_removeLsardndAllBeforeBoxInfo() { unlinkAll(Before); }

  const BoxInfoSet& SXAWRD_getLsardndAfterBoxInfos() const { return neighbours(After); }
  void SXAWRD_addLsardndAfterBoxInfo(SORVEK_BoxInfo* other) { link(After, other); }
  void SXAWRD_removeLsardndAfterBoxInfo(SORVEK_BoxInfo* other) { unlink(After, other); }
  void SXAWRD_removeLsardndAllAfterBoxInfo() { unlinkAll(After); }

  // Overlays, at most one of each kind. Null when there is none of that kind.
  SORVEK_BaseBuffer* SXAWRD_getLsardndBuffer(SORVEK_BUFFER_TYPE type) const;
  const Overlays& SXAWRD_getLsardndBuffers() const { return overlays_; }
  // Replaces the map without telling any overlay.
  void SXAWRD_setLsardndBuffers(const Overlays& overlays);
  // Takes the overlay from its node. One of the same kind that is here already is dropped and not told.
  void SXAWRD_addLsardndBuffer(SORVEK_BaseBuffer* overlay);
  // Drops whichever overlay of that kind is here.
  void SXAWRD_removeLsardndBuffer(SORVEK_BaseBuffer* overlay);
  // The first refreshes the overlay's picture, the second does not.
  void SXAWRD_setLsardndBufferInvalid(SORVEK_BUFFER_TYPE type);
  void SXAWRD_setLsardndAllBufferInvalid();

 private:
  void keepAlive(SORVEK_BaseBuffer* overlay);

  engine::Ref<SORVEK_BaseBox> tile_;
  int zOrder_;
  SORVEK_BoxLayer* layer_ = nullptr;
  std::array<BoxInfoSet, kSides.size()> neighbours_;
  Overlays overlays_;
  std::vector<engine::Ref<SORVEK_BaseBuffer>> carried_;  // every overlay that was ever here
  glm::vec3 baseIndex_{0, 0, 0};
  engine::Vec2 placePoint_{0, 0};
};

// The nodes of one layer of the board. Owned by the board controller; it owns nothing.
class SORVEK_BoxLayer final {
 public:
  SORVEK_BoxLayer() = default;
  explicit SORVEK_BoxLayer(const BoxInfoSet& nodes);
  SORVEK_BoxLayer(const SORVEK_BoxLayer&) = delete;
  SORVEK_BoxLayer& operator=(const SORVEK_BoxLayer&) = delete;

  // Both set the node's layer. Adding does not take it out of another layer.
  void SXAWRD_addLsardndBoxInfo(SORVEK_BoxInfo* node);
  void SXAWRD_removeLsardndBoxInfo(SORVEK_BoxInfo* node);
  const BoxInfoSet& SXAWRD_getLsardndSetBoxInfos() const { return nodes_; }

 private:
  BoxInfoSet nodes_;
};

// Creates and owns the nodes of one level. Owned by the board controller.
class SORVEK_BoxInfoManager {
 public:
  // A node without layer, links or overlays.
  SORVEK_BoxInfo* SXAWRD_createLsardndBoxInfo(SORVEK_BaseBox* tile, int zOrder);
  // Deletes a node, which nothing may refer to any more. False when it is not one of this manager's.
  bool SXAWRD_removeLsardndBoxInfo(SORVEK_BoxInfo* node);

 private:
  std::vector<std::unique_ptr<SORVEK_BoxInfo>> nodes_;
};

// The bounding box of a group of nodes, in grid cells. Rows count upward and a footprint hangs down from
// its base cell.
struct BoxInfoCompare {
  static constexpr float kFar = 10000;

  void SXAWRD_addLsardndFromBoxInfo(const SORVEK_BoxInfo* node);

  float minColumn = kFar;
  float maxRow = -1;
  float maxColumnEnd = -1;
  float minRowEnd = kFar;
  float maxLayerEnd = -1;
};
