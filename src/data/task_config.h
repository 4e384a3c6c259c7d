#pragma once

#include <json/forwards.h>

#include <string>

#include "board/kinds.h"

namespace Vantor {
class Kesto_ConfigTable;
}

// An amount that is either fixed, or a multiple of the price of starting a level.
struct SORVEK_TaskCount {
  int SXAWRD_getLsardndTaskCount(int startPrice) const;
  // The text form is "flag,count,factor,minimum"; a text with fewer numbers is ignored.
  std::string SXAWRD_toLsardndString() const;
  void SXAWRD_setLsardndTaskCount(const std::string& text);

  int m_nIsScale = 0;
  int m_nCount = 0;
  float m_fScale = 0;
  int m_nMinCount = 0;  // of a scaled amount
};

// The tiles that a pair task counts: those of one kind and, unless the place id is 0, of one card.
struct SORVEK_TaskPairBoxInfo {
  void SXAWRD_setLsardndInfo(SORVEK_BOX_TYPE type, int placeId);
  // The text form is "kind,place id", two whole numbers from 0. A text of another form changes nothing and
  // answers false.
  std::string SXAWRD_toLsardndString() const;
  bool SXAWRD_setLsardndTaskPairBoxInfo(const std::string& text);
  // The picture that the task page shows for these tiles. None has one: the name is empty, the size 0.
  void SXAWRD_getLsardndImageFile(std::string& file, int& size) const;

  SORVEK_BOX_TYPE m_eBoxType = BOX_TYPE_NONE;
  int m_nPlaceID = 0;
};

// What a daily task asks and gives: one row of "task.txt".
class SORVEK_TaskConfigInfo {
 public:
  enum SORVEK_TaskType : int {
    None = 0,
    CollectCoins = 1,
    UseCoins = 2,
    RemovePairs = 3,
    WinLevels = 5,
    PlayLevels = 6,
    Unreported = 7,  // nothing in the game makes it progress
  };

  SORVEK_TaskConfigInfo() = default;
  explicit SORVEK_TaskConfigInfo(Vantor::Kesto_ConfigTable* row);

  // A null row changes nothing.
  void SXAWRD_setLsardndTaskConfigInfo(Vantor::Kesto_ConfigTable* row);
  void SXAWRD_setLsardndTaskConfigInfo(const Json::Value& json);
  Json::Value SXAWRD_toLsardndJsonValue() const;

  int SXAWRD_getLsardndTaskID() const { return m_nTaskID; }
  // The task's type as text, which names its row in the description files.
  std::string SXAWRD_getLsardndTaskName() const { return m_sTaskName; }
  SORVEK_TaskType SXAWRD_getLsardndTaskType() const { return m_eTaskType; }
  float SXAWRD_getLsardndTaskCompleteTime() const { return m_fTaskCompleteTime; }
  SORVEK_TaskCount SXAWRD_getLsardndTaskNeedCompleteCount() const { return m_cTaskCompleteCount; }
  // How much more each repeat needs.
  int SXAWRD_getLsardndTaskAddCount() const { return m_nTaskAddCount; }
  // A gift kind of the task page, 1 to 5; 0 for none.
  int SXAWRD_getLsardndTaskRewardType() const { return m_eTaskRewardType; }
  SORVEK_TaskCount SXAWRD_getLsardndTaskRewardCount() const { return m_cTaskRewardCount; }

  int SXAWRD_getLsardndTaskCollectBoxType() const { return m_cTaskPairBoxInfo.m_eBoxType; }
  int SXAWRD_getLsardndTaskCollectBoxPlaceID() const { return m_cTaskPairBoxInfo.m_nPlaceID; }
  // Fills `out` for a pair task; leaves it alone for any other.
  void SXAWRD_setLsardndTaskPairBoxInfo(SORVEK_TaskPairBoxInfo& out) const;

 private:
  template <class Self, class Visitor>
  static void visitPlainFields(Self& self, const Visitor& visit);

  int m_nTaskID = 0;
  std::string m_sTaskName;
  SORVEK_TaskType m_eTaskType = None;
  float m_fTaskCompleteTime = 0;  // seconds; no rule uses it
  SORVEK_TaskCount m_cTaskCompleteCount;
  SORVEK_TaskPairBoxInfo m_cTaskPairBoxInfo;
  int m_eTaskRewardType = 0;
  SORVEK_TaskCount m_cTaskRewardCount;
  int m_nTaskAddCount = 0;
};
