// What follows every move: fireflies and butterflies jump, special tiles leave, tiles sink, overlays step,
// and the board is judged. Each stage starts its animations where those of the stage before end.

#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"

using namespace play;

namespace {

constexpr float kReleaseOverlap = 0.1f;
constexpr float kSinkSeconds = 0.1f;
constexpr float kOverlayLeaveSeconds = 0.2f;

}  // namespace

void SORVEK_GamePlay::SXAWRD_endLsardndLoopHandler(bool fromAutoMatch, float delay) {
  float time = delay + SXAWRD_upLsardndSpecialBoxInfoFireAndButters(m_setFireAndButters, delay);
  for (bool hasChanged = true; hasChanged;) {
    const float releasing = SXAWRD_upLsardndSpecialBoxInfo(time);
    if (releasing > 0) time += releasing;
    const float sinking = SXAWRD_resetLsardndPlace(time);
    time += sinking;
    hasChanged = releasing > 0 || sinking > 0;
  }
  time += SXAWRD_loopLsardndBuffers(time);

  if (fromAutoMatch) {
    SXAWRD_upLsardndLightUpAnimation(time);
    return SXAWRD_promptLsardnd(false);
  }
  SXAWRD_upLsardndCardView(true, time);
  // A board that the boosters are still preparing is judged when play begins.
  if (hasPlayBegun_ && !SXAWRD_judgeLsardndGameOver()) return;
  SXAWRD_upLsardndLightUpAnimation(time);
  stepHintCounter();
}

// A tile that leaves may release another of any kind, so the chain starts over after each. Answers -1
// when nothing left.
float SORVEK_GamePlay::SXAWRD_upLsardndSpecialBoxInfo(float delay) {
  using Board = SORVEK_GamePlay;
  constexpr std::array kUpdates{
      &Board::SXAWRD_upLsardndSpecialBoxInfoBear, &Board::SXAWRD_upLsardndSpecialBoxInfoWood,
      &Board::SXAWRD_upLsardndSpecialBoxInfoClothes, &Board::SXAWRD_upLsardndSpecialBoxInfoTrunk,
      &Board::SXAWRD_upLsardndSpecialBoxInfoBowling};
  float total = 0;
  for (std::size_t next = 0; next < kUpdates.size();) {
    const float duration = (this->*kUpdates[next++])(delay + total);
    if (duration <= 0) continue;
    total += duration - kReleaseOverlap;
    next = 0;
  }
  return total > 0 ? total : -1;
}

float SORVEK_GamePlay::SXAWRD_resetLsardndPlace(float delay) {
  BoxInfoSet sunk;
  const int top = static_cast<int>(m_vecBoxLayers.size()) - 1;
  for (int layer = top; layer > 0;) layer = sinkLayer(layer, sunk) ? top : layer - 1;
  if (sunk.empty()) return 0;

  for (SORVEK_BoxInfo* node : sunk) {
    auto* sink = act::moveTo(kSinkSeconds, node->SXAWRD_getLsardndBoxPlacePoint());
    tileOf(node)->SXAWRD_addLsardndAction(act::after(delay, sink), false);
    SXAWRD_setLsardndBoxPlaceRelation(node);
  }
  SXAWRD_handleLsardndCardZOrder(true, true);
  return kSinkSeconds;
}

// Lowers the layer's tiles that have nothing under them, leaving them unlinked. False when none sank.
bool SORVEK_GamePlay::sinkLayer(int layer, BoxInfoSet& sunk) {
  bool hasSunk = false;
  const BoxInfoSet nodes = m_vecBoxLayers[layer]->SXAWRD_getLsardndSetBoxInfos();
  for (SORVEK_BoxInfo* node : nodes) {
    const Footprint footprint = footprintOf(*node);
    Cell base = footprint.base;
    while (base.layer > 0 && isVacant(footprint.layers(base.layer - 1, 1))) --base.layer;
    if (base.layer == layer) continue;

    if (sunk.empty()) m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::SinkingBegan, nullptr);
    m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::TileSank, node);
    takeOffBoard(node);
    putOnBoard(node, base);
    sunk.insert(node);
    hasSunk = true;
  }
  return hasSunk;
}

float SORVEK_GamePlay::SXAWRD_loopLsardndBuffers(float delay) {
  float duration = 0;
  for (const auto& [card, nodes] : SXAWRD_getLsardndTopPairedBoxs(false, false, false, true)) {
    for (SORVEK_BoxInfo* node : nodes) {
      for (const auto& [kind, overlay] : node->SXAWRD_getLsardndBuffers()) {
        if (overlay->SXAWRD_getLsardndIsInvalid() || stepOverlay(node, overlay)) continue;
        duration = kOverlayLeaveSeconds;
        if (isFlyer(overlay)) {
          retireFlyer(overlay, delay);
        } else {
          overlay->run(act::after(delay, act::fadeOut(kOverlayLeaveSeconds)));
        }
      }
    }
  }
  return duration;
}

// One step of a valid overlay. False when that has used it up.
bool SORVEK_GamePlay::stepOverlay(SORVEK_BoxInfo* node, SORVEK_BaseBuffer* overlay) {
  const std::string snapshot = overlay->SXAWRD_nextLsardndLoopHandle();
  if (!snapshot.empty())
    m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::OverlayStepped, node, snapshot, overlay);
  if (!overlay->SXAWRD_getLsardndIsInvalid()) return true;
  invalidate(node, overlay);
  return false;
}

// Ends an overlay that was valid before this move.
void SORVEK_GamePlay::invalidate(SORVEK_BoxInfo* node, SORVEK_BaseBuffer* overlay) {
  m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::OverlayValidity, node, false, overlay);
  overlay->SXAWRD_setLsardndIsInvalid(true);
}
