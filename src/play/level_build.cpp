// From the map's cell codes to tiles, overlays, links, counters and targets.

#include <algorithm>

#include "data/counting.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/map_error.h"
#include "play/rules.h"
#include "screens/play/hud.h"

using namespace play;

namespace {

constexpr float kDropHeight = 400;
constexpr int kDefaultCrateHits = 2;

// Links both ways: the overlay learns its node, and the node's tile takes the overlay.
void attach(SORVEK_BaseBuffer* overlay, SORVEK_BoxInfo& node) {
  overlay->SXAWRD_setLsardndBoxInfo(&node);
  tileOf(&node)->SXAWRD_addLsardndBuffer(overlay);
}

// A counter is hit by the matches of the tiles that lie around it when the level starts.
void gatherCounterNeighbours(const SORVEK_BoxInfo* node) {
  SORVEK_BaseBuffer* counter = counterOf(node);
  if (!counter) return;
  for (const BoxInfoSet* side :
       {&node->SXAWRD_getLsardndUpBoxInfos(), &node->SXAWRD_getLsardndLeftBoxInfos(),
        &node->SXAWRD_getLsardndDownBoxInfos(), &node->SXAWRD_getLsardndRightBoxInfos()}) {
    // Neighbours that can't be paired are left out, as no match of theirs could hit the counter.
    for (SORVEK_BoxInfo* neighbour : *side) {
      if (isPairable(neighbour)) counter->SXAWRD_addLsardndAboutBoxInfo(neighbour);
    }
  }
}

// Shows the count that the map gave the tile, or else `usualCount`.
void startCounter(SORVEK_BoxInfo* node, int usualCount) {
  // A count below 1 means that the map set none.
  if (countOf(node) < 1) loadCounter(counterOf(node), usualCount);
  setCount(node, countOf(node), 0);
}

void prepareOverlays(SORVEK_BoxInfo* node) {
  if (SORVEK_BaseBuffer* wrapper = node->SXAWRD_getLsardndBuffer(BUFFER_TYPE_WRAPPER)) {
    wrapper->SXAWRD_nextLsardndLoopHandle();
  }
  if (kindOf(node) == BOX_TYPE_WOLD) startCounter(node, kDefaultCrateHits);
  if (kindOf(node) == BOX_TYPE_BOWLING) {
    const int neighbours = static_cast<int>(counterOf(node)->SXAWRD_getLsardndAboutBoxInfos().size());
    // Half the neighbours, rounded up: 5 neighbours give 3 pins, 4 give 2. It relies on
    // gatherCounterNeighbours having run for this node.
    startCounter(node, (neighbours + 1) / 2);
  }
}

}  // namespace

// The order matters. All tiles must stand before neighbours are gathered and before the trunks
// share out the clothes; the neighbours must be known before prepareOverlays counts pins; and
// countTargets comes last because it adds up those pins.
void SORVEK_GamePlay::SXAWRD_initLsardndMahjong() {
  if (m_pUIGamePlay) m_pUIGamePlay->SXAWRD_initLsardndScoreStar(m_arrStarScore);
  for (int layer = 0; layer < kGridLayers; ++layer) {
    for (int row = kFirstAnchorRow; row < kGridRows; ++row) {
      for (int column = 0; column < kGridColumns; ++column) buildTile({column, row, layer});
    }
  }
  SXAWRD_resetLsardndAllBoxPlaceRelation();
  const auto nodes = nodesBottomUp();
  for (const SORVEK_BoxInfo* node : nodes) gatherCounterNeighbours(node);
  SXAWRD_handleLsardndCardZOrder(false, true);
  prepareTrunks();
  for (SORVEK_BoxInfo* node : nodes) prepareOverlays(node);
  SXAWRD_upLsardndCardView(false, 0);
  countTargets();
}

void SORVEK_GamePlay::buildTile(Cell base) {
  const std::string& code = m_sLayerValues[cellIndex(base)];
  if (code.empty()) return;
  SORVEK_BaseBox* tile = SXAWRD_buildLsardndMahjong(code);
  if (!tile)
    return m_mapErrors.note("Layer %d index[%d,%d] is null, id=%s", base.layer, base.column, base.row,
                            code.c_str());
  // The room check needs the tile's size, so it can't come before the tile is created.
  if (!hasRoomFor(footprintAt(*tile, base))) return;

  SORVEK_BoxInfo* node = createNode(tile, base);
  // Tiles wait above the screen until dropTilesIn moves them to their place points.
  tile->setPosition(aboveScreen(kDropHeight));
  // Kinds that nobody keeps a set of give null here. The sets of trunks and clothes are what
  // prepareTrunks reads later.
  if (BoxInfoSet* watched = watchedSet(kindOf(node))) watched->insert(node);
  buildOverlays(*node);
}

bool SORVEK_GamePlay::hasRoomFor(const Footprint& footprint) {
  // Has to come first: forEachCell silently skips cells outside the grid, so the search below
  // would miss the part that sticks out.
  if (!footprint.fitsGrid()) {
    const Cell base = footprint.base;
    m_mapErrors.note("Layer%d:box[%d][%d] is have error place index!!!", base.layer, base.row, base.column);
    return false;
  }
  bool hasRoom = true;
  footprint.forEachCell([&](Cell cell) {
    // The visit can't be stopped early, so once a taken cell is found the other cells return at
    // once. This gives one note for each tile, not one for each shared cell.
    if (!hasRoom || !m_pPlaceBoxInfos[cellIndex(cell)]) return;
    m_mapErrors.note("Layer%d:box[%d][%d] is hava two box", cell.layer, cell.row, cell.column);
    hasRoom = false;
  });
  return hasRoom;
}

void SORVEK_GamePlay::buildOverlays(SORVEK_BoxInfo& node) {
  // An overlay code may stand in any cell of the tile, not just its base; a tile of 2 by 2 cells
  // on one layer has four cells read. Of two overlays of one type, the first visited stays and the
  // second is noted.
  footprintOf(node).forEachCell([&](Cell cell) {
    const std::string& code = m_sBufferValues[cellIndex(cell)];
    if (code.empty()) return;
    SORVEK_BaseBuffer* overlay = SXAWRD_buildLsardndBuffer(code);
    if (!overlay) {
      m_mapErrors.note("Buffer %d index[%d,%d] is error, Buffer Id : %s", cell.layer, cell.column, cell.row,
                       code.c_str());
    } else if (node.SXAWRD_getLsardndBuffer(overlay->SXAWRD_getLsardndBufferType())) {
      m_mapErrors.note("Buffer %d index[%d,%d] is report, Buffer Id : %s", cell.layer, cell.column, cell.row,
                       code.c_str());
    } else {
      attach(overlay, node);
    }
  });
  // Runs after the map's codes, so that a counter from the map wins over this one without a count.
  if (needsCounter(kindOf(&node)) && !counterOf(&node)) {
    attach(SORVEK_BaseBuffer::SXAWRD_createLsardndBuffer(BUFFER_TYPE_NUMBER, OverlayId::NumberBase), node);
  }
}

// Trunks with a count of their own take that many clothes; the others share the rest equally.
void SORVEK_GamePlay::prepareTrunks() {
  // With 13 clothes, a trunk that asks for 4 and two without a count, 9 are left and 9 / 2 gives
  // each of the two 4; the odd one is assigned to no trunk.
  int clothes = static_cast<int>(m_setClothesBoxInfos.size());
  std::vector<SORVEK_BaseBuffer*> uncounted;
  for (const SORVEK_BoxInfo* trunk : m_setTrunkBoxInfos) {
    const int count = countOf(trunk);
    if (count < 1) {
      uncounted.push_back(counterOf(trunk));
      continue;
    }
    clothes -= count;
    if (clothes < 0) m_mapErrors.note("Clothes is less than Trunk");
  }
  // Guards the division against an empty list, and skips sharing when the counted trunks have used
  // up the clothes.
  if (!uncounted.empty() && clothes > 0) {
    const int share = clothes / static_cast<int>(uncounted.size());
    if (share == 0) m_mapErrors.note("Each Clothes is less than Trunk");
    for (SORVEK_BaseBuffer* counter : uncounted) loadCounter(counter, share);
  }
  // A second pass, because the shares are known only after every trunk's own count has been taken
  // off.
  for (SORVEK_BoxInfo* trunk : m_setTrunkBoxInfos) {
    setLid(trunk, dueLid(trunk), counterOf(trunk)->SXAWRD_getLsardndBufferInitValue());
  }
}

void SORVEK_GamePlay::countTargets() {
  for (const SORVEK_BoxInfo* node : nodesBottomUp()) {
    if (isSingleUse(node)) continue;
    const bool countsPins = kindOf(node) == BOX_TYPE_BOWLING;
    // Adds to the number the map gave: "GE-4" starts at -4, so 40 general tiles make a target of
    // 36.
    SXAWRD_addLsardndLevelDestCount(targetOf(kindOf(node)), countsPins ? countOf(node) : 1);
  }
  for (auto& [kind, count] : m_mapLevelDestCount) {
    count = std::max(count, 0);  // "GE-4" asks for all but four
    if (count == 0) m_mapErrors.note("Level Dest is error!!!, dest=%d, count=%d", kind, count);
    // The shown and the remaining count start equal, so the display has nothing to catch up on.
    m_mapDestUIInfo[kind] = {kind, count, count};
  }
}

// Returns false and changes nothing for a kind the level doesn't ask for; find is used so that no
// new target is created by the lookup.
bool SORVEK_GamePlay::SXAWRD_addLsardndLevelDestCount(SORVEK_LEVEL_DEST_TYPE kind, int count) {
  const auto target = m_mapLevelDestCount.find(kind);
  if (target == m_mapLevelDestCount.end()) return false;
  target->second = counting::sum(target->second, count);
  return true;
}
