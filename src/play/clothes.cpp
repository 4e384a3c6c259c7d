// Freed clothes fly into an open trunk; once no trunk is left, they simply leave the board.

#include "core/string_tools.h"
#include "data/sounds.h"
#include "play/chance.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/release_run.h"
#include "play/rules.h"

using namespace play;

namespace {

// Added to both control points of the flight's curve, so that the clothes rise before they drop
// into the trunk.
constexpr Vec2 kArcLift{0, 300};

// A trunk that this run has filled is still on the board, but must leave the rest to the other trunks.
std::vector<SORVEK_BoxInfo*> trunksWithRoom(const BoxInfoSet& trunks) {
  std::vector<SORVEK_BoxInfo*> open;
  for (SORVEK_BoxInfo* trunk : trunks) {
    if (!isCovered(trunk) && countOf(trunk) > 0) open.push_back(trunk);
  }
  return open;
}

}  // namespace

// Three cases for clothes that are not held: without a trunk on the board they are released and
// cleaned, with an open trunk they fly there, and with trunks that are all covered or full they
// stay where they are.
float SORVEK_GamePlay::SXAWRD_upLsardndSpecialBoxInfoClothes(float delay) {
  updateTrunkLids();
  ReleaseRun run(delay);
  // Walks a copy, so that a release may take clothes out of the member set without breaking the
  // loop.
  for (SORVEK_BoxInfo* clothes : BoxInfoSet(m_setClothesBoxInfos)) {
    if (isHeld(clothes, run.nextDelay())) continue;
    if (m_setTrunkBoxInfos.empty()) {
      releaseAndClean(clothes, run, run.nextDelay(), Key::Opens, Sound::ClothesCollected);
    } else if (const auto trunks = trunksWithRoom(m_setTrunkBoxInfos); !trunks.empty()) {
      deliverClothes(clothes, *drawFrom(trunks), run);
    }
  }
  return finishReleases(run);
}

void SORVEK_GamePlay::updateTrunkLids() {
  for (SORVEK_BoxInfo* trunk : m_setTrunkBoxInfos) {
    const int lid = static_cast<int>(tileOf(trunk)->userNumber());
    if (lid == dueLid(trunk)) continue;
    const int total = counterOf(trunk)->SXAWRD_getLsardndBufferInitValue();
    // Records the old lid before setLid replaces it, as lid and total: lid 1 of a trunk for 5
    // gives "1_5".
    m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::TrunkLid, trunk,
                                        Vantor::Kesto_StringTools::SXAWRD_formatLsardnd("%d_%d", lid, total));
    setLid(trunk, dueLid(trunk), total);
  }
}

void SORVEK_GamePlay::deliverClothes(SORVEK_BoxInfo* clothes, SORVEK_BoxInfo* trunk, ReleaseRun& run) {
  const Vec2 from = releaseTile(clothes, run, run.nextDelay(), Key::Opens);
  countDown(trunk, RecordKind::ClothesDelivered, run.nextDelay());  // shown when this tile arrives

  const Vec2 opening = trunk->SXAWRD_getLsardndBoxPlacePoint() + tileOf(trunk)->size().centre();
  // The trunk's place is in the card layer's space, while the flight is reckoned in the animation
  // layer's.
  const Vec2 to = convert(opening, m_pCardLayer, m_pAnimateLayer);
  auto* flight = act::together({soundAction(Sound::ClothesCollected),
                                act::curveTo(ReleaseRun::kSecondsPerTile, from + kArcLift, to + kArcLift, to),
                                act::sequence({act::scaleTo(0.1f, 1.2f), act::scaleTo(0.3f, 0)})});
  // The tile is put away only when the sound, the curve and the shrinking have all ended.
  tileOf(clothes)->SXAWRD_addLsardndAction(act::sequence({flight, putAway(tileOf(clothes))}), false);
}
