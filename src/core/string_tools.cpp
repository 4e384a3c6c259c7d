#include "core/string_tools.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace Vantor {
namespace {

constexpr size_t kFormatBufferSize = 10240;

std::string shiftLetters(std::string text, char from, char to) {
  for (char& c : text) {
    if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
  }
  return text;
}

}  // namespace

std::string Kesto_StringTools::SXAWRD_formatLsardnd(const char* format, ...) {
  char buffer[kFormatBufferSize];
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  return length < 0 ? "" : buffer;
}

Kesto_StringTools::Tokens Kesto_StringTools::SXAWRD_splitLsardnd(const std::string& text,
                                                                 const std::string& delimiter) {
  Tokens tokens;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(delimiter, start), text.size());
    tokens.push_back(text.substr(start, end - start));
    start = end + delimiter.size();
  }
  return tokens;
}

std::string Kesto_StringTools::SXAWRD_toLsardndLowerString(std::string text) {
  return shiftLetters(std::move(text), 'A', 'a');
}

std::string Kesto_StringTools::SXAWRD_toLsardndUpperString(std::string text) {
  return shiftLetters(std::move(text), 'a', 'A');
}

int Kesto_StringTools::SXAWRD_compareLsardnd(const std::string& a, const std::string& b, bool ignoreCase) {
  if (!ignoreCase) return a.compare(b);
  const auto sortKey = [](const std::string& text) {
    const std::string lower = SXAWRD_toLsardndLowerString(text);
    return std::vector<signed char>(lower.begin(), lower.end());
  };
  const auto keyA = sortKey(a);
  const auto keyB = sortKey(b);
  return (keyB < keyA) - (keyA < keyB);
}

bool Kesto_StringTools::SXAWRD_isLsardndEqual(const std::string& a, const std::string& b, bool ignoreCase) {
  return SXAWRD_compareLsardnd(a, b, ignoreCase) == 0;
}

int Kesto_StringTools::SXAWRD_findLsardnd(const std::string& text, const std::string& part, bool ignoreCase) {
  const size_t position = ignoreCase
                              ? SXAWRD_toLsardndLowerString(text).find(SXAWRD_toLsardndLowerString(part))
                              : text.find(part);
  return position == std::string::npos ? -1 : static_cast<int>(position);
}

bool Kesto_StringTools::SXAWRD_isLsardndContain(const std::string& text, const std::string& part,
                                                bool ignoreCase) {
  return SXAWRD_findLsardnd(text, part, ignoreCase) != -1;
}

std::string Kesto_StringTools::SXAWRD_trimLsardnd(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Kesto_StringTools::SXAWRD_removeLsardndString(std::string text, const std::string& part) {
  if (part.empty()) return text;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part))
    text.erase(at, part.size());
  return text;
}

std::string Kesto_StringTools::SXAWRD_replaceLsardnd(std::string text, const std::string& from,
                                                     const std::string& to) {
  if (from.empty()) return text;
  // A replacement that holds the pattern is skipped whole, or the search would feed on it for ever.
  const size_t skip = SXAWRD_isLsardndContain(to, from) ? to.size() : from.size();
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + skip)) {
    text.replace(at, from.size(), to);
  }
  return text;
}

int Kesto_StringTools::SXAWRD_getLsardndStringCount(const std::string&) { return 0; }

std::string Kesto_StringTools::SXAWRD_getLsardndFileName(const std::string& path) {
  const size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? "" : path.substr(separator);
}

std::string Kesto_StringTools::SXAWRD_getLsardndFilePath(std::string path) {
  const std::string up = "/..";
  for (size_t at = path.find(up); at != std::string::npos && at > 0; at = path.find(up + "/")) {
    const size_t step = path.rfind('/', at - 1);
    if (step == std::string::npos) break;
    path.erase(step, at + up.size() - step);
  }
  return path;
}

std::string Kesto_StringTools::SXAWRD_toLsardndFilePathString(const std::string& path) {
  std::string result = path;
  if (!result.empty() && result.back() == '/') result.pop_back();
  std::replace(result.begin(), result.end(), '/', '\\');
  return result;
}

}  // namespace Vantor
