// Bears, crates, trunks and bowling boards cannot be tapped; each leaves the board by a rule of its own.

#include "data/sounds.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/release_run.h"
#include "play/rules.h"

using namespace play;

namespace {

constexpr float kHitDelay = 0.2f;
constexpr float kFullTrunkStagger = 0.7f;

bool isCounting(const SORVEK_BoxInfo* node) { return validOverlay(node, BUFFER_TYPE_NUMBER); }

// Calls `hit` once for each of the nodes that has a count left and lies beside `a` or `b`. Answers
// whether any lies beside them.
template <class Hit>
bool hitNeighbours(const BoxInfoSet& nodes, SORVEK_BoxInfo* a, SORVEK_BoxInfo* b, Hit hit) {
  bool isAnyBeside = false;
  for (SORVEK_BoxInfo* node : nodes) {
    const BoxInfoSet& neighbours = counterOf(node)->SXAWRD_getLsardndAboutBoxInfos();
    if (!neighbours.count(a) && !neighbours.count(b)) continue;
    isAnyBeside = true;
    if (countOf(node) > 0) hit(node);
  }
  return isAnyBeside;
}

}  // namespace

// The set of the tiles of this kind that are still on the board; null for a kind without a rule.
BoxInfoSet* SORVEK_GamePlay::watchedSet(SORVEK_BOX_TYPE kind) {
  const std::pair<SORVEK_BOX_TYPE, BoxInfoSet*> sets[] = {
      {BOX_TYPE_BEAR, &m_setBearBoxInfos},       {BOX_TYPE_WOLD, &m_setWoodBoxInfos},
      {BOX_TYPE_CLOTHES, &m_setClothesBoxInfos}, {BOX_TYPE_TRUNK, &m_setTrunkBoxInfos},
      {BOX_TYPE_BOWLING, &m_setBowlingBoxInfos},
  };
  for (const auto& [setKind, set] : sets) {
    if (setKind == kind) return set;
  }
  return nullptr;
}

bool SORVEK_GamePlay::SXAWRD_handleLsardndBowling(SORVEK_BoxInfo* a, SORVEK_BoxInfo* b) {
  return hitNeighbours(m_setBowlingBoxInfos, a, b, [this](SORVEK_BoxInfo* board) {
    playSound(Sound::PinKnocked);
    countDown(board, RecordKind::PinKnocked, kHitDelay);
    SXAWRD_addLsardndNowLevelDestCountAndRecord(LEVEL_DEST_BOWLING, -1, true);
  });
}

bool SORVEK_GamePlay::SXAWRD_handleLsardndWood(SORVEK_BoxInfo* a, SORVEK_BoxInfo* b) {
  return hitNeighbours(m_setWoodBoxInfos, a, b, [this](SORVEK_BoxInfo* crate) {
    countDown(crate, RecordKind::CrateHit, kHitDelay);
    counterOf(crate)->run(act::after(kHitDelay, soundAction(Sound::CrateHit)));
  });
}

void SORVEK_GamePlay::countDown(SORVEK_BoxInfo* node, GAME_RECORD_TYPE record, float delay) {
  m_pGameRecord->SXAWRD_recordLsardnd(record, node, countOf(node));
  setCount(node, countOf(node) - 1, delay);
}

// Ends a running counter that has reached 0; true when it did.
bool SORVEK_GamePlay::endCounterAtZero(SORVEK_BoxInfo* node) {
  if (!isCounting(node) || countOf(node) > 0) return false;
  invalidate(node, counterOf(node));
  return true;
}

float SORVEK_GamePlay::SXAWRD_upLsardndSpecialBoxInfoBear(float delay) {
  ReleaseRun run(delay);
  for (SORVEK_BoxInfo* bear : BoxInfoSet(m_setBearBoxInfos)) {
    if (!isHeld(bear, run.nextDelay()))
      releaseAndClean(bear, run, run.nextDelay(), Key::Opens, Sound::BearFreed);
  }
  return finishReleases(run);
}

float SORVEK_GamePlay::SXAWRD_upLsardndSpecialBoxInfoWood(float delay) {
  ReleaseRun run(delay);
  for (SORVEK_BoxInfo* crate : BoxInfoSet(m_setWoodBoxInfos)) {
    endCounterAtZero(crate);
    if (!isCounting(crate) && !isCovered(crate))
      releaseAndClean(crate, run, run.nextDelay(), Key::Lost, Sound::CrateHit);
  }
  return finishReleases(run);
}

float SORVEK_GamePlay::SXAWRD_upLsardndSpecialBoxInfoTrunk(float delay) {
  ReleaseRun run(delay);
  for (SORVEK_BoxInfo* trunk : BoxInfoSet(m_setTrunkBoxInfos)) {
    if (endCounterAtZero(trunk)) {
      releaseAndClean(trunk, run, run.nextDelay(kFullTrunkStagger), Key::Lost, Sound::TileCleared);
    } else {
      releaseIfSpent(trunk, run);
    }
  }
  return finishReleases(run);
}

float SORVEK_GamePlay::SXAWRD_upLsardndSpecialBoxInfoBowling(float delay) {
  ReleaseRun run(delay);
  for (SORVEK_BoxInfo* board : BoxInfoSet(m_setBowlingBoxInfos)) {
    if (!endCounterAtZero(board)) {
      releaseIfSpent(board, run);
    } else if (!isCovered(board)) {
      releaseAndClean(board, run, run.nextDelay(), Key::Lost, Sound::TileCleared);
    }
  }
  return finishReleases(run);
}

// For a trunk or bowling board whose counter may have ended in an earlier pass.
void SORVEK_GamePlay::releaseIfSpent(SORVEK_BoxInfo* node, ReleaseRun& run) {
  if (isCounting(node) || isHeld(node, run.nextDelay())) return;
  releaseAndClean(node, run, run.nextDelay(), Key::Opens, Sound::TileCleared);
}

// Whether an overlay or a neighbour keeps the tile on the board. No other step reaches the wrapper of a
// tile that cannot be tapped, so it takes one here.
bool SORVEK_GamePlay::isHeld(SORVEK_BoxInfo* node, float delay) {
  if (isAwake(validOverlay(node, BUFFER_TYPE_BUTTERFLY))) return true;
  if (SORVEK_BaseBuffer* wrapper = validOverlay(node, BUFFER_TYPE_WRAPPER)) {
    if (stepOverlay(node, wrapper)) return true;
    wrapper->run(act::sequence({act::wait(delay), act::fadeOut(0.2f), act::hide()}));
  }
  if (validOverlay(node, BUFFER_TYPE_LOCK)) return true;

  const bool slidesOut = !needsCounter(kindOf(node));  // a bear or clothes
  if (const SORVEK_BaseBuffer* firefly = node->SXAWRD_getLsardndBuffer(BUFFER_TYPE_FIREFLY)) {
    if (firefly->SXAWRD_getLsardndIsInvalid() || (slidesOut && !isAwake(firefly))) return true;
  }
  return isCovered(node) || (slidesOut && !hasOpenSide(node));
}

// Takes the tile off the board and answers where its picture will be on the animate layer after `delay`.
Vec2 SORVEK_GamePlay::releaseTile(SORVEK_BoxInfo* node, ReleaseRun& run, float delay, Key key) {
  const SORVEK_BOX_TYPE kind = kindOf(node);
  m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::TileRemoved, node);
  if (SORVEK_BaseBuffer* taken = key == Key::Opens ? takeKey(node) : nullptr)
    SXAWRD_unlockLsardnd(taken, delay);
  const Vec2 corner = SXAWRD_changeLsardndBaseBoxToAnimateLayer(node, delay);
  takeOffBoard(node);
  watchedSet(kind)->erase(node);
  if (!needsCounter(kind)) SXAWRD_addLsardndNowLevelDestCountAndRecord(targetOf(kind), -1, true);
  if (kind != BOX_TYPE_WOLD && SXAWRD_addLsardndBufferFireAndButter(node))
    SXAWRD_addLsardndFireButterInfo(run.jumps, node, delay);
  ++run.count;
  return corner;
}

void SORVEK_GamePlay::releaseAndClean(SORVEK_BoxInfo* node, ReleaseRun& run, float delay, Key key,
                                      int sound) {
  releaseTile(node, run, delay, key);
  SXAWRD_playLsardndCleanBaseBoxAnimate(tileOf(node), 0, sound);
}

float SORVEK_GamePlay::finishReleases(const ReleaseRun& run) {
  if (!run.jumps.empty()) SXAWRD_upLsardndSpecialBoxInfoFireAndButters(run.jumps);
  return run.duration();
}
