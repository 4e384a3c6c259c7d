#pragma once

#include <json/value.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "core/singleton.h"
#include "data/counting.h"
#include "data/scene_set.h"
#include "services/game_time.h"
#include "services/save_protocol.h"

// Everything that is kept about the player: coins, progress, props, reward timers and settings. Its JSON
// text also carries the daily tasks. A singleton; see saveRecord().
//
// No operation saves: whoever changes something calls SXAWRD_savaLsardndData afterwards. Counters stop at
// zero; setters store what they are given. Times are game-clock milliseconds, countdowns seconds.
class SORVEK_UserData : public Vantor::Kesto_SavaDataListener,
                        public Vantor::Kesto_TimeUpdateListener,
                        public Vantor::Kesto_Singleton<SORVEK_UserData> {
 public:
  using Scores = std::map<std::string, int>;                      // by level file name
  using ScoreHistories = std::map<std::string, std::deque<int>>;  // newest first
  using Stars = std::map<int, int>;                               // by level number

  SORVEK_UserData();

  std::string SXAWRD_getLsardndJsonData() override;
  // False only for a text that does not parse. An empty text keeps the fresh record and saves it.
  bool SXAWRD_setLsardndDataWithJson(std::string text) override;
  // A text that parses to no object is no record; one in which a member that is read back, the daily
  // tasks' included, holds a value of another type or out of the range that the game can use, or a packed
  // map holds an entry that does not read cleanly, is read only in part. Members that this build does not
  // know are no fault: they are kept and written back.
  Soundness soundnessOf(const std::string& text) override;
  // Runs the two countdowns; each sends its event on reaching zero.
  void SXAWRD_updateLsardndWithRealTime(float seconds) override;

  // Coins and free level starts.
  int SXAWRD_getLsardndCurrentCoin() const { return m_nCurrentCoin; }
  void SXAWRD_addLsardndCurrentCoin(int n) { counting::add(m_nCurrentCoin, n); }
  int SXAWRD_getLsardndFreeCount() const { return m_nFreeCount; }
  void SXAWRD_addLsardndFreeCount(int n) { counting::add(m_nFreeCount, n); }

  // Progress. The active stage is the highest level that may be played.
  int SXAWRD_getLsardndActiveStage() const { return m_nActiveStage; }
  void SXAWRD_setLsardndActiveStage(int level) { m_nActiveStage = level; }
  int SXAWRD_getLsardndCurrentStage() const { return m_nCurrentStage; }
  void SXAWRD_addLsardndCurrentStage(int n) { counting::add(m_nCurrentStage, n); }
  int SXAWRD_getLsardndWinningStreakCount() const { return m_nWinningStreakCount; }
  std::int64_t SXAWRD_getLsardndWinningStreakUpdateTime() const { return m_nWinningStreakUpdateTime; }

  // Best scores and stars.
  void SXAWRD_addLsardndHeightScore(const std::string& levelName, int score);
  const Scores& SXAWRD_getLsardndHeightScores() const { return m_mapHeightScores; }
  void SXAWRD_setLsardndHeightScores(const Scores& scores) { m_mapHeightScores = scores; }
  const ScoreHistories& SXAWRD_getLsardndDebugHeightScores() const { return m_mapDebugHeightScore; }
  void SXAWRD_setLsardndDebugHeightScores(const ScoreHistories& scores) { m_mapDebugHeightScore = scores; }
  int SXAWRD_getLsardndHeightStarCount(int level) const;
  const Stars& SXAWRD_getLsardndHeightStarsCount() const { return m_mapHeightStarsCount; }
  void SXAWRD_setLsardndHeightStarsCount(const Stars& stars) { m_mapHeightStarsCount = stars; }

  // Stars and won levels gathered toward the hub's two gifts.
  // A new best for the level adds all of its stars, not only the gain; any other result adds none.
  void SXAWRD_addLsardndCollectStarCount(int level, int stars);
  void SXAWRD_addLsardndCollectStarCount(int n) { counting::add(m_nCollectStarCount, n); }
  int SXAWRD_getLsardndCollectStarCount() const { return m_nCollectStarCount; }
  int SXAWRD_getLsardndCollectStarDestCount() const { return m_nCollectStarDestCount; }
  void SXAWRD_addLsardndCompleteLevelCount(int n) { counting::add(m_nCompleteLevelCount, n); }
  int SXAWRD_getLsardndCompleteLevelCount() const { return m_nCompleteLevelCount; }
  int SXAWRD_getLsardndCompleteLevelDestCount() const { return m_nCompleteLevelDestCount; }

  // Boosters, chosen before a level.
  int SXAWRD_getLsardndInsterBombCount() const { return m_nInsterBombCount; }
  void SXAWRD_addLsardndInsterBombCount(int n) { counting::add(m_nInsterBombCount, n); }
  int SXAWRD_getLsardndInsterAnimalCount() const { return m_nInsterAnimalCount; }
  void SXAWRD_addLsardndInsterAnimalCount(int n) { counting::add(m_nInsterAnimalCount, n); }
  int SXAWRD_getLsardndInsterLightUpCount() const { return m_nInsterLightUpCount; }
  void SXAWRD_addLsardndInsterLightUpCount(int n) { counting::add(m_nInsterLightUpCount, n); }
  bool SXAWRD_getLsardndIsFirstInsterCard() const { return m_bIsFirstInsterCard; }
  void SXAWRD_setLsardndIsFirstInsterCard(bool first) { m_bIsFirstInsterCard = first; }

  // Props, used during a level: hint, bomb, reshuffle and undo.
  int SXAWRD_getLsardndPropsPromptCount() const { return m_nPropsPromptCount; }
  void SXAWRD_addLsardndPropsPromptCount(int n) { counting::add(m_nPropsPromptCount, n); }
  int SXAWRD_getLsardndPropsBombCount() const { return m_nPropsBombCount; }
  void SXAWRD_addLsardndPropsBombCount(int n) { counting::add(m_nPropsBombCount, n); }
  int SXAWRD_getLsardndPropsReshuffleCount() const { return m_nPropsReshuffleCount; }
  void SXAWRD_addLsardndPropsReshuffleCount(int n) { counting::add(m_nPropsReshuffleCount, n); }
  int SXAWRD_getLsardndPropsReverseCount() const { return m_nPropsReverseCount; }
  void SXAWRD_addLsardndPropsReverseCount(int n) { counting::add(m_nPropsReverseCount, n); }

  // The daily bonus, once in each UTC day.
  bool SXAWRD_getLsardndIsCanGetDailyBonus() const;
  std::int64_t SXAWRD_getLsardndLastGetDailyBounsTime() const { return m_nLastGetDailyBounsTime; }
  void SXAWRD_setLsardndLastGetDailyBounsTime(std::int64_t time) { m_nLastGetDailyBounsTime = time; }

  // The free-reward ladder. The 3rd, 6th and 9th video of a day are each followed by a pause.
  bool isAtLadderPause() const;
  void SXAWRD_addLsardndPlayRewardVedioIndex(int videos);
  // Starts the ladder afresh on a new day; otherwise recomputes the wait from the clock.
  void SXAWRD_updateLsardndPlayRewardVedio();
  int SXAWRD_getLsardndPlayRewardVedioIndex() const { return m_nPlayRewardVedioIndex; }
  float SXAWRD_getLsardndPlayRewardVedioWaitTime() const { return m_fPlayRewardVedioWaitTime; }
  std::int64_t SXAWRD_getLsardndLastGetVedioRewardTime() const { return m_nLastGetVedioRewardTime; }
  std::int64_t SXAWRD_getLsardndLastFreeVedioUpdataTime() const { return m_nLastFreeVedioUpdataTime; }
  float SXAWRD_getLsardndTimeToNight() const { return m_fTimeToNight; }

  // The timed reward.
  void SXAWRD_resetLsardndGetTimeReward();
  float SXAWRD_getLsardndGetTimeRewardCountDown() const { return m_fGetTimeRewardCountDown; }
  float SXAWRD_getLsardndMaxGetTimeRewardCountDown() const { return m_fMaxGetTimeRewardCountDown; }
  std::int64_t SXAWRD_getLsardndGetTimeRewardTime() const { return m_nGetTimeRewardTime; }
  bool SXAWRD_getLsardndIsFirstGetTimeReward() const { return m_bIsFirstGetTimeReward; }
  void SXAWRD_setLsardndIsFirstGetTimeReward(bool first) { m_bIsFirstGetTimeReward = first; }

  // Settings. The setters only store; the caller applies volume and language.
  bool SXAWRD_getLsardndIsPlayMusic() const { return m_bIsPlayMusic; }
  void SXAWRD_setLsardndIsPlayMusic(bool on) { m_bIsPlayMusic = on; }
  bool SXAWRD_getLsardndIsPlaySound() const { return m_bIsPlaySound; }
  void SXAWRD_setLsardndIsPlaySound(bool on) { m_bIsPlaySound = on; }
  bool SXAWRD_getLsardndIsShowContact() const { return m_bIsShowContact; }
  void SXAWRD_setLsardndIsShowContact(bool show) { m_bIsShowContact = show; }
  std::string SXAWRD_getLsardndSelectLanagerName() const { return m_sSelectLanagerName; }
  void SXAWRD_setLsardndSelectLanagerName(const std::string& id) { m_sSelectLanagerName = id; }
  // Until a language is chosen, picks the system's, or English.
  void SXAWRD_initLsardndSystemLanaguage();

  // Scene sets.
  int SXAWRD_getLsardndSelectScene() const { return m_nSelectScene; }
  void SXAWRD_setLsardndSelectScene(int id) { m_nSelectScene = id; }
  // Switches to a seasonal set when its window is first seen open, and away from one that is locked.
  void SXAWRD_initLsardndSelectSceneInfo();
  // Sets that were unlocked and not yet seen, by the level that unlocks them.
  bool SXAWRD_getLsardndIsNewUnLock() const;
  void SXAWRD_setLsardndIsNewUnLock(int level, bool isNew) { m_mapNewUnlocks[level] = isNew; }
  void SXAWRD_setLsardndAllIsNewUnLocks();

 private:
  static bool keepsScoreHistory();

  // The stored members with the values that the game can use of each; see json_fields.h.
  template <class Visitor>
  void visitPlainFields(const Visitor& visit);
  template <class Visitor>
  void visitPackedMaps(const Visitor& visit);
  // Both readers answer how many stored values they refused; judging only walks the text, keeping nothing.
  enum class Reading { Apply, JudgeOnly };
  int readFields(const Json::Value& json, Reading reading);
  static int readTasks(const Json::Value& json, Reading reading);
  // The level after the highest one that the stars or best scores show as won; 1 when they show none.
  int levelAfterProgress() const;
  void applyVolumes() const;
  void dropOldWinningStreak();
  void startCountdown(float seconds);
  void resumeCountdown();
  void resumeLadderWait();

  Scores m_mapHeightScores;
  ScoreHistories m_mapDebugHeightScore;
  Stars m_mapHeightStarsCount;
  int m_nCurrentCoin = 10000;
  int m_nCurrentStage = 1;
  int m_nActiveStage = 1;
  int m_nFreeCount = 0;
  std::string m_sSelectLanagerName;
  std::int64_t m_nLastGetDailyBounsTime = 0;
  int m_nPlayRewardVedioIndex = 0;
  std::int64_t m_nLastGetVedioRewardTime = 0;
  std::int64_t m_nLastFreeVedioUpdataTime = 0;
  float m_fPlayRewardVedioWaitTime = 0;
  float m_fTimeToNight = 0;
  bool m_bIsFirstInsterCard = true;
  int m_nInsterBombCount = 3;
  int m_nInsterAnimalCount = 3;
  int m_nInsterLightUpCount = 3;
  int m_nPropsPromptCount = 3;
  int m_nPropsBombCount = 3;
  int m_nPropsReshuffleCount = 3;
  int m_nPropsReverseCount = 0;
  int m_nCollectStarDestCount = 20;
  int m_nCollectStarCount = 0;
  int m_nCompleteLevelDestCount = 5;
  int m_nCompleteLevelCount = 0;
  bool m_bIsShowContact = false;
  bool m_bIsPlayMusic = true;
  bool m_bIsPlaySound = true;
  int m_nSelectScene = SORVEK_SceneSetInfo::kDefaultId;
  int m_nWinningStreakCount = 0;
  std::int64_t m_nWinningStreakUpdateTime = 0;
  float m_fGetTimeRewardCountDown = 0;  // not stored: it follows from the next two
  float m_fMaxGetTimeRewardCountDown = 0;
  std::int64_t m_nGetTimeRewardTime = 0;
  bool m_bIsFirstGetTimeReward = true;
  bool m_bIsHavaAutoSelectScene = false;
  std::map<int, bool> m_mapNewUnlocks{{1, false}};
  // The members of stored texts that this build does not know, to be written back as they came.
  Json::Value laterMembers_{Json::objectValue};
};

inline SORVEK_UserData& saveRecord() { return *SORVEK_UserData::getInstance(); }
