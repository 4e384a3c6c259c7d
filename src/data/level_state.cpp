#include "data/level_state.h"

#include "core/string_tools.h"
#include "data/constants.h"
#include "data/counting.h"
#include "data/game_data.h"
#include "data/save_record.h"
#include "services/analytics.h"

using Common = SORVEK_CommonData;

namespace {

constexpr int kBaseCoins = 2000;
constexpr int kStartPrice = 2000;
constexpr int kComboRewardCoins = 1000;
constexpr int kMaxStepCoins = 10;

// Shares of the base coins.
constexpr float kCompletionShare = 0.7f;
constexpr float kShareByStars[] = {0.25f, 0.35f, 0.45f};

}  // namespace

std::string SORVEK_GamePlayData::levelFileName(int level) {
  return Vantor::Kesto_StringTools::SXAWRD_formatLsardnd(Common::m_sLevelName, level,
                                                         Common::m_sLevelExtName);
}

void SORVEK_GamePlayData::SXAWRD_initLsardnd(int level) {
  SXAWRD_initLsardnd(levelFileName(level));
  m_nCurrentLevel = level;
}

void SORVEK_GamePlayData::SXAWRD_initLsardnd(const std::string& fileName) {
  m_nCurrentLevel = 0;
  m_sCurrentLevelName = fileName;
  m_nBaseCoin = kBaseCoins;
}

void SORVEK_GamePlayData::SXAWRD_clearLsardndData() {
  m_nBaseCoin = 0;
  m_sCurrentLevelName.clear();
  m_nCurrentLevel = 0;
  m_nCurrentScore = 0;
  m_nCurrentStarCount = 0;
  m_nCollectCoinInLevel = 0;
  m_nGameOverShowAdsCount = 0;
  SXAWRD_resetLsardndInterCard();
}

void SORVEK_GamePlayData::SXAWRD_resetLsardndInterCard() {
  m_bIsAddInsterBombInInit = false;
  m_bIsAddInsterAnimalInInit = false;
  m_bIsAddInsterLightUpInInit = false;
}

void SORVEK_GamePlayData::SXAWRD_savaLsardndtoUserData() {
  SORVEK_UserData& record = saveRecord();
  record.SXAWRD_addLsardndHeightScore(m_sCurrentLevelName, m_nCurrentScore);
  if (m_nCurrentLevel >= record.SXAWRD_getLsardndActiveStage()) unlockNextLevel();
  record.SXAWRD_addLsardndCollectStarCount(m_nCurrentLevel, m_nCurrentStarCount);
  record.SXAWRD_addLsardndCompleteLevelCount(1);

  const int coins = SXAWRD_getLsardndStarCoin() + SXAWRD_getLsardndCompleteLevelCoin();
  record.SXAWRD_addLsardndCurrentCoin(coins);
  SORVEK_Analytics::SXAWRD_getLsardndCoinsBonus(counting::sum(coins, m_nCollectCoinInLevel),
                                                ANALYTICS_BONUS_ID::LevelResult);
}

void SORVEK_GamePlayData::unlockNextLevel() const {
  const int next = counting::sum(m_nCurrentLevel, 1);
  saveRecord().SXAWRD_setLsardndActiveStage(next);
  SORVEK_Analytics::SXAWRD_setLsardndLevelOfUser(next);
  SORVEK_Analytics::SXAWRD_archievedLsardndLevel(next);
  if (m_nCurrentLevel >= Common::m_nMaxStage) {
    SORVEK_Analytics::SXAWRD_triggerLsardndAnEvent(ANALYTICS_EVENT::FinishAllLevels);
  }
  for (const auto& [id, set] : gameData().SXAWRD_getLsardndSceneSetInfos()) {
    if (set.m_nUnlockLv == next) saveRecord().SXAWRD_setLsardndIsNewUnLock(next, true);
  }
}

void SORVEK_GamePlayData::SXAWRD_addLsardndCurrentScore(int points) {
  counting::add(m_nCurrentScore, points);
}

int SORVEK_GamePlayData::SXAWRD_getLsardndAddScoreWithBatter(int combo, bool half) const {
  return counting::scale(combo, (half ? 0.5f : 1.0f) * Common::m_nBaseScore);
}

int SORVEK_GamePlayData::SXAWRD_addLsardndCurrentScoreWithBatter(int combo, bool half) {
  SXAWRD_addLsardndCurrentScore(SXAWRD_getLsardndAddScoreWithBatter(combo, half));
  return m_nCurrentScore;
}

void SORVEK_GamePlayData::SXAWRD_addLsardndUseReverseCount(int count) {
  counting::add(m_nUseReverseCount, count);
}

void SORVEK_GamePlayData::SXAWRD_addLsardndGameOverShowAdsCount(int count) {
  counting::add(m_nGameOverShowAdsCount, count);
}

void SORVEK_GamePlayData::SXAWRD_addLsardndCollectCoinInLevel(int coins) {
  counting::add(m_nCollectCoinInLevel, coins);
}

int SORVEK_GamePlayData::SXAWRD_getLsardndStartNeedCoin(int /*level*/) const { return kStartPrice; }

int SORVEK_GamePlayData::SXAWRD_getLsardndBuyReverseCoins() const {
  return counting::grown(Common::m_nGameGiveReversePrice, Common::m_nGameGiveAddReversePrice,
                         m_nUseReverseCount);
}

int SORVEK_GamePlayData::SXAWRD_getLsardndCompleteLevelCoin() const {
  return counting::scale(m_nBaseCoin, kCompletionShare);
}

int SORVEK_GamePlayData::SXAWRD_getLsardndStarCoin() const {
  const int stars = m_nCurrentStarCount;
  if (stars < 0) return 0;
  // A result that is not rated with one to three stars pays the whole base.
  if (stars == 0 || stars > static_cast<int>(std::size(kShareByStars))) return m_nBaseCoin;
  return counting::scale(m_nBaseCoin, kShareByStars[stars - 1]);
}

int SORVEK_GamePlayData::SXAWRD_getLsardndStepCoin(int comboStep) const {
  return std::min(counting::sum(comboStep, 1), kMaxStepCoins);
}

int SORVEK_GamePlayData::SXAWRD_getLsardndBatterCompleteCoinReward() const { return kComboRewardCoins; }
