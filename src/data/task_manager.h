#pragma once

#include <json/value.h>

#include <cstdint>
#include <deque>

#include "core/singleton.h"
#include "data/task.h"

class SORVEK_BaseBox;

// Today's tasks, one for each row of "task.txt". A new UTC day is noticed only when the save record is
// loaded. A singleton; see dailyTasks(). It never saves and sends no events.
class SORVEK_TaskManager : public Vantor::Kesto_Singleton<SORVEK_TaskManager> {
 public:
  using TaskType = SORVEK_TaskConfigInfo::SORVEK_TaskType;

  // Loads the rows and starts a fresh list.
  void SXAWRD_initLsardnd();
  // Starts a fresh list, dated now.
  void SXAWRD_reLsardndInit();
  void clearTaskInfos() { tasks_.clear(); }

  // Progress reports.
  void SXAWRD_collectLsardndCoin(int coins);
  void SXAWRD_useLsardndCoin(int coins);
  void SXAWRD_pairLsardndBoxs(SORVEK_BaseBox* tile, int pairs);
  void SXAWRD_playLsardndLevel();
  // A win counts as a play too.
  void SXAWRD_completeLsardndLevel();
  // Advances every running task of that type; a pair task only when it accepts the tile.
  void SXAWRD_addLsardndTaskInfo(TaskType type, int count, SORVEK_BaseBox* tile);
  bool SXAWRD_changleLsardndIsRemoveCard(SORVEK_TaskInfo* task, SORVEK_BaseBox* tile) const;

  // Null past the last task. Valid until the list is restarted or restored.
  SORVEK_TaskInfo* SXAWRD_getLsardndTaskInfo(unsigned index);
  bool SXAWRD_getLsardndIsHavaTaskReward() const;
  const int& SXAWRD_getLsardndOpenLevel() const { return m_nOpenLevel; }
  std::int64_t SXAWRD_getLsardndGeneralTaskLastUpdateTime() const { return m_nGeneralTaskLastUpdateTime; }
  void SXAWRD_setLsardndGeneralTaskLastUpdateTime(std::int64_t time) { m_nGeneralTaskLastUpdateTime = time; }

  // The list as the save record carries it. Stored tasks find their rows by position alone.
  Json::Value SXAWRD_getTaskLsardndJsonValue() const;
  // Restores the list over the tasks as they are, so that a second copy of the record, applied after a
  // first, changes what it holds and leaves the rest. Answers how many stored values it refused, a list of
  // another type or one that is no object included; members that this build does not know are kept and
  // written back.
  int SXAWRD_setTaskLsardndInfo(const Json::Value& json);
  // What restoring the list would refuse, the tasks themselves left as they are.
  int refusalsIn(const Json::Value& json) const;

 private:
  void startTasks(std::size_t count, std::int64_t now);

  std::deque<SORVEK_TaskInfo> tasks_;  // task i is made from row i
  std::deque<SORVEK_TaskConfigInfo> rows_;
  std::int64_t m_nGeneralTaskLastUpdateTime = 0;  // when the list was started
  int m_nOpenLevel = 12;
  Json::Value laterMembers_{Json::objectValue};  // stored by a later build
};

inline SORVEK_TaskManager& dailyTasks() { return *SORVEK_TaskManager::getInstance(); }
