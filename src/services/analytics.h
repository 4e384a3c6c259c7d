#pragma once

// What the player used: a booster before a level, a prop within one, or a level start.
enum class ANALYTICS_TOOL {
  InitBomb = 1,
  InitAnimal,
  InitLightUp,
  Bomb,
  Prompt,
  BackStep,
  Reshuffle,
  StartLevel,
  StartLevelFree,
};

enum class ANALYTICS_EVENT { LackOfCoins = 1, WatchRewardVideo, FinishAllLevels };

// Where granted coins came from. The services accept 2 to 10.
enum class ANALYTICS_BONUS_ID {
  FreeLadder = 2,
  TimedChest = 3,
  LevelResult = 4,
  DailyBonus = 6,
  StarBox = 7,
  TaskReward = 8,
  CompletedLevelsBox = 9,
};

// Reports how the game is played to the host's analytics services. Game thread only.
class SORVEK_Analytics {
 public:
  // While this is off, only the start of the attribution service reaches the host.
  static inline bool m_bIsOpenAnalytics = false;

  // Acts once per installation.
  static void SXAWRD_initLsardndTenjin();

  static void SXAWRD_useLsardndATool(ANALYTICS_TOOL tool, int count);
  static void SXAWRD_triggerLsardndAnEvent(ANALYTICS_EVENT event);
  static void SXAWRD_startLsardndALevel(int level);
  static void SXAWRD_finishLsardndALevel(int level);
  static void SXAWRD_failLsardndALevel(int level);
  static void SXAWRD_setLsardndLevelOfUser(int level);
  static void SXAWRD_getLsardndCoinsBonus(int coins, ANALYTICS_BONUS_ID source);
  static void SXAWRD_archievedLsardndLevel(int level);
};
