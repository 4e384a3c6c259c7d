/*
 * Keeps the day's task list, feeds progress into it, and saves and restores it. The rows must be
 * loaded first, since each task is made from the row at its own index. Reports of coins, pairs and
 * levels all run through one loop that filters by type, state and, for pairs, the tile. Restoring
 * settles the date first: a list from another day is started afresh, one from today is laid over
 * the present tasks.
 */
#include "data/task_manager.h"

#include "board/tile.h"
#include "core/config.h"
#include "core/time_tools.h"
#include "data/counting.h"
#include "data/json_fields.h"

using Vantor::Kesto_TimeTools;

namespace {

constexpr const char* kStartTimeKey = "m_nGeneralTaskLastUpdateTime";
constexpr const char* kTasksKey = "TasksInfo";
// A stored list with fewer entries than this is passed over and the present tasks stay.
constexpr Json::ArrayIndex kShortestRestoredList = 2;

}  // namespace

void SORVEK_TaskManager::SXAWRD_initLsardnd() {
  rows_.clear();
  Vantor::Kesto_Config store;
  // Without the file there are no rows, and the list starts empty.
  if (const Vantor::Kesto_ConfigFile* file = store.SXAWRD_getLsardndConfigFile("task.txt")) {
    for (const auto& [name, row] : file->SXAWRD_getLsardndAllTables()) rows_.emplace_back(row.get());
  }
  SXAWRD_reLsardndInit();
}

void SORVEK_TaskManager::SXAWRD_reLsardndInit() {
  // The list and its tasks share this one reading of the clock, so their dates agree.
  m_nGeneralTaskLastUpdateTime = Kesto_TimeTools::SXAWRD_getLsardndNowTimestamp();
  startTasks(rows_.size(), m_nGeneralTaskLastUpdateTime);
}

void SORVEK_TaskManager::startTasks(std::size_t count, std::int64_t now) {
  clearTaskInfos();
  // The index is not checked, so count must not exceed the number of rows.
  for (std::size_t i = 0; i < count; ++i) tasks_.emplace_back(now, rows_[i]);
}

void SORVEK_TaskManager::SXAWRD_collectLsardndCoin(int coins) {
  SXAWRD_addLsardndTaskInfo(TaskType::CollectCoins, coins, nullptr);
}

void SORVEK_TaskManager::SXAWRD_useLsardndCoin(int coins) {
  SXAWRD_addLsardndTaskInfo(TaskType::UseCoins, coins, nullptr);
}

void SORVEK_TaskManager::SXAWRD_pairLsardndBoxs(SORVEK_BaseBox* tile, int pairs) {
  SXAWRD_addLsardndTaskInfo(TaskType::RemovePairs, pairs, tile);
}

void SORVEK_TaskManager::SXAWRD_playLsardndLevel() {
  SXAWRD_addLsardndTaskInfo(TaskType::PlayLevels, 1, nullptr);
}

void SORVEK_TaskManager::SXAWRD_completeLsardndLevel() {
  // A caller that reports a win must not report the play as well, or the level counts twice.
  SXAWRD_playLsardndLevel();
  SXAWRD_addLsardndTaskInfo(TaskType::WinLevels, 1, nullptr);
}

void SORVEK_TaskManager::SXAWRD_addLsardndTaskInfo(TaskType type, int count, SORVEK_BaseBox* tile) {
  for (SORVEK_TaskInfo& task : tasks_) {
    if (task.SXAWRD_getLsardndTaskConfigInfo().SXAWRD_getLsardndTaskType() != type) continue;
    // Progress that comes in while a reward waits is dropped, not saved up for the next repeat.
    if (task.SXAWRD_getLsardndTaskStaus() != SORVEK_TaskInfo::Running) continue;
    if (type == TaskType::RemovePairs && !SXAWRD_changleLsardndIsRemoveCard(&task, tile)) continue;
    task.SXAWRD_addLsardndNowCompleteCount(count);
  }
}

bool SORVEK_TaskManager::SXAWRD_changleLsardndIsRemoveCard(SORVEK_TaskInfo* task,
                                                           SORVEK_BaseBox* tile) const {
  if (!tile) return false;
  const SORVEK_TaskConfigInfo& row = task->SXAWRD_getLsardndTaskConfigInfo();
  // The card comes from the row, not from the task's own copy, whose place id is always cleared
  // when the task is made.
  const int card = row.SXAWRD_getLsardndTaskCollectBoxPlaceID();
  return tile->SXAWRD_getLsardndBoxType() == row.SXAWRD_getLsardndTaskCollectBoxType() &&
         (card == 0 || card == tile->SXAWRD_getLsardndPlaceID());
}

SORVEK_TaskInfo* SORVEK_TaskManager::SXAWRD_getLsardndTaskInfo(unsigned index) {
  return index < tasks_.size() ? &tasks_[index] : nullptr;
}

bool SORVEK_TaskManager::SXAWRD_getLsardndIsHavaTaskReward() const {
  return std::any_of(tasks_.begin(), tasks_.end(), [](const SORVEK_TaskInfo& task) {
    return task.SXAWRD_getLsardndTaskStaus() == SORVEK_TaskInfo::RewardReady;
  });
}

Json::Value SORVEK_TaskManager::SXAWRD_getTaskLsardndJsonValue() const {
  Json::Value json = laterMembers_;
  json[kStartTimeKey] = m_nGeneralTaskLastUpdateTime;
  Json::Value& list = json[kTasksKey] = Json::Value(Json::arrayValue);
  for (const SORVEK_TaskInfo& task : tasks_) list.append(task.SXAWRD_toLsardndJsonValue());
  return json;
}

int SORVEK_TaskManager::SXAWRD_setTaskLsardndInfo(const Json::Value& json) {
  const std::int64_t now = Kesto_TimeTools::SXAWRD_getLsardndNowTimestamp();
  const JsonFieldReader read(json);
  int refused = json.isObject() ? 0 : 1;
  // If the date is missing or refused, the one already held stays and decides the day check below.
  read(kStartTimeKey, m_nGeneralTaskLastUpdateTime, allowed::kTime);
  // Asked for before the refusals and unknown members are collected, so that the list's key counts
  // as known.
  const Json::Value& stored = read.member(kTasksKey);
  refused += read.refusals();
  mergeMembers(laterMembers_, read.unknownMembers());
  // A list started at 23:59 UTC and loaded at 00:01 is already yesterday's: its progress is given
  // up, but the later members merged above are kept.
  if (!counting::isSameDay(m_nGeneralTaskLastUpdateTime, now)) {
    SXAWRD_reLsardndInit();
    return refused;
  }

  // A list that cannot be restored leaves the tasks as they are: made from the rows, or restored from
  // another copy of the record.
  if (!stored.isArray() || stored.size() < kShortestRestoredList) {
    // A missing or short list is no refusal; a value of another type, such as a text, counts as
    // one.
    return refused + (stored.isNull() || stored.isArray() ? 0 : 1);
  }
  // With 4 rows, 5 stored tasks restore 4, and 3 stored tasks shorten the list to 3. Tasks within
  // that length are not made again, so fields that the stored copy lacks keep their present
  // values.
  const std::size_t count = std::min<std::size_t>(stored.size(), rows_.size());
  while (tasks_.size() > count) tasks_.pop_back();
  while (tasks_.size() < count) tasks_.emplace_back(now, rows_[tasks_.size()]);
  for (Json::ArrayIndex i = 0; i < tasks_.size(); ++i)
    refused += tasks_[i].SXAWRD_setLsardndTaskInfo(stored[i]);
  return refused;
}

int SORVEK_TaskManager::refusalsIn(const Json::Value& json) const {
  SORVEK_TaskManager scratch;
  scratch.rows_ = rows_;
  // The date must be copied too: when the JSON has none, it decides whether the tasks are read at
  // all, and so how many refusals are counted.
  scratch.m_nGeneralTaskLastUpdateTime = m_nGeneralTaskLastUpdateTime;
  scratch.m_nOpenLevel = m_nOpenLevel;
  return scratch.SXAWRD_setTaskLsardndInfo(json);
}
