/*
 * Decides whether a tile may be tapped and whether it is drawn bright, from its cover, its sides
 * and its overlays, and passes the numbers of counters and lids on to the tiles that show them.
 * isFree and looksFree share one test and differ only in whether a sleeping firefly counts. The
 * overlays behind that test are looked up through validOverlay, so one marked invalid no longer
 * frees or blocks a tile. The test reads the node's tile without a null check, so the node must
 * hold one.
 */
#include "play/rules.h"

namespace play {
namespace {

// A firefly overrides blocking overlays and closed sides, but not a cover or an untouchable tile.
bool isFreeGiven(const SORVEK_BoxInfo* node, bool freedByFirefly) {
  if (!isTouchable(node) || isCovered(node)) return false;
  return freedByFirefly || (!isBlockedByOverlay(node) && isLoose(node));
}

}  // namespace

bool hasOpenSide(const SORVEK_BoxInfo* node) {
  return node->SXAWRD_getLsardndLeftBoxInfos().empty() || node->SXAWRD_getLsardndRightBoxInfos().empty();
}

bool isLoose(const SORVEK_BoxInfo* node) {
  return tileOf(node)->SXAWRD_getLsardndIsLightUp() || hasOpenSide(node);
}

SORVEK_BaseBuffer* validOverlay(const SORVEK_BoxInfo* node, SORVEK_BUFFER_TYPE kind) {
  SORVEK_BaseBuffer* overlay = node->SXAWRD_getLsardndBuffer(kind);
  return overlay && !overlay->SXAWRD_getLsardndIsInvalid() ? overlay : nullptr;
}

// A negative initial value marks a flyer as asleep; null counts as not awake.
bool isAwake(const SORVEK_BaseBuffer* flyer) {
  return flyer && flyer->SXAWRD_getLsardndBufferInitValue() >= 0;
}

bool isFlyer(const SORVEK_BaseBuffer* overlay) {
  const SORVEK_BUFFER_TYPE kind = overlay->SXAWRD_getLsardndBufferType();
  return kind == BUFFER_TYPE_FIREFLY || kind == BUFFER_TYPE_BUTTERFLY;
}

bool isBlockedByOverlay(const SORVEK_BoxInfo* node) {
  return isAwake(validOverlay(node, BUFFER_TYPE_BUTTERFLY)) || validOverlay(node, BUFFER_TYPE_WRAPPER) ||
         validOverlay(node, BUFFER_TYPE_LOCK);
}

// isBlockedByOverlay leaves out a sleeping butterfly, so butterflies are asked for here as well.
bool hasRulingOverlay(const SORVEK_BoxInfo* node) {
  return validOverlay(node, BUFFER_TYPE_FIREFLY) || validOverlay(node, BUFFER_TYPE_BUTTERFLY) ||
         isBlockedByOverlay(node);
}

bool isFree(const SORVEK_BoxInfo* node) { return isFreeGiven(node, validOverlay(node, BUFFER_TYPE_FIREFLY)); }

// An unlit tile with both sides taken and a sleeping firefly can pass isFree but fails here.
bool looksFree(const SORVEK_BoxInfo* node) {
  return isFreeGiven(node, isAwake(validOverlay(node, BUFFER_TYPE_FIREFLY)));
}

// Kinds without a row, such as crates and trunks, give LEVEL_DEST_NONE.
SORVEK_LEVEL_DEST_TYPE targetOf(SORVEK_BOX_TYPE kind) {
  constexpr std::pair<SORVEK_BOX_TYPE, SORVEK_LEVEL_DEST_TYPE> kTargets[] = {
      {BOX_TYPE_GENERAL, LEVEL_DEST_GENERAL},         {BOX_TYPE_GOLD_MEDAL, LEVEL_DEST_GOLD_MEDAL},
      {BOX_TYPE_YELLOW_CARD, LEVEL_DEST_YELLOW_CARD}, {BOX_TYPE_BEAR, LEVEL_DEST_BEAR},
      {BOX_TYPE_CLOTHES, LEVEL_DEST_CLOTHES},         {BOX_TYPE_BOWLING, LEVEL_DEST_BOWLING},
  };
  for (const auto& [tileKind, target] : kTargets) {
    if (tileKind == kind) return target;
  }
  return LEVEL_DEST_NONE;
}

void loadCounter(SORVEK_BaseBuffer* counter, int total) {
  counter->SXAWRD_setLsardndBufferValue(total);
  counter->SXAWRD_setLsardndBufferInitValue(total);
}

// The node must have a counter. Its value changes at once; only the picture waits for `delay`. The
// initial value stays as the total: after loadCounter with 3, a count of 2 passes 2 and 3 to the
// tile.
void setCount(SORVEK_BoxInfo* node, int count, float delay) {
  SORVEK_BaseBuffer* counter = counterOf(node);
  counter->SXAWRD_setLsardndBufferValue(count);
  tileOf(node)->SXAWRD_setLsardndNumberBuffer(count, counter->SXAWRD_getLsardndBufferInitValue(), delay);
}

void setLid(SORVEK_BoxInfo* trunk, int lid, int total) {
  tileOf(trunk)->setUserNumber(lid);
  tileOf(trunk)->SXAWRD_setLsardndNumberBuffer(lid, total, 0);
}

void handOverlaysToTile(SORVEK_BoxInfo* node) {
  for (const auto& [kind, overlay] : node->SXAWRD_getLsardndBuffers())
    tileOf(node)->SXAWRD_addLsardndBuffer(overlay);
}

void clearHighlights(SORVEK_BaseBox* tile) {
  tile->SXAWRD_playLsardndSelectEffect(false);
  tile->SXAWRD_playLsardndPromptEffect(false);
}

}  // namespace play
