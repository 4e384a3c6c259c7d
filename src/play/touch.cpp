// From a tap to a selection, a match or the use of a tile.

#include "data/constants.h"
#include "data/sounds.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/rules.h"

using namespace play;

namespace {

enum Nudge { Leftward = -1, BothWays = 0, Rightward = 1 };
constexpr float kSecondNudgeDelay = 0.3f;

void nudge(const BoxInfoSet& nodes, Nudge direction, float delay) {
  for (const SORVEK_BoxInfo* node : nodes) tileOf(node)->SXAWRD_playLsardndNoClickAnimate(direction, delay);
}

}  // namespace

// Claims the touch only when it made a move.
bool SORVEK_GamePlay::onTouchBegan(const engine::Touch& touch) {
  if (!m_bIsCanTouch || !isInPlay()) return false;
  SXAWRD_resetLsardndAutoPromptTime();
  SORVEK_BoxInfo* node = m_pSelectBoxInfo = nodeAt(touch.location);
  if (!node) return false;
  if (m_bIsShowNoClickInfo) SXAWRD_debugLsardndShowNoClickInfo(node);
  if (isFree(node)) return tapFreeTile(node);
  refuseTap(node);
  return false;
}

void SORVEK_GamePlay::onTouchMoved(const engine::Touch&) { SXAWRD_resetLsardndAutoPromptTime(); }

void SORVEK_GamePlay::onTouchEnded(const engine::Touch&) { SXAWRD_resetLsardndAutoPromptTime(); }

// An armed idle hint is never put off or armed again: it shows once in a level.
void SORVEK_GamePlay::SXAWRD_resetLsardndAutoPromptTime() {
  if (m_bIsAutoPrompt) return;
  m_fAutoPromptTime = SORVEK_CommonData::m_fMaxAutoPromptTime;
  m_nAutoPromptShow = 0;
  if (m_nPromptCount < 0) SXAWRD_promptLsardnd(false);
}

SORVEK_BoxInfo* SORVEK_GamePlay::nodeAt(Vec2 location) const {
  const Vec2 point = convert(location, this, m_pCardLayer);
  for (SORVEK_BoxInfo* node : nodesTopDown()) {
    if (tileOf(node)->SXAWRD_getLsardndTouchInBox(point)) return node;
  }
  return nullptr;
}

void SORVEK_GamePlay::refuseTap(SORVEK_BoxInfo* node) {
  if (!isTouchable(node)) return;
  if (isCovered(node)) {
    if (SORVEK_CommonData::m_bIsDebug && SORVEK_CommonData::m_bIsNeedPlacePrompt)
      SXAWRD_noClickLsardndPrompt(node);
    m_pSelectBoxInfo = nullptr;
    return;
  }
  playSound(Sound::TileBlocked);
  if (!isBlockedByOverlay(node)) SXAWRD_noClickLsardndPrompt(node);
}

bool SORVEK_GamePlay::tapFreeTile(SORVEK_BoxInfo* node) {
  playSound(Sound::TileSelect);
  SORVEK_BaseBox* tile = tileOf(node);
  if (isSingleUse(node)) {
    tile->SXAWRD_playLsardndSelectEffect(true);
    select(nullptr);
    SXAWRD_handleLsardndSingleBox();
    showUndoButton(true);
    return true;
  }
  if (!m_pMatchBoxInfo || m_pMatchBoxInfo == node) {
    select(m_pMatchBoxInfo ? nullptr : node);
    return false;
  }
  const bool isWild = SORVEK_CommonData::m_bIsDebug && m_bIsAllWild;
  if (!isWild && !tileOf(m_pMatchBoxInfo)->SXAWRD_getLsardndIsMatch(tile)) {
    select(node);
    return false;
  }
  showUndoButton(true);
  tile->SXAWRD_playLsardndSelectEffect(true);
  SXAWRD_handleLsardndMatch(false);
  return true;
}

// Makes `node`, or no tile, the one that waits for its partner.
void SORVEK_GamePlay::select(SORVEK_BoxInfo* node) {
  if (m_pMatchBoxInfo) tileOf(m_pMatchBoxInfo)->SXAWRD_playLsardndSelectEffect(false);
  m_pMatchBoxInfo = node;
  if (node) tileOf(node)->SXAWRD_playLsardndSelectEffect(true);
}

void SORVEK_GamePlay::dropSelection() {
  for (const SORVEK_BoxInfo* node : {m_pSelectBoxInfo, m_pMatchBoxInfo}) {
    if (node) clearHighlights(tileOf(node));
  }
  m_pSelectBoxInfo = m_pMatchBoxInfo = nullptr;
}

// The tile bumps into whatever holds it, first to the left and then to the right.
void SORVEK_GamePlay::SXAWRD_noClickLsardndPrompt(SORVEK_BoxInfo* node) {
  if (!node) return;
  nudge(node->SXAWRD_getLsardndLeftBoxInfos(), Leftward, 0);
  nudge({node}, BothWays, 0);
  nudge(node->SXAWRD_getLsardndRightBoxInfos(), Rightward, kSecondNudgeDelay);
  nudge(node->SXAWRD_getLsardndBeforeBoxInfos(), Rightward, kSecondNudgeDelay);
}
