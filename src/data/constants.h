#pragma once

#include <cstdint>
#include <string>

// One cell of the board's grid, in design points. An ordinary tile covers two by two cells.
inline constexpr float kCardCellWidth = 50;
inline constexpr float kCardCellHeight = 66;

// The game's fixed configuration: the one place where it is tuned.
class SORVEK_CommonData {
 public:
  SORVEK_CommonData() = delete;

  // Switches. Their values are in constants.cpp, so that the developer build differs by one object file.
  static const bool m_bIsDebug;
  static const bool m_bIsShowLogin;    // the loading scene runs its login step
  static const bool m_bIsShowBanner;   // a banner ad is shown, and the screens leave room for it
  static const int m_bIsShowCanClick;  // non-zero: tiles that are not free are dimmed
  static const bool m_bIsShowNative;
  static const bool m_bIsTestTeacher;
  static const bool m_bIsPlayAllLevel;
  // These act only together with m_bIsDebug.
  static bool m_bIsBuildMap;  // set before launch: the level browser replaces the hub, and scores are kept
  static const bool m_bIsTestDailyBouns;   // the daily bonus opens whether it is due or not
  static const bool m_bIsIgnoreAsyTime;    // the scene-set pick does not wait for network time
  static const bool m_bIsTestTheme;        // the scene-set pick leaves the selection alone
  static const bool m_bIsNeedPlacePrompt;  // a touch that hits no free tile shows a prompt

  // Board, hints and combo.
  static constexpr int m_nPromptTimes = 5;             // hints from one hint prop or hint tile
  static constexpr int m_nAutoMatchTimes = 2;          // pairs matched automatically when no count is given
  static constexpr int m_nAutoMatchTimesUsePompt = 5;  // pairs matched by the bomb prop
  static constexpr int m_nBuildAnimalCount = 8;        // tiles that turn into animals
  static constexpr int m_nBuildBombCount = 4;          // tiles that turn into bombs
  static constexpr int m_nButterButterFlyAliveTimes = 4;  // moves that a woken butterfly stays
  static constexpr int m_nButterFireFlyAliveTimes = 4;    // moves that a woken firefly stays
  static constexpr int m_nMaxBatterCount = 10;            // highest combo level
  // Seconds within which the next pair keeps the combo alive, by combo level.
  static constexpr float m_nBatterValidTime[m_nMaxBatterCount] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  static constexpr int m_nBaseScore = 100;
  static constexpr int m_nUseAutoPromptStage = 5;       // levels below this get the automatic hint
  static constexpr float m_fMaxAutoPromptTime = 3;      // idle seconds before it
  static constexpr int m_nMaxGameOverShowAdsCount = 1;  // video offers in a level when out of moves
  static constexpr int m_nMaxStage = 200;

  // Prices in coins: props during play, then boosters before a level.
  static constexpr int m_nGameGivePromptPrice = 2000;
  static constexpr int m_nGameGiveBombPrice = 5000;
  static constexpr int m_nGameGiveReshufflePrice = 6000;
  static constexpr int m_nGameGiveReversePrice = 1000;
  static constexpr int m_nGameGiveAddReversePrice = 0;  // added for each undo already bought
  static constexpr int m_nGameInitBombPrice = 5000;
  static constexpr int m_nGameInitAnimalPrice = 4000;
  static constexpr int m_nGameInitLightupPrice = 3000;

  // Timers (in seconds), rewards and thresholds.
  static constexpr int m_nShowDailyLevel = 10;  // first level with a daily bonus
  static constexpr int m_nShowAdsMinStage = 6;  // first level followed by an interstitial ad
  // The pause after the 3rd, 6th and 9th video of a day.
  static constexpr float m_nFreeViedoRewardIntervals = 900;
  static constexpr float m_nGetTimeRewardIntervals = 7200;  // period of the timed reward
  static constexpr int m_nGetTimeCoinCount = 1000;          // its coins
  static constexpr int m_nGetTimeFreeCount = 5;             // its free starts
  // The date of this version of the game, raised with each release: no time server can rightly tell an
  // earlier one. A constant, so that builds stay the same.
  static constexpr std::int64_t m_nEarliestNetTime = 1780272000000;  // 2026-06-01 00:00 UTC

  // Level files: the pattern takes the level number and the extension.
  static constexpr const char* m_sLevelName = "SK_%.3d%s";
  static constexpr const char* m_sLevelExtName = ".tmx";
  static const std::string m_sTestFilePath;

  // Events on the event bus.
  static constexpr const char* m_sMessageUpCoin = "MessageUpCoin";
  static constexpr const char* m_sMessageUpLanguage = "MessageUpLanguage";
  static constexpr const char* m_sMessageUpTaskButton = "MessageUpTaskButton";
  static constexpr const char* m_sMessageUpAdsInfo = "MessageUpAdsInfo";
  static constexpr const char* m_sMessageShowTaskRewardInfo = "MessageShowTaskRewardInfo";
  static constexpr const char* m_sMessageHideTaskRewardInfo = "MessageHideTaskRewardInfo";
  static constexpr const char* m_sMessageUpFreeButton = "MessageUpFreeButton";
  static constexpr const char* m_sMessageUpMainBg = "MessageUpMainBg";
  static constexpr const char* m_sMessageUpThemeButton = "MessageUpThemeButton";
  static constexpr const char* m_sMessageUpGetTimeRewardButton = "MessageUpGetRimeReward";
  static constexpr const char* m_sMessageGameOveerShowAds = "MessageGameOveerShowAds";

  // The names by which the UI manager knows the dialogs.
  static constexpr const char* m_sUIGameWinName = "UIGameWin";
  static constexpr const char* m_sUIGameEndName = "UIGameEnd";
  static constexpr const char* m_sUIGamePauseName = "UIGamePause";
  static constexpr const char* m_sUIDailyBounsName = "UIDailyBouns";
  static constexpr const char* m_sUIFreeName = "UIFree";
  static constexpr const char* m_sUIGameReadyName = "UIGameReady";
  static constexpr const char* m_sUIGameSetting1Name = "UIGameSetting1";
  static constexpr const char* m_sUIGameSetting2Name = "UIGameSetting2";
  static constexpr const char* m_sUIBuyPropsName = "UIBuyProps";
  static constexpr const char* m_sUIContactName = "UIContact";
  static constexpr const char* m_sUIGameThemeName = "UIGameTheme";
  static constexpr const char* m_sUIGameWarningName = "UIGameWarning";
  static constexpr const char* m_sUIShowPropsName = "UIShowProps";

  // Ids of the text styles in "TextInfo.txt", by screen.
  // Heads-up display and board
  static constexpr const char* m_sTextInfoIDCoinInGamePlay = "TextInfoCoinInGamePlay";
  static constexpr const char* m_sTextInfoIDTargetInGamePlay = "TextInfoTargetInGamePlay";
  static constexpr const char* m_sTextInfoIDBatterInGamePlay = "TextInfoBatterInGamePlay";
  static constexpr const char* m_sTextInfoIDBtnReverseInGamePlay = "TextInfoBtnReverseInGamePlay";
  static constexpr const char* m_sTextInfoIDBtnBuyPriceInGamePlay = "TextInfoBtnBuyPriceInGamePlay";
  static constexpr const char* m_sTextInfoIDBtnBuyCountInGamePlay = "TextInfoBtnBuyCountInGamePlay";
  static constexpr const char* m_sTextInfoIDScoreInGamePlay = "TextInfoScoreInGamePlay";
  // Quit dialog
  static constexpr const char* m_sTextInfoIDTileInGamePause = "TextInfoTileInGamePause";
  static constexpr const char* m_sTextInfoIDTextInfoInGamePause = "TextInfoTextInfoInGamePause";
  static constexpr const char* m_sTextInfoIDButtonNoInGamePause = "TextInfoButtonNoInGamePause";
  static constexpr const char* m_sTextInfoIDButtonYesInGamePause = "TextInfoButtonYesInGamePause";
  // No-more-moves dialog
  static constexpr const char* m_sTextInfoIDTileInGameOver = "TextInfoTileInGameOver";
  static constexpr const char* m_sTextInfoIDTextInfoInGameOver = "TextInfoTextInfoInGameOver";
  static constexpr const char* m_sTextInfoIDBtnBombInGameOver = "TextInfoBtnBombInGameOver";
  static constexpr const char* m_sTextInfoIDBtnReshuffleInGameOver = "TextInfoBtnReshuffleInGameOver";
  // Level-end dialog
  static constexpr const char* m_sTextInfoIDTileInGameEnd = "TextInfoTileInGameEnd";
  static constexpr const char* m_sTextInfoIDTextInfoInGameEnd = "TextInfoTextInfoInGameEnd";
  static constexpr const char* m_sTextInfoIDButtonRetryInGameEnd = "TextInfoButtonRetryInGameEnd";
  // Win dialog
  static constexpr const char* m_sTextInfoIDTileInGameWin = "TextInfoTileInGameWin";
  static constexpr const char* m_sTextInfoIDTextInfoInGameWin = "TextInfoTextInfoInGameWin";
  static constexpr const char* m_sTextInfoIDButtonRetryInGameWin = "TextInfoButtonRetryInGameWin";
  static constexpr const char* m_sTextInfoIDButtonNextInGameWin = "TextInfoButtonNextInGameWin";
  static constexpr const char* m_sTextInfoIDButtonWatchInGameWin = "TextInfoButtonWatchInGameWin";
  // Hub
  static constexpr const char* m_sTextInfoIDCoinInMain = "TextInfoCoinInMain";
  static constexpr const char* m_sTextInfoIDBtnMoreGameInMain = "TextInfoBtnMoreGameInMain";
  static constexpr const char* m_sTextInfoIDFangProgressInMain = "TextInfoFangProgressInMain";
  static constexpr const char* m_sTextInfoIDFangCompleteInMain = "TextInfoFangCompleteInMain";
  static constexpr const char* m_sTextInfoIDBtnYuanInMain = "TextInfoBtnYuanInMain";
  static constexpr const char* m_sTextInfoIDLevelInMain = "TextInfoLevelInMain";
  static constexpr const char* m_sTextInfoIDBtnPageViewInMain = "TextInfoBtnPageViewInMain";
  // Task page
  static constexpr const char* m_sTextInfoIDTaskDesInfoInTask = "TextInfoTaskDesInfoInTask";
  static constexpr const char* m_sTextInfoIDTaskDesCountInTask = "TextInfoTaskDesCountInTask";
  static constexpr const char* m_sTextInfoIDTaskProgressInTask = "TextInfoTaskProgressInTask";
  static constexpr const char* m_sTextInfoIDTaskRewardShowInTask = "TextInfoTaskRewardShowInTask";
  // Free-reward ladder
  static constexpr const char* m_sTextInfoIDTitleInFreeCoin = "TextInfoTitleInFreeCoin";
  static constexpr const char* m_sTextInfoIDWatchTitleInFreeCoin = "TextInfoWatchTitleInFreeCoin";
  static constexpr const char* m_sTextInfoIDRewardTextInFreeCoin = "TextInfoRewardTextInFreeCoin";
  static constexpr const char* m_sTextInfoIDWatchInFreeCoin = "TextInfoButtonWatchInFreeCoin";
  static constexpr const char* m_sTextInfoIDTimeInFreeCoin = "TextInfoTimeInFreeCoin";
  // Settings dialogs
  static constexpr const char* m_sTextInfoIDTitleInSetting = "TextInfoTitleInSetting";
  static constexpr const char* m_sTextInfoIDDesInSetting = "TextInfoDesInSetting";
  static constexpr const char* m_sTextInfoIDPolicyInSetting = "TextInfoPolicyInSetting";
  static constexpr const char* m_sTextInfoIDBtnMoreGameInSetting = "TextInfoBtnMoreGameInSetting";
  static constexpr const char* m_sTextInfoIDBtnSupportInSetting = "TextInfoBtnSupportInSetting";
  static constexpr const char* m_sTextInfoIDBtnQuitInSetting = "TextInfoBtnQuitInSetting";
  static constexpr const char* m_sTextInfoIDBtnResumeInSetting = "TextInfoBtnResumeInSetting";
  // Ready dialog
  static constexpr const char* m_sTextInfoIDTitleInReady = "TextInfoTitleInReady";
  static constexpr const char* m_sTextInfoIDButtonPlayInReady = "TextInfoButtonPlayInReady";
  static constexpr const char* m_sTextInfoIDUseCountInReady = "TextInfoUseCountInReady";
  // Booster dialog and props help
  static constexpr const char* m_sTextInfoIDTitleInBuyProps = "TextInfoTitleInBuyProps";
  static constexpr const char* m_sTextInfoIDButtonBuyInBuyProps = "TextInfoButtonBuyInBuyProps";
  static constexpr const char* m_sTextInfoIDDesInfoInBuyProps = "TextInfoDesInfoInBuyProps";
  static constexpr const char* m_sTextInfoIDShopCountInBuyProps = "TextInfoShopCountInBuyProps";
  // Gift lottery
  static constexpr const char* m_sTextInfoIDButtonYesInGift = "TextInfoButtonYesInGift";
  static constexpr const char* m_sTextInfoIDButtonGetInGift = "TextInfoButtonGetInGift";
  static constexpr const char* m_sTextInfoIDButtonWatchInGift = "TextInfoButtonWatchInGift";
  // Daily bonus
  static constexpr const char* m_sTextInfoIDTitleInDailyBonus = "TextInfoTitleInDailyBonus";
  static constexpr const char* m_sTextInfoIDTextInDailyBonus = "TextInfoTextInDailyBonus";
  static constexpr const char* m_sTextInfoIDBtnClaimInDailyBonus = "TextInfoBtnClaimInDailyBonus";
  static constexpr const char* m_sTextInfoIDBtnWatchInDailyBonus = "TextInfoBtnWatchInDailyBonus";
  // Network-time warning
  static constexpr const char* m_sTextInfoIDTitleInWarning = "TextInfoTitleInWarning";
  static constexpr const char* m_sTextInfoIDTextInWarning = "TextInfoTextInWarning";
  static constexpr const char* m_sTextInfoIDButtonInWarning = "TextInfoButtonInWarning";
  // Contact dialog
  static constexpr const char* m_sTextInfoIDTitleInContact = "TextInfoTitleInContact";
  static constexpr const char* m_sTextInfoIDTextInContact = "TextInfoTextInContact";
  static constexpr const char* m_sTextInfoIDButtonYesInContact = "TextInfoButtonYesInContact";
  static constexpr const char* m_sTextInfoIDButtonNoInContact = "TextInfoButtonNoInContact";
  // Themes
  static constexpr const char* m_sTextInfoIDSceneNameInTheme = "TextInfoSceneNameInTheme";
  static constexpr const char* m_sTextInfoIDSceneLockInTheme = "TextInfoSceneLockInTheme";
  static constexpr const char* m_sTextInfoIDButtonOkInTheme = "TextInfoButtonOkInTheme";
  static constexpr const char* m_sTextInfoIDDefineInTheme = "TextInfoDefineInTheme";
};
