// The states after the last move: waiting for its animations, sweeping a won board, and the dialogs.

#include <algorithm>

#include "data/level_state.h"
#include "data/sounds.h"
#include "engine/ui/image_view.h"
#include "framework/state_manager.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"
#include "screens/play/hud.h"
#include "screens/play/level_end_dialog.h"
#include "screens/play/navigation.h"
#include "screens/play/no_moves_dialog.h"
#include "screens/play/win_dialog.h"

using namespace play;

namespace {

constexpr float kPauseBeforeResult = 1.0f;
constexpr float kSweepStagger = 0.2f;
constexpr float kLongestSweep = 3.0f;
constexpr float kSweepCoinLag = 0.3f;
constexpr int kSweepComboLevel = 5;

}  // namespace

void SORVEK_GamePlay::SXAWRD_beginLsardndGameOver(State*) {
  clearTutorial();
  m_bIsCanTouch = false;
}

void SORVEK_GamePlay::SXAWRD_updateLsardndGameOver(State*, float) {
  if (!isAnimatingLogic()) m_pStateManager->SXAWRD_changeLsardndState(m_sGameOverHandle, kPauseBeforeResult);
}

void SORVEK_GamePlay::SXAWRD_beginLsardndGameOverHandle(State*) {
  m_bIsCanTouch = false;
  if (areTargetsMet()) sweepBoard();
}

void SORVEK_GamePlay::SXAWRD_updateLsardndGameOverHandle(State*, float) {
  if (!isAnimatingLogic())
    m_pStateManager->SXAWRD_changeLsardndState(areTargetsMet() ? m_sGameWin : m_sGameEnd);
}

// The tiles that a won level leaves behind pop one by one, each paying a small combo coin.
void SORVEK_GamePlay::sweepBoard() {
  const auto nodes = nodesTopDown();
  const float stagger = std::min(kSweepStagger, kLongestSweep / std::max<std::size_t>(nodes.size(), 1));
  int index = 0;
  for (SORVEK_BoxInfo* node : nodes) {
    const float delay = stagger * index++;
    SORVEK_BaseBox* tile = tileOf(node);
    clearHighlights(tile);
    tile->SXAWRD_setLsardndPlaceInfoPrompt(delay, false, false);
    const Vec2 corner = SXAWRD_changeLsardndBaseBoxToAnimateLayer(node, 0);
    SXAWRD_playLsardndCleanBaseBoxAnimate(tile, delay, Sound::TileCleared);
    takeOffBoard(node);
    if (!m_pUIGamePlay) continue;
    const Vec2 centre = corner + tile->SXAWRD_getLsardndRootView()->size().centre() * tile->scale();
    m_pUIGamePlay->m_nBatterLevel = kSweepComboLevel;
    m_pUIGamePlay->SXAWRD_addLsardndBatterCoin(centre, false, delay + kSweepCoinLag, true, true, true);
  }
  m_pGameRecord->forget();  // its records point into the layers
  m_vecBoxLayers.clear();
}

void SORVEK_GamePlay::SXAWRD_beginLsardndGameWin(State*) {
  // The stars follow the display's score, which may still lack the points of a last combo reward.
  if (m_pUIGamePlay)
    m_pUIGamePlay->SXAWRD_setLsardndScorePlayAnimation(levelState().SXAWRD_getLsardndCurrentScore());
  SORVEK_UIGameWin::open();
}

void SORVEK_GamePlay::SXAWRD_beginLsardndGameEnd(State*) {
  // Without its remedies on offer the player can only give the level up.
  if (!screens::openDialog(SORVEK_UIGameOver::create(this))) SORVEK_UIGameEnd::open();
}
