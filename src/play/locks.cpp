// A key whose tile leaves the board opens a lock, an uncovered one if there is any.

#include "play/chance.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/rules.h"

using namespace play;

namespace {

constexpr int kFlyingKeyZ = 20000;
constexpr float kExitHeight = 200;

engine::Action* spinTo(float seconds, float degrees) { return act::tiltTo(seconds, {0, degrees}); }

}  // namespace

// Answers the node's key, now spent, or null when it has none left.
SORVEK_BaseBuffer* SORVEK_GamePlay::takeKey(SORVEK_BoxInfo* node) {
  SORVEK_BaseBuffer* key = validOverlay(node, BUFFER_TYPE_KEY);
  if (key) invalidate(node, key);
  return key;
}

void SORVEK_GamePlay::SXAWRD_unlockLsardnd(SORVEK_BaseBuffer* key, float delay) {
  SXAWRD_unlockLsardnd(std::deque<SORVEK_BaseBuffer*>{key}, delay);
}

void SORVEK_GamePlay::SXAWRD_unlockLsardnd(const std::deque<SORVEK_BaseBuffer*>& keys, float delay) {
  NodeList locked;
  NodeList covered;
  for (SORVEK_BoxInfo* node : nodesTopDown()) {
    if (validOverlay(node, BUFFER_TYPE_LOCK)) (isCovered(node) ? covered : locked).push_back(node);
  }
  if (locked.size() >= keys.size()) {
    swapAtRandom(locked, locked.size());
  } else {
    swapAtRandom(covered, covered.size());
    locked.insert(locked.end(), covered.begin(), covered.end());
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SORVEK_BaseBuffer* lock = i < locked.size() ? validOverlay(locked[i], BUFFER_TYPE_LOCK) : nullptr;
    if (lock) invalidate(locked[i], lock);
    flyKey(keys[i], lock, delay);
  }
}

// The key turns in the lock, if it has one, and leaves over the far corner of the screen.
void SORVEK_GamePlay::flyKey(SORVEK_BaseBuffer* key, SORVEK_BaseBuffer* lock, float delay) {
  reparentInPlace(key, m_pCardLayer);
  key->setZ(kFlyingKeyZ);
  SXAWRD_addLsardndPlayAnimate(key);

  engine::Action* unlock = nullptr;
  if (lock) {
    auto* approach = act::moveTo(0.2f, positionIn(lock, m_pCardLayer));
    unlock = act::sequence(
        {act::together({spinTo(0.2f, 720), approach, act::scaleTo(0.2f, 1)}), spinTo(0.1f, 361)});
    lock->run(act::sequence({act::wait(delay + 0.25f), act::fadeOut(0.2f), act::hide()}));
  }
  const bool startsLeft = positionIn(lock ? lock : key, this).x < m_cViewRect.centre().x;
  const Vec2 exit =
      convert(beyondCorner(startsLeft ? Side::Right : Side::Left, kExitHeight), this, m_pCardLayer);
  key->run(
      act::sequence({act::wait(delay), unlock, act::together({spinTo(0.2f, 720), act::moveTo(0.2f, exit)}),
                     act::call([this, key] { SXAWRD_removeLsardndPlayAnimate(key); }), act::hide()}));
}
