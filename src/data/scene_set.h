#pragma once

#include <string>

#include "core/date_time.h"

// A theme: one row of "scene_set.txt". It is unlocked from a level on, or during a yearly window.
struct SORVEK_SceneSetInfo {
  static constexpr int kDefaultId = 3;

  bool SXAWRD_getLsardndIsUnlockWithLevel(int level) const { return m_nUnlockLv <= level; }
  // Never true without network time, so that setting the device's date unlocks nothing.
  bool SXAWRD_getLsardndIsUnlockWithTime(const Vantor::Kesto_MyTime& now) const;
  bool SXAWRD_getLsardndIsUnlock(int level, const Vantor::Kesto_MyTime& now) const;

  int m_nID = 0;
  std::string m_sFileName;
  std::string m_sRes;  // the folder of its backgrounds, sheets and text styles
  std::string m_sName;
  int m_nUnlockLv = 0;
  // First and last day of the window; only month and day count.
  Vantor::Kesto_MyTime m_cUnlockBegin;
  Vantor::Kesto_MyTime m_cUnlockEnd;
  bool m_bIsHaveUnlockTime = false;
  int m_nSceneMusic = 0;  // sound ids of the hub's and the board's music
  int m_nGameMusic = 0;
};
