#pragma once

#include <string>

#include "core/singleton.h"

// The level being played: which one, its score, stars and coins, the boosters chosen for it, and the
// formulas for its rewards. A singleton shared by the board and the screens; see levelState().
// Every add operation stops at zero.
class SORVEK_GamePlayData : public Vantor::Kesto_Singleton<SORVEK_GamePlayData> {
 public:
  // Chooses the level, by number or (as level 0) by map file. Score, stars and boosters stay as they are.
  void SXAWRD_initLsardnd(int level);
  void SXAWRD_initLsardnd(const std::string& fileName);
  // The name of a numbered level's map file, which also keys its best score in the save record.
  static std::string levelFileName(int level);
  // Forgets the level. The tutorial flag and the count of bought undos stay.
  void SXAWRD_clearLsardndData();
  // Writes a won level into the save record. The caller saves.
  void SXAWRD_savaLsardndtoUserData();

  std::string SXAWRD_getLsardndCurrentLevelName() const { return m_sCurrentLevelName; }
  int SXAWRD_getLsardndCurrentLevel() const { return m_nCurrentLevel; }
  bool SXAWRD_getLsardndIsTutoriaStage() const { return m_bIsTutoriaStage; }
  void SXAWRD_setLsardndIsTutoriaStage(bool on) { m_bIsTutoriaStage = on; }

  // Score and stars.
  int SXAWRD_getLsardndCurrentScore() const { return m_nCurrentScore; }
  void SXAWRD_setLsardndCurrentScore(int score) { m_nCurrentScore = score; }
  void SXAWRD_addLsardndCurrentScore(int points);
  int SXAWRD_getLsardndAddScoreWithBatter(int combo, bool half) const;
  // Answers the new score.
  int SXAWRD_addLsardndCurrentScoreWithBatter(int combo, bool half);
  int SXAWRD_getLsardndCurrentStarCount() const { return m_nCurrentStarCount; }
  void SXAWRD_setLsardndCurrentStarCount(int stars) { m_nCurrentStarCount = stars; }

  // Boosters applied when the level starts.
  bool SXAWRD_getLsardndIsAddInsterBombInInit() const { return m_bIsAddInsterBombInInit; }
  void SXAWRD_setLsardndIsAddInsterBombInInit(bool on) { m_bIsAddInsterBombInInit = on; }
  bool SXAWRD_getLsardndIsAddInsterAnimalInInit() const { return m_bIsAddInsterAnimalInInit; }
  void SXAWRD_setLsardndIsAddInsterAnimalInInit(bool on) { m_bIsAddInsterAnimalInInit = on; }
  bool SXAWRD_getLsardndIsAddInsterLightUpInInit() const { return m_bIsAddInsterLightUpInInit; }
  void SXAWRD_setLsardndIsAddInsterLightUpInInit(bool on) { m_bIsAddInsterLightUpInInit = on; }
  void SXAWRD_resetLsardndInterCard();

  // Undos bought since start-up, and videos offered in this level when out of moves.
  int SXAWRD_getLsardndUseReverseCount() const { return m_nUseReverseCount; }
  void SXAWRD_addLsardndUseReverseCount(int count);
  int SXAWRD_getLsardndGameOverShowAdsCount() const { return m_nGameOverShowAdsCount; }
  void SXAWRD_addLsardndGameOverShowAdsCount(int count);

  // Coins picked up during play. They are paid into the save record as they come.
  int SXAWRD_getLsardndCollectCoinInLevel() const { return m_nCollectCoinInLevel; }
  void SXAWRD_addLsardndCollectCoinInLevel(int coins);
  int SXAWRD_getLsardndStreakCoin() const { return m_nCollectCoinInLevel; }

  // Prices and rewards, in coins.
  int SXAWRD_getLsardndStartNeedCoin(int level) const;
  int SXAWRD_getLsardndBuyReverseCoins() const;
  int SXAWRD_getLsardndCompleteLevelCoin() const;
  int SXAWRD_getLsardndStarCoin() const;
  int SXAWRD_getLsardndStepCoin(int comboStep) const;
  int SXAWRD_getLsardndBatterCompleteCoinReward() const;

 private:
  void unlockNextLevel() const;

  int m_nBaseCoin = 0;
  std::string m_sCurrentLevelName;
  int m_nCurrentLevel = 0;
  int m_nCurrentScore = 0;
  int m_nCurrentStarCount = 0;
  int m_nCollectCoinInLevel = 0;
  bool m_bIsAddInsterBombInInit = false;
  bool m_bIsAddInsterAnimalInInit = false;
  bool m_bIsAddInsterLightUpInInit = false;
  bool m_bIsTutoriaStage = false;
  int m_nUseReverseCount = 0;
  int m_nGameOverShowAdsCount = 0;
};

inline SORVEK_GamePlayData& levelState() { return *SORVEK_GamePlayData::getInstance(); }
