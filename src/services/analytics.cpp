/*
 * Filters and names what the game reports before SORVEK_AnalyticsApi passes it to the host. Each
 * report is dropped while m_bIsOpenAnalytics is off, except the start of Tenjin, which depends on
 * a stored flag instead. Tools and events go out as text from tables that follow their
 * enumerations, and levels mostly as decimal text.
 */
#include "services/analytics.h"

#include "engine/io/settings.h"
#include "services/android/analytics_api.h"
#include "services/settings_keys.h"

namespace {

constexpr int kMilestoneLevel = 15;
constexpr int kFirstBonusId = 2;
constexpr int kLastBonusId = 10;

// In the order of the enumerations.
constexpr const char* kToolNames[] = {"Tool_Init_Bomb", "Tool_Init_Animal", "Tool_Init_LightUp",
                                      "Tool_Bomb",      "Tool_Prompt",      "Tool_BackStep",
                                      "Tool_Reshuffle", "Start_level",      "Start_Level_free"};
// A new enumerator needs its name at the same place in the table, or the names after it shift.
constexpr const char* kEventNames[] = {"E_LackOfCoins", "E_WatchRewardVideo", "E_FinishAllLevels"};

// The enumerations count from 1. Null for a value outside the table.
template <class Enum, std::size_t kCount>
const char* nameOf(Enum value, const char* const (&names)[kCount]) {
  // Bomb has the value 4 and so takes index 3, "Tool_Bomb". A value of 0 wraps round to the
  // largest index and fails the range check like any value that is too high.
  const std::size_t index = static_cast<std::size_t>(value) - 1;
  return index < kCount ? names[index] : nullptr;
}

}  // namespace

void SORVEK_Analytics::SXAWRD_initLsardndTenjin() {
  if (engine::settings().flag(Vantor::settings_keys::kAnalyticsStarted)) return;
  // The flag is stored before the host is asked and the outcome is not looked at, so the start
  // counts as done either way.
  engine::settings().setFlag(Vantor::settings_keys::kAnalyticsStarted, true);
  SORVEK_AnalyticsApi::SXAWRD_initLsardndSDK_Tenjin();
}

void SORVEK_Analytics::SXAWRD_useLsardndATool(ANALYTICS_TOOL tool, int count) {
  const char* name = nameOf(tool, kToolNames);
  // One use is reported per call, and count goes along as its amount.
  if (m_bIsOpenAnalytics && name) SORVEK_AnalyticsApi::SXAWRD_useLsardndATool_Umeng(name, 1, count);
}

void SORVEK_Analytics::SXAWRD_triggerLsardndAnEvent(ANALYTICS_EVENT event) {
  const char* name = nameOf(event, kEventNames);
  if (m_bIsOpenAnalytics && name) SORVEK_AnalyticsApi::SXAWRD_triggerLsardndAnEvent_Umeng(name);
}

void SORVEK_Analytics::SXAWRD_startLsardndALevel(int level) {
  if (m_bIsOpenAnalytics) SORVEK_AnalyticsApi::SXAWRD_startLsardndALevel_Umeng(std::to_string(level));
}

void SORVEK_Analytics::SXAWRD_finishLsardndALevel(int level) {
  if (m_bIsOpenAnalytics) SORVEK_AnalyticsApi::SXAWRD_finishLsardndALevel_Umeng(std::to_string(level));
}

void SORVEK_Analytics::SXAWRD_failLsardndALevel(int level) {
  if (m_bIsOpenAnalytics) SORVEK_AnalyticsApi::SXAWRD_failLsardndALevel_Umeng(std::to_string(level));
}

void SORVEK_Analytics::SXAWRD_setLsardndLevelOfUser(int level) {
  if (m_bIsOpenAnalytics) SORVEK_AnalyticsApi::SXAWRD_setLsardndLevelOfUser_Umeng(level);
}

void SORVEK_Analytics::SXAWRD_getLsardndCoinsBonus(int coins, ANALYTICS_BONUS_ID source) {
  const int id = static_cast<int>(source);
  // The check is on the range alone, so 5 and 10 would pass although the enumeration has no name
  // for them.
  if (!m_bIsOpenAnalytics || id < kFirstBonusId || id > kLastBonusId) return;
  SORVEK_AnalyticsApi::SXAWRD_getLsardndBonus_Umeng(coins, id);
}

void SORVEK_Analytics::SXAWRD_archievedLsardndLevel(int level) {
  // Only the exact level counts: 15 is reported to three services, while 14 and 16 send nothing.
  if (!m_bIsOpenAnalytics || level != kMilestoneLevel) return;
  const std::string text = std::to_string(level);
  SORVEK_AnalyticsApi::SXAWRD_archievedLsardndLevel_Facebook(text);
  SORVEK_AnalyticsApi::SXAWRD_archievedLsardndLevel_Firebase(text);
  SORVEK_AnalyticsApi::SXAWRD_archievedLsardndLevel_Appsflyer(text);
}
