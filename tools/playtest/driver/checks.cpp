/*
 * Tests a board against its expected geometry, rules and picture, and appends a line of text to
 * the caller's list for what does not fit. checkStructure derives neighbours and freedom from the
 * tiles' spans and compares them with the links and flags that the game holds. checkAtRest also
 * reads the live scene, so its state must have been taken from that same board with no frame in
 * between. LeakWatch stands apart: it collects weak references while a level is open and looks
 * after the level is left for nodes that are still alive.
 */
#include "playtest/driver/checks.h"

#include <algorithm>
#include <set>
#include <typeinfo>

#include "board/graph.h"
#include "board/overlay.h"
#include "board/tile.h"
#include "engine/io/log.h"
#include "engine/scene/stage.h"
#include "engine/ui/image_view.h"
#include "play/game_play.h"

namespace playtest {
namespace {

using Side = SORVEK_BoxInfo::Side;
using NeighbourCounts = std::array<std::size_t, std::size(SORVEK_BoxInfo::kSides)>;

// The board's measures once more, so that a slip in its own shows.
engine::Vec2 placeOf(const TileState& tile) {
  // Column 2, row 18, layer 1 gives x = 100 - 15 = 85 and y = 66 + 15 = 81. A larger row lies
  // lower, and each layer shifts a tile left and up by the same amount.
  constexpr int kCellWidth = 50, kCellHeight = 66, kLean = 15, kBottomRow = 19;
  return {kCellWidth * tile.column - kLean * tile.layer,
          kCellHeight * (kBottomRow - tile.row) + kLean * tile.layer};
}

SORVEK_BaseBox& pictureOf(const TileState& tile) { return *tile.node->SXAWRD_getLsardndMySelfBaseBox(); }

// On which side of `tile` the other lies, when it is a neighbour.
std::optional<Side> sideOf(const TileState& other, const TileState& tile) {
  const bool inColumns = other.columns.overlaps(tile.columns);
  const bool inRows = other.rows.overlaps(tile.rows);
  // Without a common layer, the other tile can only lie above (Before) or below (After), and only
  // when they overlap in both columns and rows. The distance does not matter: a tile several
  // layers up still counts as Before.
  if (!other.layers.overlaps(tile.layers)) {
    if (inColumns && inRows) return other.layer > tile.layer ? Side::Before : Side::After;
    return std::nullopt;
  }
  // Spans exclude their end, so touching means that one ends where the other begins: columns 0 up
  // to 2 lie left of columns 2 up to 4. The rows must overlap too, so tiles that meet only at a
  // corner are no neighbours.
  if (inRows && other.columns.endsAt(tile.columns)) return Side::Left;
  if (inRows && tile.columns.endsAt(other.columns)) return Side::Right;
  if (inColumns && other.rows.endsAt(tile.rows)) return Side::Up;
  if (inColumns && tile.rows.endsAt(other.rows)) return Side::Down;
  return std::nullopt;
}

bool sharesCell(const TileState& a, const TileState& b) {
  return a.columns.overlaps(b.columns) && a.rows.overlaps(b.rows) && a.layers.overlaps(b.layers);
}

bool canBeTapped(const TileState& tile) {
  static const std::set<int> kFixed{BOX_TYPE_BEAR,    BOX_TYPE_WOLD,  BOX_TYPE_STONE,
                                    BOX_TYPE_CLOTHES, BOX_TYPE_TRUNK, BOX_TYPE_BOWLING};
  return kFixed.count(tile.kind) == 0;
}

bool shouldBeFree(const TileState& tile, const NeighbourCounts& neighbours) {
  // The order of these tests decides. A fixed kind or a tile above rules out freedom whatever else
  // holds; after that a firefly frees the tile even when both sides are taken or it is wrapped or
  // locked. A sleeping butterfly blocks nothing and leaves the decision to the sides.
  if (!canBeTapped(tile) || neighbours[Side::Before] > 0) return false;
  if (tile.overlay(BUFFER_TYPE_FIREFLY)) return true;
  const OverlayState* butterfly = tile.overlay(BUFFER_TYPE_BUTTERFLY);
  if ((butterfly && butterfly->isAwake) || tile.overlay(BUFFER_TYPE_WRAPPER) ||
      tile.overlay(BUFFER_TYPE_LOCK))
    return false;
  return tile.isLit || neighbours[Side::Left] == 0 || neighbours[Side::Right] == 0;
}

void checkNeighbours(const BoardState& board, const TileState& tile, Faults& faults) {
  // The braces set the count of each side to zero before the neighbours are tallied.
  NeighbourCounts counts{};
  for (const TileState& other : board.tiles) {
    if (&other == &tile) continue;
    if (sharesCell(other, tile)) faults.push_back(tile.place() + " shares a cell with " + other.place());
    const auto side = sideOf(other, tile);
    if (!side) continue;
    ++counts[*side];
    const BoxInfoSet& linked = tile.node->neighbours(*side);
    if (std::find(linked.begin(), linked.end(), other.node) == linked.end()) {
      faults.push_back(tile.place() + " lacks its link to " + other.place());
    }
  }
  for (Side side : SORVEK_BoxInfo::kSides) {
    // Sizes are enough here. If a wrong link replaces a right one the sizes agree, but the loop
    // above has already reported the missing link.
    if (tile.node->neighbours(side).size() > counts[side])
      faults.push_back(tile.place() + " has a stray link on side " + std::to_string(side));
  }
  if (tile.isFree != shouldBeFree(tile, counts))
    faults.push_back(tile.place() + " is wrongly judged free or not free");
}

bool hasMove(const BoardState& board) {
  std::set<int> cards;
  return std::any_of(board.tiles.begin(), board.tiles.end(), [&](const TileState& tile) {
    // The insertion fails when an earlier free tile had the same card, which means that a pair
    // exists. Tiles that acts alone end the search before their card is inserted.
    return tile.isFree && (tile.actsAlone || !cards.insert(tile.card).second);
  });
}

void checkOverlayPictures(const TileState& tile, Faults& faults) {
  for (const OverlayState& state : tile.overlays) {
    // Looked up again by kind in the live node, so the state must still match the board or there
    // may be no such overlay to read.
    const SORVEK_BaseBuffer& overlay = *tile.node->SXAWRD_getLsardndBuffer(state.kind);
    if (overlay.parent() != pictureOf(tile).SXAWRD_getLsardndRootView() || !overlay.isVisible() ||
        overlay.opacity() != 255 || overlay.globalZ() != 0 || overlay.tilt() != engine::Vec2{0, 0}) {
      faults.push_back(tile.place() + " does not show its overlay " + std::to_string(state.id));
    }
  }
}

void checkPicture(const SORVEK_GamePlay& board, const TileState& tile, Faults& faults) {
  const auto expect = [&](bool holds, const char* fault) {
    if (!holds) faults.push_back(tile.place() + " " + fault);
  };
  const SORVEK_BaseBox& picture = pictureOf(tile);
  const engine::Node& view = *picture.SXAWRD_getLsardndRootView();
  expect(picture.parent() == &board.cardLayer() && picture.isShown() && view.isVisible(), "is not shown");
  expect(engine::length(picture.position() - placeOf(tile)) < 0.01f, "is not drawn at its place");
  // The inner view may have another scale while an action runs on it; the outer picture may not.
  expect(picture.scale() == 1 && (view.actionCount() > 0 || view.scale() == 1), "is not drawn at its size");
  expect(engine::stage().visibleRect().contains(picture.worldBounds().centre()), "is off the screen");

  const OverlayState* firefly = tile.overlay(BUFFER_TYPE_FIREFLY);
  // Brightness shows freedom only for tiles that can be tapped, and tiles with a sleeping firefly
  // are left out too.
  if (canBeTapped(tile) && (!firefly || firefly->isAwake))
    expect((picture.brightness() > 0.99f) == tile.isFree, "is wrongly dimmed or bright");
  checkOverlayPictures(tile, faults);
}

// A tile is drawn after those that it lies on, and after its neighbours to the left and above.
void checkDrawOrder(const SORVEK_GamePlay& board, const BoardState& state, Faults& faults) {
  std::map<const engine::Node*, std::size_t> turns;
  // The size is read before the insertion, so the first child gets turn 0, the next 1 and so on,
  // in the order of the layer's children.
  for (const engine::Node* child : board.cardLayer().children()) turns.emplace(child, turns.size());
  for (const TileState& tile : state.tiles) {
    const engine::Rect area = pictureOf(tile).bounds();
    for (const TileState& other : state.tiles) {
      const auto side = sideOf(other, tile);
      const engine::Size shared = area.intersection(pictureOf(other).bounds()).size;
      // Lying over needs the other tile to end at or below this one's base layer and their drawn
      // areas to overlap. Because layers lean, this can hold for tiles that share no column or row
      // and so are no neighbours.
      const bool liesOver = other.layers.end <= tile.layer && shared.width > 0 && shared.height > 0;
      // An upper-layer neighbour of a two-layer tile leans away from it.
      const bool leansOver = side && (*side == Side::Left || *side == Side::Up) && other.layer <= tile.layer;
      if ((liesOver || leansOver) && turns[&pictureOf(other)] > turns[&pictureOf(tile)]) {
        faults.push_back(tile.place() + " is drawn under " + other.place());
      }
    }
  }
}

}  // namespace

void checkStructure(const BoardState& board, Faults& faults) {
  for (const TileState& tile : board.tiles) checkNeighbours(board, tile, faults);
}

void checkAtRest(const SORVEK_GamePlay& board, const BoardState& state, Faults& faults) {
  if (!hasMove(state)) faults.push_back("in play without a move");
  for (const TileState& tile : state.tiles) checkPicture(board, tile, faults);
  checkDrawOrder(board, state, faults);
  const auto& children = board.cardLayer().children();
  const auto shown = std::count_if(children.begin(), children.end(),
                                   [](const engine::Node* child) { return child->isVisible(); });
  // Only a surplus is a fault here; a tile whose picture is not shown is reported by checkPicture.
  if (static_cast<std::size_t>(shown) > state.tiles.size())
    faults.push_back("the card layer shows something that is no tile in play");
}

void checkSame(const BoardState& expected, const BoardState& actual, Faults& faults) {
  if (expected.targets != actual.targets) faults.push_back("the targets differ");
  // Stops here because the loop below pairs tiles by index, which relies on equal lengths and on
  // the sorting done by BoardState.
  if (expected.tiles.size() != actual.tiles.size()) return faults.push_back("the number of tiles differs");
  for (std::size_t i = 0; i < expected.tiles.size(); ++i) {
    const std::string was = expected.tiles[i].toJson();
    const std::string is = actual.tiles[i].toJson();
    if (was != is) faults.push_back(was + " has become " + is);
  }
}

void checkNoResourceIsMissing(Faults& faults) {
  for (const std::string& name : engine::missingResources()) faults.push_back("missing resource " + name);
}

void checkNoMessageBox(const engine::HeadlessPlatform& platform, Faults& faults) {
  for (const engine::MessageBox& box : platform.messageBoxes()) faults.push_back("message box: " + box.text);
}

void LeakWatch::watch(engine::Node& root) {
  // Assignment replaces an older entry. When a node has died and a new one takes its address, a
  // later call therefore watches the new one.
  nodes_[&root] = &root;
  for (engine::Node* child : root.children()) watch(*child);
}

void LeakWatch::check(Faults& faults) const {
  for (const auto& [address, node] : nodes_) {
    const engine::Node* leaked = node.get();
    if (!leaked) continue;
    while (leaked->parent()) leaked = leaked->parent();
    // One line is enough, since a leaked tree can hold many watched nodes. The climb to the
    // topmost parent names the root of what is still alive.
    return faults.push_back(std::string("leaked: ") + typeid(*leaked).name() + " " + leaked->name());
  }
}

}  // namespace playtest
