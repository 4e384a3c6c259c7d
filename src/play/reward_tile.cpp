// The tile that a full combo ring or a watched video lays on the board.

#include "data/sounds.h"
#include "play/chance.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"
#include "screens/play/hud.h"

using namespace play;

namespace {

// Both the length of the move and the answer of the reward method, so a caller's wait matches the
// flight.
constexpr float kFlightSeconds = 0.2f;

// The bases that lie squarely on an uncovered tile and still inside the grid.
std::vector<Cell> vacantBases(const std::vector<SORVEK_BoxInfo*>& nodes) {
  std::vector<Cell> bases;
  for (const SORVEK_BoxInfo* node : nodes) {
    const SORVEK_BOX_TYPE kind = kindOf(node);
    // A tile on top can keep a bear, trunk or bowling board from leaving (see isHeld), so no
    // reward is laid on one.
    if (isCovered(node) || kind == BOX_TYPE_BEAR || kind == BOX_TYPE_TRUNK || kind == BOX_TYPE_BOWLING)
      continue;
    const Footprint above = footprintOf(*node).spaceAbove();
    if (above.depth > 0) bases.push_back(above.base);
  }
  return bases;
}

}  // namespace

// Answers the flight time without `delay`, or 0 when no tile was laid. The unnamed int has no
// effect.
float SORVEK_GamePlay::SXAWRD_rewardLsardndBox(SORVEK_BOX_TYPE kind, int card, Vec2 from, int, float delay) {
  SORVEK_BaseBox* tile = SORVEK_BaseBox::SXAWRD_createLsardnd(kind, card);
  const std::vector<Cell> bases = vacantBases(nodesBottomUp());
  // The answer of drawFrom is dereferenced below without a check, so an empty list must stop here.
  if (!tile || bases.empty()) return 0;
  tile->SXAWRD_initLsardndBoxSprite(card);
  // A lit tile counts as loose in isLoose, even with both sides taken.
  tile->SXAWRD_setLsardndIsLightUp(true);

  SORVEK_BoxInfo* node = createNode(tile, *drawFrom(bases));
  m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::RewardPlaced, node);
  SXAWRD_setLsardndBoxPlaceRelation(node);
  SXAWRD_handleLsardndCardZOrder(false, true);

  // `from` is in the coordinates of m_pUIGamePlay. The tile waits there at scale 0 and is full
  // size after 0.1 s, halfway through its 0.2 s flight.
  tile->setPosition(convert(from, m_pUIGamePlay, m_pCardLayer));
  tile->setScale(0);
  auto* arrival = act::together({soundAction(Sound::RewardTile), act::scaleTo(0.1f, 1),
                                 act::moveTo(kFlightSeconds, node->SXAWRD_getLsardndBoxPlacePoint())});
  tile->SXAWRD_addLsardndAction(act::after(delay, arrival), false);
  return kFlightSeconds;
}
