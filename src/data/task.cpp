#include "data/task.h"

#include "core/time_tools.h"
#include "data/json_fields.h"
#include "data/level_state.h"
#include "data/save_record.h"

namespace {

constexpr int kMaxRepeats = 10;

int startPrice() {
  return levelState().SXAWRD_getLsardndStartNeedCoin(saveRecord().SXAWRD_getLsardndActiveStage());
}

}  // namespace

SORVEK_TaskInfo::SORVEK_TaskInfo(std::int64_t startTime, const SORVEK_TaskConfigInfo& row)
    : m_cTaskConfigInfo(row),
      m_fNowPlayTime(row.SXAWRD_getLsardndTaskCompleteTime()),
      m_nTaskNeedCompleteCount(
          row.SXAWRD_getLsardndTaskNeedCompleteCount().SXAWRD_getLsardndTaskCount(startPrice())),
      m_nTaskRewardCount(row.SXAWRD_getLsardndTaskRewardCount().SXAWRD_getLsardndTaskCount(startPrice())),
      m_nTaskStartTime(startTime) {
  row.SXAWRD_setLsardndTaskPairBoxInfo(m_cTaskCollectPokerInfo);
  m_cTaskCollectPokerInfo.m_nPlaceID = 0;
}

void SORVEK_TaskInfo::SXAWRD_addLsardndNowCompleteCount(int count) {
  m_nNowCompleteCount = counting::sum(m_nNowCompleteCount, count);
  if (m_eTaskStaus == Running && m_nNowCompleteCount >= m_nTaskNeedCompleteCount) m_eTaskStaus = RewardReady;
  if (m_eTaskStaus != Running) m_nNowCompleteCount = m_nTaskNeedCompleteCount;
}

bool SORVEK_TaskInfo::SXAWRD_addLsardndTaskCount() {
  if (m_nNowIndex >= kMaxRepeats) {
    m_nNowIndex = kMaxRepeats;
    return false;
  }
  ++m_nNowIndex;
  m_eTaskStaus = Running;
  m_nTaskStartTime = Vantor::Kesto_TimeTools::SXAWRD_getLsardndNowTimestamp();
  m_fNowPlayTime = 0;
  m_nNowCompleteCount = 0;

  // A scaled need's minimum holds for the first round only.
  const SORVEK_TaskCount need = m_cTaskConfigInfo.SXAWRD_getLsardndTaskNeedCompleteCount();
  const int baseNeed = need.m_nIsScale ? counting::scale(startPrice(), need.m_fScale) : need.m_nCount;
  m_nTaskNeedCompleteCount =
      counting::grown(baseNeed, m_cTaskConfigInfo.SXAWRD_getLsardndTaskAddCount(), m_nNowIndex);
  return true;
}

void SORVEK_TaskInfo::SXAWRD_addLsardndNowPlayTime(float seconds) {
  m_fNowPlayTime = std::max(0.0f, m_fNowPlayTime + seconds);
}

template <class Self, class Visitor>
void SORVEK_TaskInfo::visitPlainFields(Self& self, const Visitor& visit) {
  visit("m_fNowPlayTime", self.m_fNowPlayTime);
  visit("m_nNowCompleteCount", self.m_nNowCompleteCount);
  visit("m_nTaskNeedCompleteCount", self.m_nTaskNeedCompleteCount);
  visit("m_nTaskRewardCount", self.m_nTaskRewardCount);
  visit("m_eTaskStaus", self.m_eTaskStaus);
  visit("m_nTaskStartTime", self.m_nTaskStartTime);
  visit("m_nNowIndex", self.m_nNowIndex);
}

Json::Value SORVEK_TaskInfo::SXAWRD_toLsardndJsonValue() const {
  Json::Value json(Json::objectValue);
  visitPlainFields(*this, JsonFieldWriter(json));
  json["m_cTaskConfigInfo"] = m_cTaskConfigInfo.SXAWRD_toLsardndJsonValue();
  json["m_cTaskCollectPokerInfo"] = m_cTaskCollectPokerInfo.SXAWRD_toLsardndString();
  return json;
}

int SORVEK_TaskInfo::SXAWRD_setLsardndTaskInfo(const Json::Value& json) {
  const JsonFieldReader read(json);
  visitPlainFields(*this, read);
  m_cTaskCollectPokerInfo.SXAWRD_setLsardndTaskPairBoxInfo(read.text("m_cTaskCollectPokerInfo"));
  return read.refusals() + (json.isObject() ? 0 : 1);
}
