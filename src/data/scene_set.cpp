/*
 * Decides whether a theme is open, by level or by a yearly window of days in which the year plays
 * no part.
 */
#include "data/scene_set.h"

#include <utility>

#include "services/hub.h"

bool SORVEK_SceneSetInfo::SXAWRD_getLsardndIsUnlockWithTime(const Vantor::Kesto_MyTime& now) const {
  if (!m_bIsHaveUnlockTime || !Vantor::Kesto_GameAbout::getInstance()->SXAWRD_getLsardndIsAsynNetTime()) {
    return false;
  }
  const std::pair today{now.month, now.day};
  const std::pair first{m_cUnlockBegin.month, m_cUnlockBegin.day};
  const std::pair last{m_cUnlockEnd.month, m_cUnlockEnd.day};
  if (first == last) return false;
  // From 20 December to 5 January, last < first holds: 31 December passes the first test, 2
  // January the second.
  const bool spansNewYear = last < first;
  return spansNewYear ? first <= today || today <= last : first <= today && today <= last;
}

bool SORVEK_SceneSetInfo::SXAWRD_getLsardndIsUnlock(int level, const Vantor::Kesto_MyTime& now) const {
  return SXAWRD_getLsardndIsUnlockWithLevel(level) || SXAWRD_getLsardndIsUnlockWithTime(now);
}
