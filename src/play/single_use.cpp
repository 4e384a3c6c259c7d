// The use of a tile that acts alone: a bomb face, an animal, a bomb, a hint or a light-up tile.

#include <utility>

#include "data/constants.h"
#include "data/task_manager.h"
#include "framework/state_manager.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"

using namespace play;

namespace {

constexpr float kComboDelay = 0.15f;
constexpr float kExitHeight = 400;
constexpr float kLightUpFlashDelay = 0.8f;

}  // namespace

void SORVEK_GamePlay::SXAWRD_handleLsardndSingleBox() {
  SORVEK_BoxInfo* const node = std::exchange(m_pSelectBoxInfo, nullptr);
  SORVEK_BaseBox* const tile = tileOf(node);
  clearTutorial();
  dailyTasks().SXAWRD_pairLsardndBoxs(tile, 1);
  m_pGameRecord->beginStep();
  SXAWRD_addLsardndBufferFireAndButter(node);

  m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::TileRemoved, node);
  const Vec2 corner = pickUp(node);
  tile->SXAWRD_addLsardndAction(
      act::sequence({act::moveTo(0.3f, {corner.x, aboveScreen(kExitHeight).y}), putAway(tile)}), false);
  payMove(corner + Vec2{kCardCellWidth, kCardCellHeight} / 2.f, kComboDelay);
  if (SORVEK_BaseBuffer* key = takeKey(node)) SXAWRD_unlockLsardnd(key, 0);
  applySingleUseEffect(kindOf(node));
}

void SORVEK_GamePlay::applySingleUseEffect(SORVEK_BOX_TYPE kind) {
  // The state closes the undo step. Its effect is still to come, so it takes the place of a "GameOver"
  // that the board without the tile may have asked for.
  const auto continueIn = [this](const std::string& state, int number = 0) {
    SXAWRD_endLsardndLoopHandler(false, 0);
    m_pStateManager->SXAWRD_startLsardndState(state, Vantor::Kesto_StateUserData(number));
  };
  const auto finishMove = [this](float delay) {
    SXAWRD_endLsardndLoopHandler(false, delay);
    m_pGameRecord->SXAWRD_flushLsardnd();
    advanceTutorial();
  };
  switch (kind) {
    case BOX_TYPE_ANIMAL:
      return continueIn(m_sGameBuildAnimal);
    case BOX_TYPE_BOMB:
      return continueIn(m_sGameBuildBomb);
    case BOX_TYPE_PROMPT:
      setHintCounter(SORVEK_CommonData::m_nPromptTimes);
      return finishMove(0);
    case BOX_TYPE_LIGHT_UP:
      SXAWRD_lightLsardndUp(true);
      return finishMove(kLightUpFlashDelay);
    default:  // a general tile with the bomb face
      return continueIn(m_sGameAutoMatch, SORVEK_CommonData::m_nAutoMatchTimes);
  }
}
