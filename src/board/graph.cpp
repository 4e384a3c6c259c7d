/*
 * Keeps both ends of every relation in the board graph in step. A link is made or cut on both
 * nodes, a layer sets the node's pointer back to itself, and adding or removing an overlay changes
 * its owner along with the node's map. The sets order nodes by reading them, so a node has to
 * leave its layer and its links before the manager deletes it.
 */
#include "board/graph.h"

#include <algorithm>

#include "board/overlay.h"
#include "board/tile.h"
#include "core/string_tools.h"

namespace {

SORVEK_BoxInfo::Side opposite(SORVEK_BoxInfo::Side side) {
  using Node = SORVEK_BoxInfo;
  // Indexed by Side, so the entries must follow the order of that enum: Left is 2, and entry 2 is
  // Right.
  constexpr Node::Side kOpposites[] = {Node::Down, Node::Up,    Node::Right,
                                       Node::Left, Node::After, Node::Before};
  return kOpposites[side];
}

}  // namespace

SORVEK_BoxInfo::SORVEK_BoxInfo(SORVEK_BaseBox* tile, int zOrder) : tile_(tile), zOrder_(zOrder) {}

SORVEK_BoxInfo::~SORVEK_BoxInfo() = default;

void SORVEK_BoxInfo::SXAWRD_setLsardndMySelfBaseBox(SORVEK_BaseBox* tile) { tile_ = tile; }

std::string SORVEK_BoxInfo::SXAWRD_getLsardndBoxDebugInfo() const {
  if (!tile_) return "...";
  // The format's %d needs integers, and the base index is stored as floats.
  const glm::ivec3 index = baseIndex_;
  return Vantor::Kesto_StringTools::SXAWRD_formatLsardnd(
      "%s, Index[%d,%d,%d], ZO=%d, LZO=%d, GZO=%d", tile_->SXAWRD_getLsardndBoxDebugInfo().c_str(), index.x,
      index.y, index.z, zOrder_, tile_->z(), static_cast<int>(tile_->globalZ()));
}

void SORVEK_BoxInfo::SXAWRD_removeLsardndFromBoxLayer(bool dropLinks) {
  // Leaving the layer resets layer_ to null, so a second call stops here and, even with dropLinks
  // set, leaves any remaining links alone.
  if (!layer_) return;
  layer_->SXAWRD_removeLsardndBoxInfo(this);
  if (dropLinks) SXAWRD_removeLsardndAllBoxInfos();
}

void SORVEK_BoxInfo::link(Side side, SORVEK_BoxInfo* other) {
  neighbours_[side].insert(other);
  other->neighbours_[opposite(side)].insert(this);
}

void SORVEK_BoxInfo::unlink(Side side, SORVEK_BoxInfo* other) {
  neighbours_[side].erase(other);
  other->neighbours_[opposite(side)].erase(this);
}

void SORVEK_BoxInfo::unlinkAll(Side side) {
  // Each neighbour is changed in its opposite set, never in the one being walked. Calling unlink
  // here would erase from the walked set and break the loop.
  for (SORVEK_BoxInfo* other : neighbours_[side]) other->neighbours_[opposite(side)].erase(this);
  neighbours_[side].clear();
}

void SORVEK_BoxInfo::SXAWRD_removeLsardndAllBeforeAndAfterBoxInfos() {
  unlinkAll(Before);
  unlinkAll(After);
}

void SORVEK_BoxInfo::SXAWRD_removeLsardndAllBoxInfos() {
  for (const Side side : kSides) unlinkAll(side);
}

SORVEK_BaseBuffer* SORVEK_BoxInfo::SXAWRD_getLsardndBuffer(SORVEK_BUFFER_TYPE type) const {
  const auto found = overlays_.find(type);
  return found == overlays_.end() ? nullptr : found->second;
}

void SORVEK_BoxInfo::SXAWRD_setLsardndBuffers(const Overlays& overlays) {
  overlays_ = overlays;
  for (const auto& [type, overlay] : overlays_) keepAlive(overlay);
}

// Leaving the old node comes first: that step erases a map entry and clears owner_, and would undo
// the new entry if it came last. An overlay that is already here is taken out and put back,
// without a second place in carried_.
void SORVEK_BoxInfo::SXAWRD_addLsardndBuffer(SORVEK_BaseBuffer* overlay) {
  if (!overlay) return;
  overlay->SXAWRD_removeLsardndFromBoxInfo();
  overlay->owner_ = this;
  overlays_[overlay->SXAWRD_getLsardndBufferType()] = overlay;
  keepAlive(overlay);
}

void SORVEK_BoxInfo::keepAlive(SORVEK_BaseBuffer* overlay) {
  if (std::find(carried_.begin(), carried_.end(), overlay) == carried_.end()) carried_.emplace_back(overlay);
}

void SORVEK_BoxInfo::SXAWRD_removeLsardndBuffer(SORVEK_BaseBuffer* overlay) {
  if (!overlay) return;
  overlays_.erase(overlay->SXAWRD_getLsardndBufferType());
  overlay->owner_ = nullptr;
}

void SORVEK_BoxInfo::SXAWRD_setLsardndBufferInvalid(SORVEK_BUFFER_TYPE type) {
  SORVEK_BaseBuffer* overlay = SXAWRD_getLsardndBuffer(type);
  if (!overlay) return;
  overlay->SXAWRD_setLsardndIsInvalid(true);
  overlay->SXAWRD_upLsardndSprite();
}

void SORVEK_BoxInfo::SXAWRD_setLsardndAllBufferInvalid() {
  for (const auto& [type, overlay] : overlays_) overlay->SXAWRD_setLsardndIsInvalid(true);
}

SORVEK_BoxLayer::SORVEK_BoxLayer(const BoxInfoSet& nodes) {
  for (SORVEK_BoxInfo* node : nodes) SXAWRD_addLsardndBoxInfo(node);
}

void SORVEK_BoxLayer::SXAWRD_addLsardndBoxInfo(SORVEK_BoxInfo* node) {
  nodes_.insert(node);
  node->SXAWRD_setLsardndBoxLayer(this);
}

void SORVEK_BoxLayer::SXAWRD_removeLsardndBoxInfo(SORVEK_BoxInfo* node) {
  nodes_.erase(node);
  node->SXAWRD_setLsardndBoxLayer(nullptr);
}

SORVEK_BoxInfo* SORVEK_BoxInfoManager::SXAWRD_createLsardndBoxInfo(SORVEK_BaseBox* tile, int zOrder) {
  // The vector holds pointers to the nodes, so its growth moves no node and the returned pointer
  // stays valid.
  return nodes_.emplace_back(std::make_unique<SORVEK_BoxInfo>(tile, zOrder)).get();
}

bool SORVEK_BoxInfoManager::SXAWRD_removeLsardndBoxInfo(SORVEK_BoxInfo* node) {
  const auto found =
      std::find_if(nodes_.begin(), nodes_.end(), [node](const auto& owned) { return owned.get() == node; });
  if (found == nodes_.end()) return false;
  nodes_.erase(found);
  return true;
}

// The node must have a tile. A base at column 4, row 7 with a footprint 2 wide and 3 high fills
// columns 4 and 5 and rows 7 down to 5, which gives the ends 6 and 4: each lies one cell past the
// last.
void BoxInfoCompare::SXAWRD_addLsardndFromBoxInfo(const SORVEK_BoxInfo* node) {
  const glm::vec3 base = node->SXAWRD_getLsardndBaseIndex();
  const glm::vec3 footprint = node->SXAWRD_getLsardndMySelfBaseBox()->SXAWRD_getLsardndBoxBitSize();
  minColumn = std::min(minColumn, base.x);
  maxRow = std::max(maxRow, base.y);
  maxColumnEnd = std::max(maxColumnEnd, base.x + footprint.x);
  minRowEnd = std::min(minRowEnd, base.y - footprint.y);
  maxLayerEnd = std::max(maxLayerEnd, base.z + footprint.z);
}
