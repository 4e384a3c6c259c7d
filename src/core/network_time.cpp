// Kesto_TimeTools: measuring the network time from a web server's Date header.

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/string_tools.h"
#include "core/text_reader.h"
#include "core/time_tools.h"
#include "core/truncate.h"
#include "engine/net/http_client.h"

namespace Vantor {
namespace {

using Strings = Kesto_StringTools;

constexpr int kTimeoutSeconds = 4;
constexpr int kHttpOk = 200;

// The value of the last Date line.
std::string dateHeader(const std::string& headers) {
  constexpr std::string_view kName = "Date:";
  std::string value;
  for (const std::string& line : splitLines(headers)) {
    if (line.compare(0, kName.size(), kName) == 0) value = line.substr(kName.size());
  }
  return value;
}

std::optional<int> monthNamed(std::string_view name) {
  static constexpr std::array<std::string_view, 12> kNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto found = std::find(kNames.begin(), kNames.end(), name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<int>(found - kNames.begin()) + 1;
}

std::optional<int> numberWithin(const std::string& token, int least, int most) {
  if (token.empty() || token.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int number = Strings::SXAWRD_toLsardndInt(token);
  if (number < least || number > most) return std::nullopt;
  return number;
}

// The timestamp of a date such as "Sun, 20 Dec 2026 23:22:13 GMT".
std::optional<int64_t> parseDate(std::string text) {
  if (const size_t comma = text.find(','); comma != std::string::npos) text.erase(0, comma + 1);
  const Strings::Tokens date = Strings::SXAWRD_splitLsardnd(Strings::SXAWRD_trimLsardnd(text), " ");
  if (date.size() < 4) return std::nullopt;
  const Strings::Tokens time = Strings::SXAWRD_splitLsardnd(date[3], ":");
  if (time.size() < 3) return std::nullopt;

  const auto day = numberWithin(date[0], 1, 31);
  const auto month = monthNamed(date[1]);
  const auto year = numberWithin(date[2], 1900, 9999);
  const auto hour = numberWithin(time[0], 0, 23);
  const auto minute = numberWithin(time[1], 0, 59);
  const auto second = numberWithin(time[2], 0, 60);  // a leap second is a valid one
  if (!day || !month || !year || !hour || !minute || !second) return std::nullopt;

  const Kesto_MyTime stated(*year, *month, *day, *hour, *minute, *second);
  const Kesto_MyTime nextMonth(*year, *month + 1, 1);
  if (stated.SXAWRD_getLsardndDayToOrigin() >= nextMonth.SXAWRD_getLsardndDayToOrigin()) return std::nullopt;
  const int64_t stamp = stated.SXAWRD_toLsardndTimestamp();
  if (stamp < Kesto_TimeTools::g_nEarliestNetTime) return std::nullopt;
  return stamp;
}

std::optional<int64_t> serverTime(const engine::HttpResponse& response) {
  return response.status == kHttpOk ? parseDate(dateHeader(response.headers)) : std::nullopt;
}

}  // namespace

void Kesto_TimeTools::SXAWRD_asynLsardndNetTime(NetTimeCallback done) {
  SXAWRD_sendLsardndAsynNetTime(g_sNetTimeUrl, std::move(done));
}

void Kesto_TimeTools::SXAWRD_sendLsardndAsynNetTime(const std::string& url, NetTimeCallback done) {
  engine::HttpRequest request;
  request.url = url;
  request.tag = done ? "1" : "0";
  request.userNumber = ++g_nGetNetCallbackID;
  request.onResponse = SXAWRD_getLsardndNetTimeCallback;
  m_mapGetNetCallbacks.emplace(g_nGetNetCallbackID, std::move(done));

  engine::HttpClient& client = engine::httpClient();
  client.setConnectTimeout(kTimeoutSeconds);
  client.setReadTimeout(kTimeoutSeconds);
  client.send(std::move(request));
}

void Kesto_TimeTools::SXAWRD_getLsardndNetTimeCallback(engine::HttpClient*, engine::HttpResponse* response) {
  if (!response || !response->request) return;
  auto waiting = m_mapGetNetCallbacks.extract(truncateToInt(response->request->userNumber));
  const NetTimeCallback done = waiting ? std::move(waiting.mapped()) : nullptr;

  const std::optional<int64_t> time = serverTime(*response);
  if (!time && response->request->url != g_sNetTimeFallbackUrl) {
    SXAWRD_sendLsardndAsynNetTime(g_sNetTimeFallbackUrl, done);
    return;
  }
  if (time) g_nTimeDiffent = *time - SXAWRD_getLsardndLocalTimestamp();
  if (done) done(time.has_value(), g_nTimeDiffent);
}

}  // namespace Vantor
