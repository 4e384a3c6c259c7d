/*
 * Checks the conversion between timestamps and calendar fields against the C library, then the
 * text parser and the festival dates. Timestamps count milliseconds from 1970 in UTC, and weekdays
 * run from 1 for Monday to 7 for Sunday. The festival tests build their expected moments with the
 * same conversion, so a failure there counts for little until the first test passes.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "core/time_tools.h"

namespace {

using namespace Vantor;
using Time = Kesto_TimeTools;

TEST(Calendar, AgreesWithTheCLibraryOnEveryDayFrom1900To2100) {
  const int64_t end = Kesto_MyTime(2101, 1, 1).SXAWRD_toLsardndTimestamp() / 1000;
  // A step just short of a day meets every date, each at another time.
  for (time_t seconds = -2208988800; seconds < end; seconds += 86400 - 7) {
    std::tm c{};
    gmtime_r(&seconds, &c);
    // Before 1970 the conversion has to round down: second -1 becomes -1 * 1000 + 999 = -1 ms,
    // which is still 23:59:59.999 of the day before.
    const int64_t timestamp = seconds * 1000 + 999;
    const Kesto_MyTime time(timestamp);
    ASSERT_EQ(std::tuple(time.year, time.month, time.day, time.hour, time.minute, time.second,
                         time.millisecond, time.weekday),
              std::tuple(c.tm_year + 1900, c.tm_mon + 1, c.tm_mday, c.tm_hour, c.tm_min, c.tm_sec, 999,
                         c.tm_wday ? c.tm_wday : 7));
    ASSERT_EQ(time.SXAWRD_toLsardndTimestamp(), timestamp);
  }
}

TEST(Calendar, FieldsOutOfRangeCarryOver) {
  const auto normalised = [](const Kesto_MyTime& time) {
    return Kesto_MyTime(time.SXAWRD_toLsardndTimestamp()).SXAWRD_toLsardndString();
  };
  // Month 0 is the December before, so day 32 of it is 1 January and hour 24 moves on to the 2nd.
  // Month 99 is 8 years and 3 months, March 2032, whose day 0 is the leap day before it.
  EXPECT_EQ(normalised({2024, 13, 1}), "2025-1-1 0:0:0:0");
  EXPECT_EQ(normalised({2024, 0, 32, 24}), "2024-1-2 0:0:0:0");
  EXPECT_EQ(normalised({2024, 99, 0}), "2032-2-29 0:0:0:0");
}

TEST(Calendar, ParsingStopsAtAnIncompletePart) {
  const struct {
    const char* text;
    const char* result;
    int weekday;
  } cases[] = {
      {"2020-5-17 10:20:30:400", "2020-5-17 10:20:30:400", 7},
      {"2020-5 10:20:30:400", "1970-1-1 0:0:0:0", 4},
      {"2020-5-17 10:20:30", "2020-5-17 0:0:0:0", 4},
      {"at 1:2:3:4", "1970-1-1 1:2:3:4", 4},
  };
  for (const auto& c : cases) {
    // Starts at Thursday, 1 January 1970, so a field that the parser leaves alone shows as
    // 1970-1-1, 0:0:0:0 or weekday 4.
    Kesto_MyTime time(0);
    time.SXAWRD_setLsardndTime(c.text);
    EXPECT_EQ(time.SXAWRD_toLsardndString(), c.result);
    EXPECT_EQ(time.weekday, c.weekday) << c.text;
  }
}

TEST(Festivals, MovableDates) {
  const struct {
    int year, easterMonth, easterDay, thanksgivingDay;
  } cases[] = {{1943, 4, 25, 25}, {2008, 3, 23, 27}, {2018, 4, 1, 22},
               {2024, 3, 31, 28}, {2025, 4, 20, 27}, {2026, 4, 5, 26}};
  for (const auto& c : cases) {
    const Kesto_MyTime easter = Time::SXAWRD_getLsardndEasterDay(c.year);
    EXPECT_EQ(std::pair(easter.month, easter.day), std::pair(c.easterMonth, c.easterDay)) << c.year;
    EXPECT_EQ(Time::SXAWRD_getLsardndThanksgivingDay(c.year).day, c.thanksgivingDay) << c.year;
  }
  // 2 April 1899 was Easter Sunday, so it is the year that is turned down here, not the distance
  // in days.
  EXPECT_FALSE(Time::SXAWRD_getLsardndIsEasterDay(Kesto_MyTime(1899, 4, 2), 1'000'000, -1));
}

// The two numbers are days before and after the feast. A negative first number counts by its size,
// and a negative second one repeats the first: Easter on 5 April with -2 and -5 runs from the 3rd
// to the 7th. Christmas and New Year show the cut at the turn of the year.
TEST(Festivals, WindowsIncludeTheirEndsAndStayInTheYear) {
  const struct {
    bool (*test)(int64_t, int, int);
    int a, b;
    Kesto_MyTime first, last;
  } cases[] = {
      {Time::SXAWRD_getLsardndIsChristmasDay, 7, -1, {2026, 12, 18}, {2026, 12, 31, 23, 59, 59, 999}},
      {Time::SXAWRD_getLsardndIsNewYearDay, 7, -1, {2026, 1, 1}, {2026, 1, 8}},
      {Time::SXAWRD_getLsardndIsHalloweenDay, 7, -1, {2026, 10, 25}, {2026, 11, 8}},
      {Time::SXAWRD_getLsardndIsValentineDay, 1, 0, {2026, 2, 14}, {2026, 2, 15}},
      {Time::SXAWRD_getLsardndIsEasterDay, -2, -5, {2026, 4, 3}, {2026, 4, 7}},
      {Time::SXAWRD_getLsardndIsThanksgivingDay, -1, 3, {2026, 11, 25}, {2026, 11, 29}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first.SXAWRD_toLsardndString());
    const int64_t first = c.first.SXAWRD_toLsardndTimestamp();
    const int64_t last = c.last.SXAWRD_toLsardndTimestamp();
    EXPECT_TRUE(c.test(first, c.a, c.b) && c.test(last, c.a, c.b));
    EXPECT_FALSE(c.test(first - 1, c.a, c.b) || c.test(last + 1, c.a, c.b));
  }
}

}  // namespace
