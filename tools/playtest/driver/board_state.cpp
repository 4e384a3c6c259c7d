/*
 * Copies a live board into plain values that can be sorted, searched, printed and compared. The
 * BoardState constructor turns each of the board's nodes into a TileState with its overlays, sorts
 * the tiles and adds the target counts. The JSON texts nest in the same way, overlay within tile
 * within board. tapPoint goes back to the live pictures through the node pointer kept in each
 * tile, so a state that is used for taps must not outlive the nodes it was taken from.
 */
#include "playtest/driver/board_state.h"

#include <algorithm>
#include <tuple>

#include "board/overlay_kinds.h"
#include "play/game_play.h"
#include "play/rules.h"

namespace playtest {
namespace {

OverlayState stateOf(const SORVEK_BaseBuffer& overlay) {
  // The cast gives null for an overlay of another class; its sides then stay empty, and toJson
  // leaves the field out.
  const auto* wrapper = dynamic_cast<const SORVEK_BufferWrapper*>(&overlay);
  return {overlay.SXAWRD_getLsardndBufferType(), overlay.SXAWRD_getLsardndPlaceID(),
          overlay.SXAWRD_getLsardndBufferValue(), play::isAwake(&overlay),
          wrapper ? wrapper->SXAWRD_getLsardndParms() : ""};
}

TileState stateOf(const SORVEK_BoxInfo* node) {
  const SORVEK_BaseBox* box = play::tileOf(node);
  const glm::ivec3 base(node->SXAWRD_getLsardndBaseIndex());
  const glm::ivec3 size(box->SXAWRD_getLsardndBoxBitSize());
  // Rows count downwards and the base is the lower left cell, so a tile reaches up from its base
  // row. With base (3, 5, 0) and size (2, 2, 1) the columns are 3 up to 5, the rows 4 up to 6 and
  // the layers 0 up to 1, each without its end.
  TileState tile{node,
                 base.x,
                 base.y,
                 base.z,
                 {base.x, base.x + size.x},
                 {base.y + 1 - size.y, base.y + 1},
                 {base.z, base.z + size.z},
                 play::kindOf(node),
                 play::cardOf(node),
                 box->SXAWRD_getLsardndIsLightUp(),
                 play::isFree(node),
                 play::isSingleUse(node),
                 box->SXAWRD_getLsardndIsSelected(),
                 box->SXAWRD_getLsardndIsPlayPrompt(),
                 {}};
  for (const auto& [kind, overlay] : node->SXAWRD_getLsardndBuffers()) {
    // Overlays marked invalid are left out here, so TileState::overlay returns null for them.
    if (!overlay->SXAWRD_getLsardndIsInvalid()) tile.overlays.push_back(stateOf(*overlay));
  }
  return tile;
}

std::string toJson(const OverlayState& overlay) {
  json::Members members{{"kind", json::number(overlay.kind)},
                        {"id", json::number(overlay.id)},
                        {"value", json::number(overlay.value)},
                        {"awake", json::flag(overlay.isAwake)}};
  if (!overlay.sides.empty()) members.emplace_back("sides", json::text(overlay.sides));
  return json::object(members);
}

}  // namespace

// The pointer leads into this tile's own vector and holds only as long as the tile and its
// overlays stay unchanged.
const OverlayState* TileState::overlay(SORVEK_BUFFER_TYPE overlayKind) const {
  const auto found =
      std::find_if(overlays.begin(), overlays.end(), [&](auto& entry) { return entry.kind == overlayKind; });
  return found == overlays.end() ? nullptr : &*found;
}

std::string TileState::place() const {
  return json::array({json::number(column), json::number(row), json::number(layer)});
}

// Whether the tile acts alone, is selected or is hinted is not written, so a comparison of these
// texts does not notice a change in those fields.
std::string TileState::toJson() const {
  std::vector<std::string> overlayTexts;
  for (const OverlayState& entry : overlays) overlayTexts.push_back(playtest::toJson(entry));
  return json::object({{"col", json::number(column)},
                       {"row", json::number(row)},
                       {"layer", json::number(layer)},
                       {"kind", json::number(kind)},
                       {"card", json::number(card)},
                       {"lit", json::flag(isLit)},
                       {"free", json::flag(isFree)},
                       {"overlays", json::array(overlayTexts)}});
}

BoardState::BoardState(const SORVEK_GamePlay& board) {
  for (const SORVEK_BoxInfo* node : board.nodesBottomUp()) tiles.push_back(stateOf(node));
  // A fixed order lets two states be compared index by index, whatever order the board lists its
  // nodes in.
  std::sort(tiles.begin(), tiles.end(), [](const TileState& a, const TileState& b) {
    return std::tie(a.layer, a.row, a.column) < std::tie(b.layer, b.row, b.column);
  });
  for (const auto& [kind, target] : board.targets()) targets[kind] = target.count;
}

// Matches the lower left cell alone: a tile two columns wide with its base at column 3 is not
// found at column 4.
const TileState* BoardState::tileAt(int column, int row, int layer) const {
  const auto found = std::find_if(tiles.begin(), tiles.end(), [&](const TileState& tile) {
    return tile.column == column && tile.row == row && tile.layer == layer;
  });
  return found == tiles.end() ? nullptr : &*found;
}

json::Members BoardState::toJson() const {
  json::Members counts;
  for (const auto& [kind, count] : targets) counts.emplace_back(std::to_string(kind), json::number(count));
  std::vector<std::string> tileTexts;
  for (const TileState& tile : tiles) tileTexts.push_back(tile.toJson());
  return {{"targets", json::object(counts)}, {"tiles", json::array(tileTexts)}};
}

// Tries up to sixteen points, the centre first, and takes the first that no other tile on the same
// or a higher layer covers.
std::optional<engine::Vec2> tapPoint(const BoardState& board, const TileState& tile) {
  // Higher layers lean up and to the left, so a tower beside the tile may leave only its far corner.
  constexpr float kShares[] = {0.5f, 0.25f, 0.04f, 0.9f};
  const engine::Rect area = play::tileOf(tile.node)->bounds();
  for (float up : kShares) {
    for (float across : kShares) {
      // The height share counts from the top edge. In an area of 100 by 100, `up` 0.25 and
      // `across` 0.5 give the offset (50, 75), and the last try, 0.9 and 0.9, gives (90, 10) near
      // the lower right corner.
      const engine::Vec2 point = area.origin + area.size.toVec() * engine::Vec2{across, 1 - up};
      const auto isInTheWay = [&](const TileState& other) {
        return other.node != tile.node && other.layer >= tile.layer &&
               play::tileOf(other.node)->bounds().contains(point);
      };
      if (std::none_of(board.tiles.begin(), board.tiles.end(), isInTheWay))
        return play::tileOf(tile.node)->parent()->toWorld(point);
    }
  }
  return std::nullopt;
}

}  // namespace playtest
