#include "core/time_tools.h"

#include <algorithm>
#include <cstdlib>

#include "engine/host/clock.h"

namespace Vantor {
namespace {

using Tools = Kesto_TimeTools;

enum Month { January = 1, February, March, April, November = 11, December };
constexpr int kThursday = 4;
constexpr int kFirstEasterYear = 1900;

}  // namespace

int64_t Tools::SXAWRD_getLsardndLocalTimestamp() { return engine::nowMillis(); }

Kesto_MyTime Tools::SXAWRD_getLsardndLocalTimes() {
  Kesto_MyTime time(SXAWRD_getLsardndLocalTimestamp());
  time.weekday = 0;
  return time;
}

int64_t Tools::SXAWRD_getLsardndNowTimestamp() { return SXAWRD_getLsardndLocalTimestamp() + g_nTimeDiffent; }

Kesto_MyTime Tools::SXAWRD_getLsardndNowTime() { return Kesto_MyTime(SXAWRD_getLsardndNowTimestamp()); }

Kesto_MyTime Tools::SXAWRD_getLsardndTimeWithTimestamp(int64_t timestamp) { return Kesto_MyTime(timestamp); }

// O'Beirne's rule for the two centuries from 1900.
Kesto_MyTime Tools::SXAWRD_getLsardndEasterDay(int year) {
  Kesto_MyTime easter;
  if (year < kFirstEasterYear) return easter;
  const int years = year - kFirstEasterYear;
  const int lunarYear = years % 19;
  const int epact = (11 * lunarYear + 4 - (7 * lunarYear + 1) / 19) % 29;
  const int dayOfApril = static_cast<int>(25 - epact - (int64_t{years} + years / 4 + 31 - epact) % 7);
  easter.year = year;
  easter.month = dayOfApril > 0 ? April : March;
  easter.day = dayOfApril > 0 ? dayOfApril : 31 + dayOfApril;
  return easter;
}

// The fourth Thursday of November, so the first from the 22nd on.
Kesto_MyTime Tools::SXAWRD_getLsardndThanksgivingDay(int year) {
  const Kesto_MyTime earliest(year, November, 22);
  return {year, November, earliest.day + (kThursday - earliest.weekday + 7) % 7};
}

bool Tools::SXAWRD_getLsardndIsRangleDay(int64_t time, int64_t day, int a, int b) {
  const int64_t first = b < 0 ? -std::abs(int64_t{a}) : std::min(a, b);
  const int64_t last = b < 0 ? std::abs(int64_t{a}) : std::max(a, b);
  return day + first * kMillisecondsPerDay <= time && time <= day + last * kMillisecondsPerDay;
}

bool Tools::SXAWRD_getLsardndIsRangleDay(const Kesto_MyTime& time, const Kesto_MyTime& day, int a, int b) {
  return SXAWRD_getLsardndIsRangleDay(time.SXAWRD_toLsardndTimestamp(), day.SXAWRD_toLsardndTimestamp(), a,
                                      b);
}

bool Tools::SXAWRD_getLsardndIsEasterDay(const Kesto_MyTime& time, int a, int b) {
  return time.year >= kFirstEasterYear &&
         SXAWRD_getLsardndIsRangleDay(time, SXAWRD_getLsardndEasterDay(time.year), a, b);
}

bool Tools::SXAWRD_getLsardndIsEasterDay(int64_t time, int a, int b) {
  return SXAWRD_getLsardndIsEasterDay(Kesto_MyTime(time), a, b);
}

bool Tools::SXAWRD_getLsardndIsThanksgivingDay(const Kesto_MyTime& time, int a, int b) {
  return SXAWRD_getLsardndIsRangleDay(time, SXAWRD_getLsardndThanksgivingDay(time.year), a, b);
}

bool Tools::SXAWRD_getLsardndIsThanksgivingDay(int64_t time, int a, int b) {
  return SXAWRD_getLsardndIsThanksgivingDay(Kesto_MyTime(time), a, b);
}

bool Tools::SXAWRD_getLsardndIsValentineDay(const Kesto_MyTime& time, int a, int b) {
  return SXAWRD_getLsardndIsRangleDay(time, {time.year, February, 14}, a, b);
}

bool Tools::SXAWRD_getLsardndIsValentineDay(int64_t time, int a, int b) {
  return SXAWRD_getLsardndIsValentineDay(Kesto_MyTime(time), a, b);
}

bool Tools::SXAWRD_getLsardndIsHalloweenDay(const Kesto_MyTime& time, int a, int b) {
  return SXAWRD_getLsardndIsRangleDay(time, {time.year, November, 1}, a, b);
}

bool Tools::SXAWRD_getLsardndIsHalloweenDay(int64_t time, int a, int b) {
  return SXAWRD_getLsardndIsHalloweenDay(Kesto_MyTime(time), a, b);
}

bool Tools::SXAWRD_getLsardndIsChristmasDay(const Kesto_MyTime& time, int a, int b) {
  return SXAWRD_getLsardndIsRangleDay(time, {time.year, December, 25}, a, b);
}

bool Tools::SXAWRD_getLsardndIsChristmasDay(int64_t time, int a, int b) {
  return SXAWRD_getLsardndIsChristmasDay(Kesto_MyTime(time), a, b);
}

bool Tools::SXAWRD_getLsardndIsNewYearDay(const Kesto_MyTime& time, int a, int b) {
  return SXAWRD_getLsardndIsRangleDay(time, {time.year, January, 1}, a, b);
}

bool Tools::SXAWRD_getLsardndIsNewYearDay(int64_t time, int a, int b) {
  return SXAWRD_getLsardndIsNewYearDay(Kesto_MyTime(time), a, b);
}

}  // namespace Vantor
