// A tile's way between the board's layers. While it is on its way out it is among the running animations.

#include "play/effects.h"
#include "play/game_play.h"
#include "play/rules.h"
#include "screens/play/ui_tools.h"

using namespace play;

namespace {

// With a delay, behind whatever the tile has queued; without one, at once.
void doAfter(SORVEK_BaseBox* tile, float delay, std::function<void()> step) {
  if (delay <= 0) return step();
  tile->SXAWRD_addLsardndAction(act::after(delay, act::call(std::move(step))), false);
}

}  // namespace

Vec2 SORVEK_GamePlay::SXAWRD_changeLsardndBaseBoxToAnimateLayer(SORVEK_BoxInfo* node, float delay) {
  return SXAWRD_changeLsardndBaseBoxToAnimateLayer(tileOf(node), node->SXAWRD_getLsardndBoxPlacePoint(),
                                                   delay);
}

Vec2 SORVEK_GamePlay::SXAWRD_changeLsardndBaseBoxToAnimateLayer(SORVEK_BaseBox* tile, Vec2 point,
                                                                float delay) {
  if (!tile || !tile->parent()) return {0, 0};
  SXAWRD_addLsardndPlayAnimate(tile);
  // The view may be refitted during the delay, so the place is worked out when the tile moves.
  doAfter(tile, delay, [this, tile, point] {
    SORVEK_UITools::SXAWRD_changeLsardndNodeParentNode(tile, m_pAnimateLayer);
    tile->setScale(m_pCardLayer->scale());
    tile->setPosition(convert(point, m_pCardLayer, m_pAnimateLayer));
  });
  return convert(point, m_pCardLayer, m_pAnimateLayer);
}

void SORVEK_GamePlay::SXAWRD_playLsardndCleanBaseBoxAnimate(SORVEK_BaseBox* tile, float delay, int sound) {
  if (!tile) return;
  tile->SXAWRD_playLsardndCleanAnimate(delay, sound, [this](SORVEK_BaseBox* cleaned) {
    SXAWRD_changeLsardndBaseBoxToNotUseBoxLayer(cleaned, 0);
  });
}

void SORVEK_GamePlay::SXAWRD_changeLsardndBaseBoxToNotUseBoxLayer(SORVEK_BaseBox* tile, float delay) {
  SXAWRD_removeLsardndPlayAnimate(tile);
  doAfter(tile, delay, [this, tile] { reparentInPlace(tile, m_pNotUseBoxLayer); });
}

void SORVEK_GamePlay::SXAWRD_changeLsardndBaseBoxToCardLayer(SORVEK_BaseBox* tile, float delay) {
  SXAWRD_removeLsardndPlayAnimate(tile);
  doAfter(tile, delay, [this, tile] { reparentInPlace(tile, m_pCardLayer); });
}

// Takes a played tile off the board and answers where its picture now is on the animate layer. A quick
// player can catch a tile that is still sinking or flying back; that movement ends here.
Vec2 SORVEK_GamePlay::pickUp(SORVEK_BoxInfo* node) {
  SORVEK_BaseBox* tile = tileOf(node);
  tile->SXAWRD_clearLsardndAllActions();
  tile->setVisible(true);
  clearHighlights(tile);
  tile->SXAWRD_setLsardndPlaceInfoPrompt(0, false, false);
  takeOffBoard(node);
  return SXAWRD_changeLsardndBaseBoxToAnimateLayer(node, 0);
}

// The last action of a tile that leaves.
engine::Action* SORVEK_GamePlay::putAway(SORVEK_BaseBox* tile) {
  return act::sequence(
      {act::hide(), act::call([this, tile] { SXAWRD_changeLsardndBaseBoxToNotUseBoxLayer(tile, 0); })});
}
