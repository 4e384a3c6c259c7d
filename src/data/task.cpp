/*
 * Carries one task through its rounds and to and from JSON. The constructor turns the row's
 * amounts into plain numbers at the current start price; reports then raise the count until
 * Running becomes RewardReady, and a repeat resets the count and state and works out a new need.
 * One field visitor serves both saving and restoring, so the two directions share their keys.
 */
#include "data/task.h"

#include <algorithm>

#include "core/time_tools.h"
#include "data/json_fields.h"
#include "data/level_state.h"
#include "data/save_record.h"

namespace {

constexpr int kMaxRepeats = 10;
constexpr const char* kRowKey = "m_cTaskConfigInfo";
constexpr const char* kPairTilesKey = "m_cTaskCollectPokerInfo";
constexpr Allowed<int> kStatus{SORVEK_TaskInfo::Running, SORVEK_TaskInfo::Finished};

// The price is that of the stage active at the moment of the call, so a task's amounts do not
// follow a later change of stage by themselves.
int startPrice() {
  return levelState().SXAWRD_getLsardndStartNeedCoin(saveRecord().SXAWRD_getLsardndActiveStage());
}

// A row of "task.txt" that says less than nothing asks, or gives, nothing.
int amountFor(const SORVEK_TaskCount& count) {
  return std::max(0, count.SXAWRD_getLsardndTaskCount(startPrice()));
}

}  // namespace

SORVEK_TaskInfo::SORVEK_TaskInfo(std::int64_t startTime, const SORVEK_TaskConfigInfo& row)
    : m_cTaskConfigInfo(row),
      m_fNowPlayTime(row.SXAWRD_getLsardndTaskCompleteTime()),
      m_nTaskNeedCompleteCount(amountFor(row.SXAWRD_getLsardndTaskNeedCompleteCount())),
      m_nTaskRewardCount(amountFor(row.SXAWRD_getLsardndTaskRewardCount())),
      m_nTaskStartTime(startTime) {
  // Only a pair task gets a kind here; any other keeps BOX_TYPE_NONE.
  row.SXAWRD_setLsardndTaskPairBoxInfo(m_cTaskCollectPokerInfo);
  m_cTaskCollectPokerInfo.m_nPlaceID = 0;
}

void SORVEK_TaskInfo::SXAWRD_addLsardndNowCompleteCount(int count) {
  counting::add(m_nNowCompleteCount, count);
  // The order matters: this line may end the running state, and the next then cuts the surplus in
  // the same call. With a need of 30, a count of 28 and a report of 5, the state becomes
  // RewardReady and the count 30, not 33.
  if (m_eTaskStaus == Running && m_nNowCompleteCount >= m_nTaskNeedCompleteCount) m_eTaskStaus = RewardReady;
  if (m_eTaskStaus != Running) m_nNowCompleteCount = m_nTaskNeedCompleteCount;
}

bool SORVEK_TaskInfo::SXAWRD_addLsardndTaskCount() {
  // A restored index may lie above the limit, so it is pulled back. The state and count stay as
  // they were.
  if (m_nNowIndex >= kMaxRepeats) {
    m_nNowIndex = kMaxRepeats;
    return false;
  }
  // Raised before the need is worked out, because the need depends on it: the first repeat uses 1.
  ++m_nNowIndex;
  m_eTaskStaus = Running;
  m_nTaskStartTime = Vantor::Kesto_TimeTools::SXAWRD_getLsardndNowTimestamp();
  m_fNowPlayTime = 0;
  m_nNowCompleteCount = 0;

  // A scaled need's minimum holds for the first round only.
  const SORVEK_TaskCount need = m_cTaskConfigInfo.SXAWRD_getLsardndTaskNeedCompleteCount();
  // The price is asked for anew here, while the reward count keeps its earlier value.
  const int baseNeed = need.m_nIsScale ? counting::scale(startPrice(), need.m_fScale) : need.m_nCount;
  m_nTaskNeedCompleteCount =
      std::max(0, counting::grown(baseNeed, m_cTaskConfigInfo.SXAWRD_getLsardndTaskAddCount(), m_nNowIndex));
  return true;
}

void SORVEK_TaskInfo::SXAWRD_addLsardndNowPlayTime(float seconds) {
  m_fNowPlayTime = std::max(0.0f, m_fNowPlayTime + seconds);
}

template <class Self, class Visitor>
void SORVEK_TaskInfo::visitPlainFields(Self& self, const Visitor& visit) {
  using namespace allowed;
  // It starts at the row's time, which a row without one makes far below zero; nothing reads it.
  visit("m_fNowPlayTime", self.m_fNowPlayTime);
  visit("m_nNowCompleteCount", self.m_nNowCompleteCount, kCount);
  visit("m_nTaskNeedCompleteCount", self.m_nTaskNeedCompleteCount, kCount);
  visit("m_nTaskRewardCount", self.m_nTaskRewardCount, kCount);
  visit("m_eTaskStaus", self.m_eTaskStaus, kStatus);
  visit("m_nTaskStartTime", self.m_nTaskStartTime, kTime);
  // More than the last repeat means that none is left.
  visit("m_nNowIndex", self.m_nNowIndex, kCount);
}

Json::Value SORVEK_TaskInfo::SXAWRD_toLsardndJsonValue() const {
  // The kept members go in first, so that a field known here overwrites one of the same name.
  Json::Value json = laterMembers_;
  visitPlainFields(*this, JsonFieldWriter(json));
  json[kRowKey] = m_cTaskConfigInfo.SXAWRD_toLsardndJsonValue();
  json[kPairTilesKey] = m_cTaskCollectPokerInfo.SXAWRD_toLsardndString();
  return json;
}

int SORVEK_TaskInfo::SXAWRD_setLsardndTaskInfo(const Json::Value& json) {
  const JsonFieldReader read(json);
  visitPlainFields(*this, read);
  // The value is not used; asking for it marks the key as known, so the stored row does not end up
  // among the later members.
  read.member(kRowKey);
  const std::string pairTiles = read.text(kPairTilesKey);
  if (read.took(kPairTilesKey) && !m_cTaskCollectPokerInfo.SXAWRD_setLsardndTaskPairBoxInfo(pairTiles)) {
    read.refuseMember(kPairTilesKey);
  }
  // Must follow all the reads, since what is unknown is whatever they have not asked for.
  mergeMembers(laterMembers_, read.unknownMembers());
  return read.refusals() + (json.isObject() ? 0 : 1);
}
