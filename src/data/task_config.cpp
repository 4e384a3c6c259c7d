/*
 * Turns rows of "task.txt" into task descriptions, and moves these and their amounts to and from
 * text and JSON. The cells of a row pass through typeOfRow and countOfCell into the fields of
 * SORVEK_TaskConfigInfo. A scaled amount stays a factor until a caller supplies the start price,
 * so one row can give different numbers at different stages. The JSON reader works over the
 * present fields and does not clear them first.
 */
#include "data/task_config.h"

#include <algorithm>
#include <cmath>

#include "core/config.h"
#include "core/string_tools.h"
#include "data/counting.h"
#include "data/json_fields.h"
#include "data/packed_text.h"
#include "engine/io/json.h"

using Strings = Vantor::Kesto_StringTools;
using Vantor::Kesto_ConfigTable;

namespace {

constexpr int kLastRewardType = 5;
constexpr float kSecondsPerHour = 3600;

// Column "c" names what is counted; for coins and levels, a letter in column "ct" tells two types apart.
SORVEK_TaskConfigInfo::SORVEK_TaskType typeOfRow(const Kesto_ConfigTable& row) {
  using Task = SORVEK_TaskConfigInfo;
  // The table's own numbers: Pairs is 2, Levels 3 and Other 4. They are not the values of
  // SORVEK_TaskType, where RemovePairs is 3 and WinLevels 5, so a cell must go through this switch
  // and not through a cast.
  enum Counted { Coins = 1, Pairs, Levels, Other };
  const auto isMarked = [&row](const char* letter) {
    return Strings::SXAWRD_isLsardndContain(row.SXAWRD_getLsardndString("ct", ""), letter, true);
  };
  switch (row.SXAWRD_getLsardndInt("c")) {
    case Coins:
      // The letter marks earning; a coin row without it counts spending.
      return isMarked("S") ? Task::CollectCoins : Task::UseCoins;
    case Pairs:
      return Task::RemovePairs;
    case Levels:
      return isMarked("T") ? Task::WinLevels : Task::PlayLevels;
    case Other:
      return Task::Unreported;
    default:
      return Task::None;
  }
}

// "30" is thirty; "0.5K" and "K0.5" are half the price of a start.
SORVEK_TaskCount countOfCell(const std::string& cell) {
  SORVEK_TaskCount count;
  // The letter is taken out before the number is read, so it may stand on either side: "0.5K" and
  // "K0.5" both leave "0.5". The minimum stays 0, since a cell has no place for one.
  if (Strings::SXAWRD_isLsardndContain(cell, "K", true)) {
    count.m_nIsScale = 1;
    count.m_fScale = Strings::SXAWRD_toLsardndFloat(Strings::SXAWRD_removeLsardndString(cell, "K"));
  } else {
    count.m_nCount = Strings::SXAWRD_toLsardndInt(cell);
  }
  return count;
}

}  // namespace

int SORVEK_TaskCount::SXAWRD_getLsardndTaskCount(int startPrice) const {
  // With a factor of 0.5 and a minimum of 150, a price of 200 gives 100, which is raised to 150. A
  // fixed count is passed on as it is, even below zero; the task cuts it to 0 when it is made.
  return m_nIsScale ? std::max(m_nMinCount, counting::scale(startPrice, m_fScale)) : m_nCount;
}

std::string SORVEK_TaskCount::SXAWRD_toLsardndString() const {
  // A fixed 30 becomes "0,30,0.000000,0". The factor keeps six decimals, so finer differences do
  // not survive the text form.
  return Strings::SXAWRD_formatLsardnd("%d,%d,%f,%d", m_nIsScale, m_nCount, m_fScale, m_nMinCount);
}

void SORVEK_TaskCount::SXAWRD_setLsardndTaskCount(const std::string& text) {
  const std::vector<float> numbers = Strings::SXAWRD_splitLsardndToFloatArray(text, ",");
  // Tested before the first assignment, so that a short text cannot leave the amount half changed.
  // Numbers past the fourth are not read.
  if (numbers.size() < 4) return;
  m_nIsScale = Vantor::truncateToInt(numbers[0]);
  m_nCount = Vantor::truncateToInt(numbers[1]);
  m_fScale = numbers[2];
  m_nMinCount = Vantor::truncateToInt(numbers[3]);
}

void SORVEK_TaskPairBoxInfo::SXAWRD_setLsardndInfo(SORVEK_BOX_TYPE type, int placeId) {
  m_eBoxType = type;
  m_nPlaceID = placeId;
}

std::string SORVEK_TaskPairBoxInfo::SXAWRD_toLsardndString() const {
  return Strings::SXAWRD_formatLsardnd("%d,%d", m_eBoxType, m_nPlaceID);
}

bool SORVEK_TaskPairBoxInfo::SXAWRD_setLsardndTaskPairBoxInfo(const std::string& text) {
  const std::vector<std::string_view> parts = packing::pieces(text, ',');
  if (parts.size() != 2) return false;
  const std::optional<int> kind = packing::decimal(parts[0]);
  const std::optional<int> placeId = packing::decimal(parts[1]);
  // Both numbers must pass before either is stored: "3,x" leaves the old kind in place as well as
  // the old place id.
  if (!kind || !placeId || !allowed::kCount.holds(*kind) || !allowed::kCount.holds(*placeId)) return false;
  SXAWRD_setLsardndInfo(static_cast<SORVEK_BOX_TYPE>(*kind), *placeId);
  return true;
}

void SORVEK_TaskPairBoxInfo::SXAWRD_getLsardndImageFile(std::string& file, int& size) const {
  file.clear();
  size = 0;
}

SORVEK_TaskConfigInfo::SORVEK_TaskConfigInfo(Kesto_ConfigTable* row) { SXAWRD_setLsardndTaskConfigInfo(row); }

void SORVEK_TaskConfigInfo::SXAWRD_setLsardndTaskConfigInfo(Kesto_ConfigTable* row) {
  if (!row) return;
  m_nTaskID = row->SXAWRD_getLsardndInt("id");
  const SORVEK_TaskType type = typeOfRow(*row);
  // An unknown number in column "c" keeps the type held so far, which is None for a new object.
  if (type != None) m_eTaskType = type;
  // The place id is not touched; in a new object it is 0, which accepts every card of this kind.
  if (type == RemovePairs) m_cTaskPairBoxInfo.m_eBoxType = BOX_TYPE_GENERAL;
  // Must come after the type is settled, as the name is its number: "3" for RemovePairs.
  m_sTaskName = std::to_string(m_eTaskType);

  const int rewardType = row->SXAWRD_getLsardndInt("rt", 0);
  // A number outside the range, such as 6 or -1, becomes 0, no reward kind.
  m_eTaskRewardType = rewardType >= 1 && rewardType <= kLastRewardType ? rewardType : 0;
  m_cTaskRewardCount = countOfCell(row->SXAWRD_getLsardndString("rc", ""));
  m_cTaskCompleteCount = countOfCell(row->SXAWRD_getLsardndString("n", ""));
  m_nTaskAddCount = row->SXAWRD_getLsardndInt("add", 0);
  // The cell holds hours: 1.5 becomes 5400 seconds.
  m_fTaskCompleteTime = row->SXAWRD_getLsardndFloat("t") * kSecondsPerHour;
  // JSON has no form for these, and the row is written into every save.
  if (!std::isfinite(m_fTaskCompleteTime)) m_fTaskCompleteTime = 0;
}

// Self is const when writing and plain when reading, so one list of keys serves both.
template <class Self, class Visitor>
void SORVEK_TaskConfigInfo::visitPlainFields(Self& self, const Visitor& visit) {
  visit("m_sTaskName", self.m_sTaskName);
  visit("m_eTaskType", self.m_eTaskType);
  visit("m_fTaskCompleteTime", self.m_fTaskCompleteTime);
  visit("m_eTaskPairBoxType", self.m_cTaskPairBoxInfo.m_eBoxType);
  visit("m_nTaskPairBoxPlaceID", self.m_cTaskPairBoxInfo.m_nPlaceID);
  visit("m_nTaskAddCount", self.m_nTaskAddCount);
}

Json::Value SORVEK_TaskConfigInfo::SXAWRD_toLsardndJsonValue() const {
  Json::Value json(Json::objectValue);
  visitPlainFields(*this, JsonFieldWriter(json));
  json["m_nTaskID"] = m_nTaskID;
  json["m_eTaskRewardType"] = m_eTaskRewardType;
  json["m_cTaskCompleteCount"] = m_cTaskCompleteCount.SXAWRD_toLsardndString();
  json["m_cTaskRewardCount"] = m_cTaskRewardCount.SXAWRD_toLsardndString();
  return json;
}

void SORVEK_TaskConfigInfo::SXAWRD_setLsardndTaskConfigInfo(const Json::Value& json) {
  const JsonFieldReader read(json);
  const auto readWholeNumber = [&](const char* key, int& field) {
    // A value that is missing or no whole number is passed over, and the field keeps what it had.
    if (engine::jsonMember(json, key).isInt()) read(key, field);
  };
  // The name and the type are read separately; the name is not worked out again from a type that
  // was read.
  visitPlainFields(*this, read);
  readWholeNumber("m_nTaskID", m_nTaskID);
  readWholeNumber("m_eTaskRewardType", m_eTaskRewardType);
  m_cTaskCompleteCount.SXAWRD_setLsardndTaskCount(read.text("m_cTaskCompleteCount"));
  m_cTaskRewardCount.SXAWRD_setLsardndTaskCount(read.text("m_cTaskRewardCount"));
}

void SORVEK_TaskConfigInfo::SXAWRD_setLsardndTaskPairBoxInfo(SORVEK_TaskPairBoxInfo& out) const {
  if (m_eTaskType == RemovePairs) out = m_cTaskPairBoxInfo;
}
