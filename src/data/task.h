#pragma once

#include <json/value.h>

#include <cstdint>

#include "data/task_config.h"

// One of today's tasks with its progress. Owned by the task manager.
class SORVEK_TaskInfo {
 public:
  enum SORVEK_TaskStaus : int {
    Running = 0,
    RewardReady = 1,
    Finished = 2,  // the last reward has been taken
  };

  SORVEK_TaskInfo(std::int64_t startTime, const SORVEK_TaskConfigInfo& row);

  // Counts progress, from 0 up to the need; reaching it makes the reward ready.
  void SXAWRD_addLsardndNowCompleteCount(int count);
  // Starts the next repeat, which needs a little more. False when all ten are used up.
  bool SXAWRD_addLsardndTaskCount();

  Json::Value SXAWRD_toLsardndJsonValue() const;
  // Restores the progress over what the task holds: a value that is missing or refused leaves the field as
  // it was. The row is not read back: it stays the one from "task.txt". Answers how many stored values it
  // refused; members that this build does not know are kept and written back.
  int SXAWRD_setLsardndTaskInfo(const Json::Value& json);

  const SORVEK_TaskConfigInfo& SXAWRD_getLsardndTaskConfigInfo() const { return m_cTaskConfigInfo; }
  const SORVEK_TaskPairBoxInfo& SXAWRD_getLsardndTaskCollectPokerInfo() const {
    return m_cTaskCollectPokerInfo;
  }
  int SXAWRD_getLsardndNowCompleteCount() const { return m_nNowCompleteCount; }
  int SXAWRD_getLsardndTaskNeedCompleteCount() const { return m_nTaskNeedCompleteCount; }
  int SXAWRD_getLsardndTaskRewardCount() const { return m_nTaskRewardCount; }
  SORVEK_TaskStaus SXAWRD_getLsardndTaskStaus() const { return m_eTaskStaus; }
  void SXAWRD_setLsardndTaskStaus(SORVEK_TaskStaus status) { m_eTaskStaus = status; }
  std::int64_t SXAWRD_getLsardndTaskStartTime() const { return m_nTaskStartTime; }
  float SXAWRD_getLsardndNowPlayTime() const { return m_fNowPlayTime; }
  void SXAWRD_setLsardndNowPlayTime(float seconds) { m_fNowPlayTime = seconds; }
  void SXAWRD_addLsardndNowPlayTime(float seconds);

 private:
  template <class Self, class Visitor>
  static void visitPlainFields(Self& self, const Visitor& visit);

  SORVEK_TaskConfigInfo m_cTaskConfigInfo;
  SORVEK_TaskPairBoxInfo m_cTaskCollectPokerInfo;
  float m_fNowPlayTime = 0;  // stored, but no rule uses it
  int m_nNowCompleteCount = 0;
  int m_nTaskNeedCompleteCount = 0;
  int m_nTaskRewardCount = 0;
  SORVEK_TaskStaus m_eTaskStaus = Running;
  std::int64_t m_nTaskStartTime = 0;
  int m_nNowIndex = 0;                           // repeats started
  Json::Value laterMembers_{Json::objectValue};  // stored by a later build
};
