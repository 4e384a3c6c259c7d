#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "core/date_time.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

namespace Vantor {

// The device clock, the game clock (the device clock corrected by the network time) and calendar
// tests. Timestamps count milliseconds since 1970, and days turn over at midnight UTC.
class Kesto_TimeTools {
 public:
  // Told whether the measurement succeeded, and the difference now in force.
  using NetTimeCallback = std::function<void(bool succeeded, int64_t difference)>;

  Kesto_TimeTools() = delete;

  // The device clock; SXAWRD_getLsardndLocalTimes leaves the weekday unfilled.
  static int64_t SXAWRD_getLsardndLocalTimestamp();
  static Kesto_MyTime SXAWRD_getLsardndLocalTimes();
  // The game clock, which any thread may read.
  static int64_t SXAWRD_getLsardndNowTimestamp();
  static Kesto_MyTime SXAWRD_getLsardndNowTime();
  static Kesto_MyTime SXAWRD_getLsardndTimeWithTimestamp(int64_t timestamp);

  // Whether `time` lies from `a` to `b` days after `day`, both ends included. A negative `b` means
  // `a` days to either side.
  static bool SXAWRD_getLsardndIsRangleDay(int64_t time, int64_t day, int a, int b);
  static bool SXAWRD_getLsardndIsRangleDay(const Kesto_MyTime& time, const Kesto_MyTime& day, int a, int b);

  // The same window around 00:00 of the festival in the year of `time`.
  static bool SXAWRD_getLsardndIsEasterDay(const Kesto_MyTime& time, int a, int b);
  static bool SXAWRD_getLsardndIsEasterDay(int64_t time, int a, int b);
  static bool SXAWRD_getLsardndIsThanksgivingDay(const Kesto_MyTime& time, int a, int b);
  static bool SXAWRD_getLsardndIsThanksgivingDay(int64_t time, int a, int b);
  static bool SXAWRD_getLsardndIsValentineDay(const Kesto_MyTime& time, int a, int b);
  static bool SXAWRD_getLsardndIsValentineDay(int64_t time, int a, int b);
  static bool SXAWRD_getLsardndIsHalloweenDay(const Kesto_MyTime& time, int a, int b);
  static bool SXAWRD_getLsardndIsHalloweenDay(int64_t time, int a, int b);
  static bool SXAWRD_getLsardndIsChristmasDay(const Kesto_MyTime& time, int a, int b);
  static bool SXAWRD_getLsardndIsChristmasDay(int64_t time, int a, int b);
  static bool SXAWRD_getLsardndIsNewYearDay(const Kesto_MyTime& time, int a, int b);
  static bool SXAWRD_getLsardndIsNewYearDay(int64_t time, int a, int b);

  // Right from 1900 to 2099, and all zero before. The weekday is not filled.
  static Kesto_MyTime SXAWRD_getLsardndEasterDay(int year);
  static Kesto_MyTime SXAWRD_getLsardndThanksgivingDay(int year);

  // Measures the network time from the Date header of the first site, or else of the fallback.
  // `done` may be empty; otherwise it is called exactly once, on the main thread.
  static void SXAWRD_asynLsardndNetTime(NetTimeCallback done);
  static void SXAWRD_sendLsardndAsynNetTime(const std::string& url, NetTimeCallback done);
  static void SXAWRD_getLsardndNetTimeCallback(engine::HttpClient* client, engine::HttpResponse* response);

  // Settings: the two sites that are asked for the time.
  static inline std::string g_sNetTimeUrl = "https://www.debian.org/";
  static inline std::string g_sNetTimeFallbackUrl = "https://www.kernel.org/";
  // A server's date before this one is as unusable as a malformed one. No floor unless one is set.
  static inline int64_t g_nEarliestNetTime = std::numeric_limits<int64_t>::min();

  // The network clock minus the device clock in milliseconds; 0 until a measurement succeeds.
  static inline std::atomic<int64_t> g_nTimeDiffent{0};

 private:
  static inline int g_nGetNetCallbackID = 0;
  static inline std::map<int, NetTimeCallback> m_mapGetNetCallbacks;
};

}  // namespace Vantor
