#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

inline constexpr int64_t kMillisecondsPerSecond = 1000;
inline constexpr int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
inline constexpr int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
inline constexpr int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;

// Rounds down, so that a time before 1970 falls on the right day. The divisor is positive.
constexpr int64_t floorDivide(int64_t value, int64_t divisor) {
  return value / divisor - (value % divisor < 0);
}

// A date and time of the Gregorian calendar, always in UTC. A timestamp counts milliseconds since
// 1970. Fields are not checked: what lies beyond a field's range carries over in the arithmetic.
class Kesto_MyTime {
 public:
  Kesto_MyTime() = default;
  explicit Kesto_MyTime(int64_t timestamp);
  Kesto_MyTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
               int millisecond = 0);

  void SXAWRD_setLsardndTime(int64_t timestamp);
  // Reads what SXAWRD_toLsardndString writes. The date or the time may be absent, and then keeps its
  // value; one that is incomplete ends the reading.
  void SXAWRD_setLsardndTime(const std::string& text);
  // Brings the weekday up to date after the date fields were changed.
  Kesto_MyTime& SXAWRD_toLsardndUpWeek();

  int64_t SXAWRD_toLsardndTimestamp() const;
  // "2026-12-20 23:5:9:7"
  std::string SXAWRD_toLsardndString() const;

  // Day numbers count from 1 January of the year 1.
  int64_t SXAWRD_getLsardndDayToOrigin() const;
  int SXAWRD_getLsardndDayWith1970() const { return 719162; }
  int SXAWRD_getLsardndDayWith1900() const { return 693595; }

  int year = 0;
  int month = 0;  // 1 .. 12
  int day = 0;    // 1 .. 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday = 0;  // 1 Monday .. 7 Sunday; 0 when not filled
};

}  // namespace Vantor
