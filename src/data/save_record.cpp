#include "data/save_record.h"

#include <algorithm>
#include <cmath>

#include "core/time_tools.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "framework/events.h"
#include "services/hub.h"

using Common = SORVEK_CommonData;

namespace {

constexpr int kDeveloperCoins = 9'999'999;
constexpr std::size_t kScoreHistoryLength = 11;

// Seconds until the first timed reward.
constexpr float kFreshCountdown = 900;
constexpr float kUndatedCountdown = 720;  // for a stored record that does not say when its countdown began
constexpr float kDeveloperCountdown = 60;

std::int64_t now() { return Vantor::Kesto_TimeTools::SXAWRD_getLsardndNowTimestamp(); }
// A moment stored more than a day ahead of the game clock is never today, and so counts as not stored.
bool isToday(std::int64_t time) { return counting::isSameDay(time, now()); }

// When a countdown began, as the record holds it. A start more than a day ahead of the game clock can
// only have been left by a wrong clock, and counts as never stored (0); a later start is taken as now,
// so that no countdown lasts longer than its full length.
std::int64_t countdownStart(std::int64_t stored) {
  if (stored > now() + Vantor::kMillisecondsPerDay) return 0;
  return std::min(stored, now());
}

// The stored full length of a countdown is refused beyond the longest that the chest runs; the game's own
// lengths all lie within it.
static_assert(kFreshCountdown <= Common::m_nGetTimeRewardIntervals &&
              kUndatedCountdown <= Common::m_nGetTimeRewardIntervals &&
              kDeveloperCountdown <= Common::m_nGetTimeRewardIntervals);

void countDown(float& timer, float seconds, const char* eventAtZero) {
  if (timer <= 0) return;
  timer = std::max(0.0f, timer - seconds);
  if (timer == 0) Vantor::Kesto_EventManager::getInstance()->SXAWRD_sendLsardndEvent(eventAtZero);
}

// The id of the first scene set whose window is open, or 0.
int seasonalSceneSet(const Vantor::Kesto_MyTime& today) {
  for (const auto& [id, set] : gameData().SXAWRD_getLsardndSceneSetInfos()) {
    if (set.SXAWRD_getLsardndIsUnlockWithTime(today)) return id;
  }
  return 0;
}

}  // namespace

SORVEK_UserData::SORVEK_UserData() {
  if (Common::m_bIsDebug) m_nCurrentCoin = kDeveloperCoins;
  startCountdown(Common::m_bIsDebug ? kDeveloperCountdown : kFreshCountdown);
}

void SORVEK_UserData::SXAWRD_updateLsardndWithRealTime(float seconds) {
  countDown(m_fPlayRewardVedioWaitTime, seconds, Common::m_sMessageUpFreeButton);
  countDown(m_fGetTimeRewardCountDown, seconds, Common::m_sMessageUpGetTimeRewardButton);
}

bool SORVEK_UserData::keepsScoreHistory() { return Common::m_bIsDebug && Common::m_bIsBuildMap; }

void SORVEK_UserData::SXAWRD_addLsardndHeightScore(const std::string& levelName, int score) {
  if (keepsScoreHistory()) {
    std::deque<int>& history = m_mapDebugHeightScore[levelName];
    history.push_front(score);
    if (history.size() > kScoreHistoryLength) history.resize(kScoreHistoryLength);
  }
  int& best = m_mapHeightScores[levelName];
  best = std::max(best, score);
}

int SORVEK_UserData::SXAWRD_getLsardndHeightStarCount(int level) const {
  const auto found = m_mapHeightStarsCount.find(level);
  return found == m_mapHeightStarsCount.end() ? 0 : found->second;
}

void SORVEK_UserData::SXAWRD_addLsardndCollectStarCount(int level, int stars) {
  if (stars <= SXAWRD_getLsardndHeightStarCount(level)) return;
  m_mapHeightStarsCount[level] = stars;
  SXAWRD_addLsardndCollectStarCount(stars);
}

void SORVEK_UserData::dropOldWinningStreak() {
  if (isToday(m_nWinningStreakUpdateTime)) return;
  m_nWinningStreakUpdateTime = now();
  m_nWinningStreakCount = 0;
}

bool SORVEK_UserData::SXAWRD_getLsardndIsCanGetDailyBonus() const {
  return !isToday(m_nLastGetDailyBounsTime);
}

bool SORVEK_UserData::isAtLadderPause() const {
  return m_nPlayRewardVedioIndex == 3 || m_nPlayRewardVedioIndex == 6 || m_nPlayRewardVedioIndex == 9;
}

void SORVEK_UserData::SXAWRD_addLsardndPlayRewardVedioIndex(int videos) {
  // Unlike the other counters this one is not held at zero; the ladder reads it within its steps.
  m_nPlayRewardVedioIndex = counting::sum(m_nPlayRewardVedioIndex, videos);
  m_nLastGetVedioRewardTime = now();
  m_fPlayRewardVedioWaitTime = isAtLadderPause() ? Common::m_nFreeViedoRewardIntervals : 0;
}

void SORVEK_UserData::SXAWRD_updateLsardndPlayRewardVedio() {
  if (!isToday(m_nLastFreeVedioUpdataTime)) {
    m_nLastFreeVedioUpdataTime = now();
    m_nPlayRewardVedioIndex = 0;
    m_fPlayRewardVedioWaitTime = 0;
  } else if (isAtLadderPause()) {
    m_nLastGetVedioRewardTime = countdownStart(m_nLastGetVedioRewardTime);
    const double waited = std::trunc(counting::secondsBetween(m_nLastGetVedioRewardTime, now()));
    m_fPlayRewardVedioWaitTime =
        static_cast<float>(std::max(0.0, Common::m_nFreeViedoRewardIntervals - waited));
  }
}

void SORVEK_UserData::SXAWRD_resetLsardndGetTimeReward() {
  startCountdown(Common::m_nGetTimeRewardIntervals);
  m_bIsFirstGetTimeReward = false;
}

void SORVEK_UserData::startCountdown(float seconds) {
  m_nGetTimeRewardTime = now();
  m_fMaxGetTimeRewardCountDown = seconds;
  m_fGetTimeRewardCountDown = seconds;
}

void SORVEK_UserData::resumeCountdown() {
  m_nGetTimeRewardTime = countdownStart(m_nGetTimeRewardTime);
  if (m_nGetTimeRewardTime <= 0) {
    startCountdown(Common::m_bIsDebug ? kDeveloperCountdown : kUndatedCountdown);
    return;
  }
  const auto elapsed = static_cast<float>(counting::secondsBetween(m_nGetTimeRewardTime, now()));
  m_fGetTimeRewardCountDown = std::max(0.0f, m_fMaxGetTimeRewardCountDown - elapsed);
}

void SORVEK_UserData::resumeLadderWait() {
  // Earlier builds could store a wait lengthened by a clock that was set back.
  m_fPlayRewardVedioWaitTime =
      std::clamp(m_fPlayRewardVedioWaitTime, 0.0f, Common::m_nFreeViedoRewardIntervals);
}

void SORVEK_UserData::SXAWRD_initLsardndSystemLanaguage() {
  if (m_sSelectLanagerName.empty()) m_sSelectLanagerName = gameData().systemLanguageId();
}

void SORVEK_UserData::SXAWRD_initLsardndSelectSceneInfo() {
  if (Common::m_bIsDebug && Common::m_bIsTestTheme) return;
  const Vantor::Kesto_MyTime today = Vantor::Kesto_TimeTools::SXAWRD_getLsardndNowTime();
  const bool trustsClock = Vantor::Kesto_GameAbout::getInstance()->SXAWRD_getLsardndIsAsynNetTime() ||
                           (Common::m_bIsDebug && Common::m_bIsIgnoreAsyTime);
  if (trustsClock) {
    const int seasonal = seasonalSceneSet(today);
    const bool inSeason = seasonal > 0;
    if (inSeason && !m_bIsHavaAutoSelectScene) m_nSelectScene = seasonal;
    m_bIsHavaAutoSelectScene = inSeason;
    if (inSeason) return;
  }
  const SORVEK_SceneSetInfo& selected = gameData().SXAWRD_getLsardndSceneSetInfo(m_nSelectScene);
  if (!selected.SXAWRD_getLsardndIsUnlock(m_nActiveStage, today))
    m_nSelectScene = SORVEK_SceneSetInfo::kDefaultId;
}

bool SORVEK_UserData::SXAWRD_getLsardndIsNewUnLock() const {
  return std::any_of(m_mapNewUnlocks.begin(), m_mapNewUnlocks.end(),
                     [](const auto& entry) { return entry.second; });
}

void SORVEK_UserData::SXAWRD_setLsardndAllIsNewUnLocks() {
  for (auto& [level, isNew] : m_mapNewUnlocks) isNew = false;
}
