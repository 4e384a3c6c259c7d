// The occupancy grid, and the neighbour sets that follow from it.

#include "play/game_play.h"
#include "play/rules.h"

using namespace play;

int SORVEK_GamePlay::SXAWRD_getLsardndBoxIndex(int layer, int row, int column) {
  return (layer * kGridRows + row) * kGridColumns + column;
}

void SORVEK_GamePlay::SXAWRD_addLsardndPlaceFromArray(SORVEK_BoxInfo* node) { fillFootprint(node, node); }

void SORVEK_GamePlay::SXAWRD_removeLsardndPlaceFromArray(SORVEK_BoxInfo* node) {
  fillFootprint(node, nullptr);
}

void SORVEK_GamePlay::fillFootprint(const SORVEK_BoxInfo* node, SORVEK_BoxInfo* occupant) {
  if (!node || !tileOf(node)) return;
  footprintOf(*node).forEachCell([&](Cell cell) { m_pPlaceBoxInfos[cellIndex(cell)] = occupant; });
}

bool SORVEK_GamePlay::isVacant(const Footprint& space) const {
  bool vacant = true;
  space.forEachCell([&](Cell cell) { vacant = vacant && !m_pPlaceBoxInfos[cellIndex(cell)]; });
  return vacant;
}

void SORVEK_GamePlay::SXAWRD_setLsardndBoxPlaceRelation(SORVEK_BoxInfo* node) {
  if (!node || !tileOf(node)) return;
  const auto link = [&](const Footprint& space, void (SORVEK_BoxInfo::*add)(SORVEK_BoxInfo*)) {
    space.forEachCell([&](Cell cell) {
      if (SORVEK_BoxInfo* other = m_pPlaceBoxInfos[cellIndex(cell)]) (node->*add)(other);
    });
  };
  const Footprint footprint = footprintOf(*node);
  link(footprint.spaceBelow(), &SORVEK_BoxInfo::SXAWRD_addLsardndAfterBoxInfo);
  link(footprint.spaceAbove(), &SORVEK_BoxInfo::SXAWRD_addLsardndBeforeBoxInfo);
  link(footprint.leftStrip(), &SORVEK_BoxInfo::SXAWRD_addLsardndLeftBoxInfo);
  link(footprint.rightStrip(), &SORVEK_BoxInfo::SXAWRD_addLsardndRightBoxInfo);
  link(footprint.upperStrip(), &SORVEK_BoxInfo::SXAWRD_addLsardndUpBoxInfo);
  link(footprint.lowerStrip(), &SORVEK_BoxInfo::SXAWRD_addLsardndDownBoxInfo);
}

void SORVEK_GamePlay::SXAWRD_resetLsardndAllBoxPlaceRelation() {
  for (SORVEK_BoxInfo* node : nodesBottomUp()) SXAWRD_setLsardndBoxPlaceRelation(node);
}

// Puts a new tile on the card layer and on the board.
SORVEK_BoxInfo* SORVEK_GamePlay::createNode(SORVEK_BaseBox* tile, Cell base) {
  SORVEK_BoxInfo* node = m_pBoxInfoManager->SXAWRD_createLsardndBoxInfo(tile, layerZ(base.layer));
  m_pCardLayer->addChild(tile);
  putOnBoard(node, base);
  return node;
}

// Enters the node in its board layer and in the grid; linking is left to the caller.
void SORVEK_GamePlay::putOnBoard(SORVEK_BoxInfo* node, Cell base) {
  while (static_cast<int>(m_vecBoxLayers.size()) <= base.layer)
    m_vecBoxLayers.push_back(std::make_unique<SORVEK_BoxLayer>());
  m_vecBoxLayers[base.layer]->SXAWRD_addLsardndBoxInfo(node);
  setBase(*node, base);
  SXAWRD_addLsardndPlaceFromArray(node);
}

// The node keeps its tile, its place and its overlays, for an undo.
void SORVEK_GamePlay::takeOffBoard(SORVEK_BoxInfo* node) {
  node->SXAWRD_removeLsardndFromBoxLayer(true);
  SXAWRD_removeLsardndPlaceFromArray(node);
}
