// Kesto_StringTools: numbers to text and back.

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <tuple>

#include "core/string_tools.h"

namespace Vantor {
namespace {

using Tools = Kesto_StringTools;

constexpr char kDecimalDigits[] = "0123456789";

// The base that the text's prefix announces, and the length of that prefix.
std::pair<int, size_t> announcedBase(const std::string& text) {
  if (text.size() < 2 || text[0] != '0') return {10, 0};
  if (text[1] == 'x' || text[1] == 'X') return {16, 2};
  return {8, 1};
}

std::string_view digitsOfBase(int base) {
  switch (base) {
    case 2:
      return "01";
    case 8:
      return "01234567";
    case 16:
      return "0123456789abcdefABCDEF";
    default:
      return "";
  }
}

size_t skipDigits(const std::string& text, size_t at) {
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// The decimal number that the text begins with after its white space: a sign, digits, a point and
// digits, an exponent. Empty when there is no digit, so that words such as "inf" or "nan" and hex
// forms read as nothing.
std::string leadingDecimal(const std::string& text) {
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  size_t end = start;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  const size_t wholeStart = end;
  end = skipDigits(text, end);
  bool hasDigit = end > wholeStart;
  if (end < text.size() && text[end] == '.') {
    const size_t fraction = skipDigits(text, end + 1);
    hasDigit = hasDigit || fraction > end + 1;
    end = fraction;
  }
  if (!hasDigit) return "";
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const size_t exponentEnd = skipDigits(text, exponent);
    if (exponentEnd > exponent) end = exponentEnd;
  }
  return text.substr(start, end - start);
}

template <typename Convert>
auto convertEach(const Tools::Tokens& tokens, Convert convert) {
  std::vector<decltype(convert(std::string()))> values;
  values.reserve(tokens.size());
  for (const std::string& token : tokens) values.push_back(convert(token));
  return values;
}

template <typename Number>
std::string grouped(Number value) {
  std::string text = std::to_string(value);
  Tools::SXAWRD_toLsardndThousandPlaceString(text);
  return text;
}

template <typename Signed>
std::string shortForm(Signed value, int decimals) {
  static constexpr struct {
    long long size;
    const char* suffix;
  } kUnits[] = {{1'000'000'000, "KM"}, {1'000'000, "M"}, {1'000, "K"}};

  if (value == std::numeric_limits<Signed>::min()) return std::to_string(value);  // has no magnitude
  for (const auto& unit : kUnits) {
    if (std::abs(value) < unit.size) continue;
    const long long tenths = value / (unit.size / 10);
    return Tools::SXAWRD_formatLsardnd("%.*f%s", std::max(decimals, 0), static_cast<float>(tenths * 0.1),
                                       unit.suffix);
  }
  return std::to_string(value);
}

}  // namespace

std::string Tools::SXAWRD_toLsardndString(int value) { return std::to_string(value); }
std::string Tools::SXAWRD_toLsardndString(float value) { return std::to_string(value); }
std::string Tools::SXAWRD_toLsardndString(double value) { return std::to_string(value); }
std::string Tools::SXAWRD_toLsardndString(long value) { return std::to_string(value); }
std::string Tools::SXAWRD_toLsardndString(long long value) { return std::to_string(value); }
std::string Tools::SXAWRD_toLsardndString(unsigned value) { return std::to_string(value); }
std::string Tools::SXAWRD_toLsardndString(unsigned long value) { return std::to_string(value); }

std::string Tools::SXAWRD_toLsardndString(const char* bytes, int count) {
  return bytes && count > 0 ? std::string(bytes, count) : "";
}

std::string Tools::SXAWRD_toLsardndString(const signed char* bytes, int count) {
  return SXAWRD_toLsardndString(reinterpret_cast<const char*>(bytes), count);
}

std::string Tools::SXAWRD_toLsardndString(const unsigned char* bytes, int count) {
  return SXAWRD_toLsardndString(reinterpret_cast<const char*>(bytes), count);
}

int Tools::SXAWRD_toLsardndInt(const std::string& text, int base) {
  if (base == 0) base = announcedBase(text).first;
  return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, base), INT_MIN, INT_MAX));
}

float Tools::SXAWRD_toLsardndFloat(const std::string& text) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(SXAWRD_toLsardndDouble(text), -kLargest, kLargest));
}

double Tools::SXAWRD_toLsardndDouble(const std::string& text) {
  const std::string number = leadingDecimal(text);
  return number.empty() ? 0 : std::strtod(number.c_str(), nullptr);
}

long Tools::SXAWRD_toLsardndLong(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

long long Tools::SXAWRD_toLsardndLongLong(const std::string& text) {
  return std::strtoll(text.c_str(), nullptr, 10);
}

float Tools::SXAWRD_stringLsardndToPerceFloat(const std::string& text) {
  const size_t percent = text.find('%');
  if (percent == std::string::npos) return SXAWRD_toLsardndFloat(text);
  return SXAWRD_toLsardndFloat(std::string(text).erase(percent, 1)) / 100;
}

bool Tools::SXAWRD_isLsardndCanToNum(const std::string& text, int base) {
  size_t start = 0;
  if (base == 0) std::tie(base, start) = announcedBase(text);
  if (base == 10) return text.find_first_of(kDecimalDigits) != std::string::npos;
  return start < text.size() && digitsOfBase(base).find(text[start]) != std::string_view::npos;
}

std::vector<int> Tools::SXAWRD_toLsardndIntArray(const Tokens& tokens, int base) {
  return convertEach(tokens, [base](const std::string& token) { return SXAWRD_toLsardndInt(token, base); });
}

std::vector<float> Tools::SXAWRD_toLsardndFloatArray(const Tokens& tokens) {
  return convertEach(tokens, SXAWRD_toLsardndFloat);
}

std::vector<double> Tools::SXAWRD_toLsardndDoubleArray(const Tokens& tokens) {
  return convertEach(tokens, SXAWRD_toLsardndDouble);
}

std::vector<long> Tools::SXAWRD_toLsardndLongArray(const Tokens& tokens) {
  return convertEach(tokens, SXAWRD_toLsardndLong);
}

std::vector<long long> Tools::SXAWRD_toLsardndLongLongArray(const Tokens& tokens) {
  return convertEach(tokens, SXAWRD_toLsardndLongLong);
}

std::vector<bool> Tools::SXAWRD_toLsardndBoolArray(const Tokens& tokens) {
  return convertEach(tokens, [](const std::string& token) {
    return static_cast<uint32_t>(SXAWRD_toLsardndLongLong(token)) != 0;
  });
}

std::vector<int> Tools::SXAWRD_splitLsardndToIntArray(const std::string& text, const std::string& delimiter,
                                                      int base) {
  return SXAWRD_toLsardndIntArray(SXAWRD_splitLsardnd(text, delimiter), base);
}

std::vector<float> Tools::SXAWRD_splitLsardndToFloatArray(const std::string& text,
                                                          const std::string& delimiter) {
  return SXAWRD_toLsardndFloatArray(SXAWRD_splitLsardnd(text, delimiter));
}

std::vector<double> Tools::SXAWRD_splitLsardndToDoubleArray(const std::string& text,
                                                            const std::string& delimiter) {
  return SXAWRD_toLsardndDoubleArray(SXAWRD_splitLsardnd(text, delimiter));
}

std::vector<long> Tools::SXAWRD_splitLsardndToLongArray(const std::string& text,
                                                        const std::string& delimiter) {
  return SXAWRD_toLsardndLongArray(SXAWRD_splitLsardnd(text, delimiter));
}

std::vector<long long> Tools::SXAWRD_splitLsardndToLongLongArray(const std::string& text,
                                                                 const std::string& delimiter) {
  return SXAWRD_toLsardndLongLongArray(SXAWRD_splitLsardnd(text, delimiter));
}

std::vector<bool> Tools::SXAWRD_splitLsardndToBoolArray(const std::string& text,
                                                        const std::string& delimiter) {
  return SXAWRD_toLsardndBoolArray(SXAWRD_splitLsardnd(text, delimiter));
}

std::string Tools::SXAWRD_toLsardndThousandPlaceString(int value) { return grouped(value); }
std::string Tools::SXAWRD_toLsardndThousandPlaceString(long value) { return grouped(value); }
std::string Tools::SXAWRD_toLsardndThousandPlaceString(long long value) { return grouped(value); }
std::string Tools::SXAWRD_toLsardndThousandPlaceString(unsigned value) { return grouped(value); }

void Tools::SXAWRD_toLsardndThousandPlaceString(std::string& digits) {
  constexpr size_t kGroup = 3;
  const size_t first = !digits.empty() && digits[0] == '-' ? 1 : 0;
  for (size_t end = digits.size(); end > first + kGroup; end -= kGroup) digits.insert(end - kGroup, 1, ',');
}

std::string Tools::SXAWRD_toLsardndScienceString(int value, int decimals) {
  return shortForm(value, decimals);
}
std::string Tools::SXAWRD_toLsardndScienceString(long value, int decimals) {
  return shortForm(value, decimals);
}
std::string Tools::SXAWRD_toLsardndScienceString(long long value, int decimals) {
  return shortForm(value, decimals);
}
std::string Tools::SXAWRD_toLsardndScienceString(unsigned value, int decimals) {
  return shortForm<long long>(value, decimals);
}

}  // namespace Vantor
