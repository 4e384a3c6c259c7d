// The match of two tiles, by the player or by the bomb.

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/constants.h"
#include "data/sounds.h"
#include "data/task_manager.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"

using namespace play;

namespace {

constexpr float kComboDelay = 0.25f;
constexpr float kAfterMoveDelay = 0.2f;
constexpr float kClashMargin = 10;
constexpr int kClashZ = 14100;

// The tile swings out on its side, strikes at `meeting`, rebounds once and vanishes.
engine::Action* clash(const SORVEK_BaseBox* tile, Side side, Vec2 meeting, float middleX) {
  const float outward = side == Side::Left ? -1 : 1;
  const float distance = std::abs(tile->position().x - middleX);
  // The swing grows with the distance from the middle. At scale 1, a tile 250 away swings 50 + 250
  // = 300 beyond the meeting point, while one 60 away gets the minimum of 100.
  const float shortestSwing = 100 * tile->scale();
  const float swing = std::trunc(distance > shortestSwing ? shortestSwing / 2 + distance : shortestSwing);
  return act::sequence({
      act::eased(act::moveTo(0.2f, meeting + Vec2{outward * swing, 0}), engine::ease::sineOut),
      act::eased(act::moveTo(0.15f, meeting), engine::ease::sineIn),
      act::moveBy(0.05f, {outward * 20, 0}),
      act::moveTo(0.05f, meeting),
      side == Side::Left ? soundAction(Sound::TilesClash) : nullptr,
      act::wait(0.1f),
  });
}

// For tiles in one column the greater y counts as left, so a vertical pair still gets two
// different sides.
bool isLeftOf(Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y > b.y; }

}  // namespace

// Needs both choices set, in either order. The tapped tile alone decides the daily task and the
// target.
void SORVEK_GamePlay::SXAWRD_handleLsardndMatch(bool fromAutoMatch) {
  // Both members are emptied first, so the calls below no longer find this pair selected.
  SORVEK_BoxInfo* const tapped = std::exchange(m_pSelectBoxInfo, nullptr);
  SORVEK_BoxInfo* const waiting = std::exchange(m_pMatchBoxInfo, nullptr);
  const auto pair = {tapped, waiting};
  dailyTasks().SXAWRD_pairLsardndBoxs(tileOf(tapped), 1);
  // Opens the undo step that the records below belong to. Both tiles are recorded before either is
  // picked up, because a record copies the node's neighbours and place as they stand at that
  // moment.
  m_pGameRecord->beginStep();
  for (SORVEK_BoxInfo* node : pair) m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::TileMatched, node);
  for (SORVEK_BoxInfo* node : pair) pickUp(node);

  const Vec2 meeting = playClash(tileOf(tapped), tileOf(waiting));
  payMove(meeting + Vec2{0, kCardCellHeight}, kComboDelay);

  // Each tile can give a key. Two keys go in one call, so that with a single uncovered lock the
  // first key opens it and the second takes a covered one, if there is any.
  std::deque<SORVEK_BaseBuffer*> keys;
  for (SORVEK_BoxInfo* node : pair) {
    if (SORVEK_BaseBuffer* key = takeKey(node)) keys.push_back(key);
  }
  if (!keys.empty()) SXAWRD_unlockLsardnd(keys, 0);
  SXAWRD_addLsardndBufferFireAndButter(waiting);
  SXAWRD_addLsardndBufferFireAndButter(tapped);
  // Minus two, one for each tile of the pair.
  SXAWRD_addLsardndNowLevelDestCountAndRecord(targetOf(kindOf(tapped)), -2, true);
  SXAWRD_handleLsardndBowling(tapped, waiting);
  SXAWRD_handleLsardndWood(tapped, waiting);

  SXAWRD_endLsardndLoopHandler(fromAutoMatch, kAfterMoveDelay);
  if (!fromAutoMatch) m_pGameRecord->SXAWRD_flushLsardnd();
  advanceTutorial();
}

// Answers where the right tile strikes.
Vec2 SORVEK_GamePlay::playClash(SORVEK_BaseBox* left, SORVEK_BaseBox* right) {
  // From here on the names hold: the tile further left strikes from the left, whichever was tapped
  // first.
  if (!isLeftOf(left->position(), right->position())) std::swap(left, right);
  Vec2 middle = (left->position() + right->position()) / 2.f;
  // Keeps the meeting point 10 inside the view. With a view from 0 to 720, a middle at 717 moves
  // to 710.
  middle.x =
      std::min(std::max(middle.x, m_cViewRect.left() + kClashMargin), m_cViewRect.right() - kClashMargin);
  const Vec2 leftMeeting = middle - Vec2{left->width() / 2, 0};
  const Vec2 rightMeeting = middle + Vec2{right->width() * right->scale() / 2, 0};

  const int z = kClashZ + static_cast<int>(m_pAnimateLayer->children().size());  // over every earlier pair
  left->setZ(z);
  right->setZ(z + 1);
  // putAway() comes last in the sequence, so the tile is put away after its clash, which takes
  // 0.55 seconds.
  left->SXAWRD_addLsardndAction(
      act::sequence({clash(left, Side::Left, leftMeeting, middle.x), putAway(left)}), false);
  right->SXAWRD_addLsardndAction(
      act::sequence({clash(right, Side::Right, rightMeeting, middle.x), putAway(right)}), false);
  return rightMeeting;
}
