#include "core/date_time.h"

#include "core/string_tools.h"

namespace Vantor {
namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
constexpr int kDaysPer400Years = 146097;

bool isLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int64_t firstDayOf(int64_t year, int64_t month) {
  static constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int64_t carriedYears = floorDivide(month - 1, kMonthsPerYear);
  year += carriedYears;
  month -= carriedYears * kMonthsPerYear;

  const int64_t past = year - 1;
  const int64_t leapDays = floorDivide(past, 4) - floorDivide(past, 100) + floorDivide(past, 400);
  return past * 365 + leapDays + kDaysBeforeMonth[month - 1] + (month > 2 && isLeapYear(year));
}

}  // namespace

Kesto_MyTime::Kesto_MyTime(int64_t timestamp) { SXAWRD_setLsardndTime(timestamp); }

Kesto_MyTime::Kesto_MyTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : year(year),
      month(month),
      day(day),
      hour(hour),
      minute(minute),
      second(second),
      millisecond(millisecond) {
  SXAWRD_toLsardndUpWeek();
}

void Kesto_MyTime::SXAWRD_setLsardndTime(int64_t timestamp) {
  const int64_t dayNumber = floorDivide(timestamp, kMillisecondsPerDay) + SXAWRD_getLsardndDayWith1970();
  // The mean length of a year gives the right year or the one before it.
  year = static_cast<int>(floorDivide(dayNumber * 400, kDaysPer400Years)) + 1;
  if (firstDayOf(year + 1, 1) <= dayNumber) ++year;
  month = kMonthsPerYear;
  while (firstDayOf(year, month) > dayNumber) --month;
  day = static_cast<int>(dayNumber - firstDayOf(year, month)) + 1;

  const int64_t ofDay = (timestamp % kMillisecondsPerDay + kMillisecondsPerDay) % kMillisecondsPerDay;
  hour = static_cast<int>(ofDay / kMillisecondsPerHour);
  minute = static_cast<int>(ofDay % kMillisecondsPerHour / kMillisecondsPerMinute);
  second = static_cast<int>(ofDay % kMillisecondsPerMinute / kMillisecondsPerSecond);
  millisecond = static_cast<int>(ofDay % kMillisecondsPerSecond);
  SXAWRD_toLsardndUpWeek();
}

void Kesto_MyTime::SXAWRD_setLsardndTime(const std::string& text) {
  using Strings = Kesto_StringTools;
  for (const std::string& token : Strings::SXAWRD_splitLsardnd(text, " ")) {
    if (Strings::SXAWRD_isLsardndContain(token, "-")) {
      const std::vector<int> date = Strings::SXAWRD_splitLsardndToIntArray(token, "-");
      if (date.size() < 3) return;
      year = date[0];
      month = date[1];
      day = date[2];
    } else if (Strings::SXAWRD_isLsardndContain(token, ":")) {
      const std::vector<int> time = Strings::SXAWRD_splitLsardndToIntArray(token, ":");
      if (time.size() < 4) return;
      hour = time[0];
      minute = time[1];
      second = time[2];
      millisecond = time[3];
    }
  }
  SXAWRD_toLsardndUpWeek();
}

Kesto_MyTime& Kesto_MyTime::SXAWRD_toLsardndUpWeek() {
  // 1900 began on a Monday.
  weekday =
      static_cast<int>((SXAWRD_getLsardndDayToOrigin() - SXAWRD_getLsardndDayWith1900()) % kDaysPerWeek) + 1;
  return *this;
}

int64_t Kesto_MyTime::SXAWRD_toLsardndTimestamp() const {
  // Unsigned, so that an absurd year wraps around instead of overflowing.
  const auto days = static_cast<uint64_t>(SXAWRD_getLsardndDayToOrigin() - SXAWRD_getLsardndDayWith1970());
  const int64_t ofDay = hour * kMillisecondsPerHour + minute * kMillisecondsPerMinute +
                        second * kMillisecondsPerSecond + millisecond;
  return static_cast<int64_t>(days * kMillisecondsPerDay + ofDay);
}

std::string Kesto_MyTime::SXAWRD_toLsardndString() const {
  return Kesto_StringTools::SXAWRD_formatLsardnd("%d-%d-%d %d:%d:%d:%d", year, month, day, hour, minute,
                                                 second, millisecond);
}

int64_t Kesto_MyTime::SXAWRD_getLsardndDayToOrigin() const { return firstDayOf(year, month) + day - 1; }

}  // namespace Vantor
