#pragma once

#include "board/graph.h"
#include "board/overlay.h"
#include "board/tile.h"
#include "play/level_target.h"

// The questions that the rules of the board ask of a node. Except while a reshuffle deals, every node
// on the board holds a tile.
namespace play {

inline SORVEK_BaseBox* tileOf(const SORVEK_BoxInfo* node) { return node->SXAWRD_getLsardndMySelfBaseBox(); }
inline SORVEK_BOX_TYPE kindOf(const SORVEK_BoxInfo* node) { return tileOf(node)->SXAWRD_getLsardndBoxType(); }
inline int cardOf(const SORVEK_BoxInfo* node) { return tileOf(node)->SXAWRD_getLsardndPlaceID(); }
inline bool isTouchable(const SORVEK_BoxInfo* node) { return tileOf(node)->SXAWRD_getLsardndIsCanTouch(); }
inline bool isSingleUse(const SORVEK_BoxInfo* node) { return tileOf(node)->SXAWRD_getLsardndIsSingleUse(); }
inline bool isCovered(const SORVEK_BoxInfo* node) { return !node->SXAWRD_getLsardndBeforeBoxInfos().empty(); }

// Whether the tile leaves the board as one of a tapped pair.
inline bool isPairable(const SORVEK_BoxInfo* node) { return isTouchable(node) && !isSingleUse(node); }
// A general tile with any face but the bomb.
inline bool isOrdinary(const SORVEK_BoxInfo* node) {
  return kindOf(node) == BOX_TYPE_GENERAL && isPairable(node);
}

bool hasOpenSide(const SORVEK_BoxInfo* node);
// The sides do not hold the tile: one is open, or the tile is lit.
bool isLoose(const SORVEK_BoxInfo* node);

// The node's overlay of this kind while it still acts, else null.
SORVEK_BaseBuffer* validOverlay(const SORVEK_BoxInfo* node, SORVEK_BUFFER_TYPE kind);
// A firefly or butterfly sleeps until the tile that the map put it on has gone.
bool isAwake(const SORVEK_BaseBuffer* flyer);
bool isFlyer(const SORVEK_BaseBuffer* overlay);
// An awake butterfly, a wrapper or a lock.
bool isBlockedByOverlay(const SORVEK_BoxInfo* node);
// A firefly, butterfly, wrapper or lock, awake or not.
bool hasRulingOverlay(const SORVEK_BoxInfo* node);

// Whether a tap selects or uses the tile.
bool isFree(const SORVEK_BoxInfo* node);
// Whether the tile is drawn bright. A sleeping firefly frees its tile without showing it.
bool looksFree(const SORVEK_BoxInfo* node);

// The target that tiles of this kind count toward, if any.
SORVEK_LEVEL_DEST_TYPE targetOf(SORVEK_BOX_TYPE kind);

inline bool needsCounter(SORVEK_BOX_TYPE kind) {
  return kind == BOX_TYPE_WOLD || kind == BOX_TYPE_TRUNK || kind == BOX_TYPE_BOWLING;
}
// The number overlay of a crate, trunk or bowling board.
inline SORVEK_BaseBuffer* counterOf(const SORVEK_BoxInfo* node) {
  return node->SXAWRD_getLsardndBuffer(BUFFER_TYPE_NUMBER);
}
inline int countOf(const SORVEK_BoxInfo* node) { return counterOf(node)->SXAWRD_getLsardndBufferValue(); }
// Makes `total` both the counter's value and its initial value.
void loadCounter(SORVEK_BaseBuffer* counter, int total);
// Sets the counter and has the tile show it after `delay`.
void setCount(SORVEK_BoxInfo* node, int count, float delay);
// Shows a trunk as TrunkLid::Closed or TrunkLid::Open; the tile's user number remembers which.
void setLid(SORVEK_BoxInfo* trunk, int lid, int total);
inline int dueLid(const SORVEK_BoxInfo* trunk) {
  return isCovered(trunk) ? TrunkLid::Closed : TrunkLid::Open;
}

// Hangs the pictures of the node's overlays on the tile that now lies there.
void handOverlaysToTile(SORVEK_BoxInfo* node);
// Takes the selection frame and the hint wobble off a tile.
void clearHighlights(SORVEK_BaseBox* tile);

}  // namespace play
