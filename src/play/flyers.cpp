// Fireflies and butterflies wake when their tile leaves the board, then jump after every move: a firefly
// to a tile that is held on both sides, which it frees; a butterfly to a free tile, which it blocks.

#include "data/sounds.h"
#include "play/chance.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"

using namespace play;

namespace {

constexpr SORVEK_BUFFER_TYPE kFlyerKinds[] = {BUFFER_TYPE_FIREFLY, BUFFER_TYPE_BUTTERFLY};
constexpr int kAwake = 1;
constexpr float kFlightSeconds = 0.2f;
constexpr float kExitHeight = 300;
constexpr int kFlightTag = 1300;
constexpr int kFlyingZ = 15100;
constexpr int kFlyingGlobalZ = 10000;
constexpr int kRestingGlobalZ = 0;

bool isFirefly(const SORVEK_BaseBuffer* flyer) {
  return flyer->SXAWRD_getLsardndBufferType() == BUFFER_TYPE_FIREFLY;
}
bool hasJumpLeft(const SORVEK_BaseBuffer* flyer) { return flyer->SXAWRD_getLsardndBufferValue() > 1; }
int leaveSound(const SORVEK_BaseBuffer* flyer) {
  return isFirefly(flyer) ? Sound::FireflyLeave : Sound::ButterflyLeave;
}

// The uncovered tiles that carry nothing yet, in random order; each is handed out once.
class LandingPlaces {
 public:
  explicit LandingPlaces(const std::vector<SORVEK_BoxInfo*>& nodes) {
    for (SORVEK_BoxInfo* node : nodes) {
      if (!isCovered(node) && !hasRulingOverlay(node)) (isLoose(node) ? free_ : blocked_).push_back(node);
    }
    stir(free_);
    stir(blocked_);
  }

  SORVEK_BoxInfo* takeFor(const SORVEK_BaseBuffer* flyer) {
    auto& places = isFirefly(flyer) ? blocked_ : free_;
    if (places.empty()) return nullptr;
    SORVEK_BoxInfo* place = places.back();
    places.pop_back();
    return place;
  }

 private:
  std::vector<SORVEK_BoxInfo*> free_;
  std::vector<SORVEK_BoxInfo*> blocked_;
};

void fly(SORVEK_BaseBuffer* flyer, float delay, int sound, Vec2 to, std::function<void()> arrive) {
  flyer->run(act::sequence({act::wait(delay), soundAction(sound),
                            act::together({act::moveTo(kFlightSeconds, to), act::scaleTo(kFlightSeconds, 1)}),
                            act::call([flyer] { flyer->setGlobalZ(kRestingGlobalZ); }),
                            act::call(std::move(arrive))}),
             kFlightTag);
}

void jump(SORVEK_BaseBuffer* flyer, SORVEK_BoxInfo* place, float delay) {
  place->SXAWRD_addLsardndBuffer(flyer);
  // A reshuffle may change the place's tile before the flyer lands.
  fly(flyer, delay, isFirefly(flyer) ? Sound::FireflyJump : Sound::ButterflyJump,
      place->SXAWRD_getLsardndBoxPlacePoint(),
      [flyer, place] { tileOf(place)->SXAWRD_addLsardndBuffer(flyer); });
}

}  // namespace

bool SORVEK_FireButterInfo::operator<(const SORVEK_FireButterInfo& other) const {
  return ByCreation()(overlay, other.overlay);
}

// Wakes the flyers of a tile that leaves. False when it has none, or one that is too spent to jump.
bool SORVEK_GamePlay::SXAWRD_addLsardndBufferFireAndButter(SORVEK_BoxInfo* node) {
  if (!node || (!validOverlay(node, BUFFER_TYPE_FIREFLY) && !validOverlay(node, BUFFER_TYPE_BUTTERFLY)))
    return false;
  bool canAllJump = true;
  for (SORVEK_BUFFER_TYPE kind : kFlyerKinds) {
    SORVEK_BaseBuffer* flyer = node->SXAWRD_getLsardndBuffer(kind);
    if (!flyer) continue;
    if (hasJumpLeft(flyer)) {
      wakeFlyer(node, flyer);
    } else {
      canAllJump = false;
    }
  }
  return canAllJump;
}

void SORVEK_GamePlay::wakeFlyer(SORVEK_BoxInfo* node, SORVEK_BaseBuffer* flyer) {
  m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::FlyerQueue, node, "", flyer);
  flyer->SXAWRD_setLsardndBufferInitValue(kAwake);
  m_setFireAndButters.insert(flyer);
}

bool SORVEK_GamePlay::SXAWRD_addLsardndFireButterInfo(JumpList& list, SORVEK_BoxInfo* node, float delay) {
  bool hasAny = false;
  for (SORVEK_BUFFER_TYPE kind : kFlyerKinds) {
    if (SORVEK_BaseBuffer* flyer = validOverlay(node, kind)) {
      list.insert({flyer, delay});
      hasAny = true;
    }
  }
  return hasAny;
}

float SORVEK_GamePlay::SXAWRD_upLsardndSpecialBoxInfoFireAndButters(OverlaySet& queue, float delay) {
  if (queue.empty()) return 0;
  // Those that fly off leave the queue, and an undo must bring them back into it.
  m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::FlyerQueue, nullptr, "", *queue.begin());
  JumpList list;
  for (SORVEK_BaseBuffer* flyer : queue) list.insert({flyer, delay});
  JumpResult result = SXAWRD_upLsardndSpecialBoxInfoFireAndButters(list);
  queue = std::move(result.kept);
  return result.duration;
}

SORVEK_GamePlay::JumpResult SORVEK_GamePlay::SXAWRD_upLsardndSpecialBoxInfoFireAndButters(
    const JumpList& list) {
  LandingPlaces places(nodesBottomUp());
  JumpResult result;
  for (const auto& [flyer, delay] : list) {
    // One without a node has already flown off from a special tile.
    if (!isFlyer(flyer) || !flyer->SXAWRD_getLsardndBoxInfo()) continue;
    if (!isAwake(flyer)) {
      result.kept.insert(flyer);
      continue;
    }
    result.duration = kFlightSeconds;
    liftFlyer(flyer);
    if (SORVEK_BoxInfo* place = hasJumpLeft(flyer) ? places.takeFor(flyer) : nullptr) {
      jump(flyer, place, delay);
      result.kept.insert(flyer);
    } else {
      sendFlyerAway(flyer, delay);
    }
  }
  return result.duration > 0 ? result : JumpResult{};
}

// Takes the flyer off its node, and its picture onto the card layer. A flight that is still going ends here.
void SORVEK_GamePlay::liftFlyer(SORVEK_BaseBuffer* flyer) {
  m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::FlyerMoved, flyer->SXAWRD_getLsardndBoxInfo(),
                                      kRestingGlobalZ, flyer);
  flyer->stopActionsTagged(kFlightTag);
  reparentInPlace(flyer, m_pCardLayer);
  flyer->setZ(kFlyingZ);
  flyer->setGlobalZ(kFlyingGlobalZ);
  flyer->SXAWRD_removeLsardndFromBoxInfo();
}

// For a flyer that finds no tile or has no jump left: across the board and off the screen.
void SORVEK_GamePlay::sendFlyerAway(SORVEK_BaseBuffer* flyer, float delay) {
  const Side farSide = positionIn(flyer, this).x > m_cViewRect.centre().x ? Side::Left : Side::Right;
  fly(flyer, delay, leaveSound(flyer), convert(beyondCorner(farSide, kExitHeight), this, m_pCardLayer),
      [flyer] {
        flyer->setVisible(false);
        flyer->SXAWRD_setLsardndIsInvalid(true);
      });
}

// For a flyer that its own step has counted down: off the nearer side of the screen.
void SORVEK_GamePlay::retireFlyer(SORVEK_BaseBuffer* flyer, float delay) {
  SXAWRD_addLsardndPlayAnimate(flyer);
  auto* gone = act::call([this, flyer] {
    SXAWRD_removeLsardndPlayAnimate(flyer);
    reparentInPlace(flyer, m_pNotUseBoxLayer);
  });
  const Side nearSide = positionIn(flyer, this).x < m_cViewRect.centre().x ? Side::Left : Side::Right;
  flyer->run(
      act::sequence({act::wait(delay), soundAction(leaveSound(flyer)),
                     act::call([this, flyer] { reparentInPlace(flyer, m_pAnimateLayer); }),
                     act::moveTo(kFlightSeconds, beyondCorner(nearSide, kExitHeight)), act::hide(), gone}));
}
