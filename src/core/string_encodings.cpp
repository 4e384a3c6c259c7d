// Kesto_StringTools: character encodings and URL escapes.

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <string_view>

#include "core/string_tools.h"

namespace Vantor {
namespace {

using Tools = Kesto_StringTools;

constexpr unsigned char kTopBit = 0x80;
constexpr char kChineseLocale[] = "chs";

bool isBeyondAscii(unsigned char byte) { return byte & kTopBit; }

bool isGbkLead(unsigned char byte) { return byte >= 0xA1 && byte <= 0xF7; }

// How many further bytes a UTF-8 lead byte announces; 0 for any other byte.
size_t announcedBytes(unsigned char byte) {
  size_t ones = 0;
  while (byte & (kTopBit >> ones)) ++ones;
  return ones > 0 ? ones - 1 : 0;
}

bool isUrlSafe(unsigned char byte) {
  return std::isalnum(byte) ||
         std::string_view("'!()*-.~").find(static_cast<char>(byte)) != std::string_view::npos;
}

bool isHexDigit(unsigned char byte) { return std::isxdigit(byte); }

// Runs mbstowcs or wcstombs, which answer the length they need when they are given no buffer.
template <typename To, typename From, typename Convert>
To converted(const From& text, Convert convert) {
  const size_t length = convert(nullptr, text.c_str(), 0);
  if (length == static_cast<size_t>(-1)) return {};
  To result(length, 0);
  convert(result.data(), text.c_str(), length);
  return result;
}

}  // namespace

int Tools::SXAWRD_countLsardndUTF8(const char* bytes) {
  const std::string_view text = bytes ? bytes : "";
  int total = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t following = announcedBytes(text[at]);
    if (at + following >= text.size()) break;
    const std::string_view tail = text.substr(at + 1, following);
    if (tail.empty() || !std::all_of(tail.begin(), tail.end(), isBeyondAscii)) continue;
    total += static_cast<int>(following) + 1;
    at += following;
  }
  return total;
}

int Tools::SXAWRD_countLsardndGBK(const char* bytes) {
  const std::string_view text = bytes ? bytes : "";
  int total = 0;
  for (size_t at = 0; at + 1 < text.size(); ++at) {
    if (!isGbkLead(text[at])) continue;
    total += 2;
    ++at;
  }
  return total;
}

bool Tools::isUTF8(const std::string& text) {
  return SXAWRD_countLsardndGBK(text.c_str()) < SXAWRD_countLsardndUTF8(text.c_str());
}

bool Tools::isGBK(const std::string& text) {
  return SXAWRD_countLsardndUTF8(text.c_str()) < SXAWRD_countLsardndGBK(text.c_str());
}

std::string Tools::toURLString(const std::string& text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    if (byte == 0 || isBeyondAscii(byte)) continue;
    if (byte == ' ') {
      escaped += '+';
    } else if (isUrlSafe(byte)) {
      escaped += static_cast<char>(byte);
    } else {
      escaped += {'%', SXAWRD_charLsardndToHex(byte / 16), SXAWRD_charLsardndToHex(byte % 16)};
    }
  }
  return escaped;
}

std::string Tools::SXAWRD_toLsardndStringFromURL(const std::string& text) {
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 2 < text.size() && isHexDigit(text[at + 1]) && isHexDigit(text[at + 2])) {
      plain += static_cast<char>(SXAWRD_toLsardndInt(text.substr(at + 1, 2), 16));
      at += 2;
    } else {
      plain += text[at];
    }
  }
  return plain;
}

char Tools::SXAWRD_charLsardndToHex(unsigned char digit) {
  return static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
}

std::string Tools::SXAWRD_wstringLsardndToString(const std::wstring& text) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, kChineseLocale);
  auto result = converted<std::string>(text, std::wcstombs);
  std::setlocale(LC_ALL, previous.c_str());
  return result;
}

std::wstring Tools::SXAWRD_stringLsardndToWString(const std::string& text) {
  std::setlocale(LC_ALL, kChineseLocale);
  auto result = converted<std::wstring>(text, std::mbstowcs);
  std::setlocale(LC_ALL, "C");
  return result;
}

std::string Tools::SXAWRD_toLsardndXORString(std::string text, int key) {
  for (char& byte : text) byte = static_cast<char>(byte ^ key);
  return text;
}

}  // namespace Vantor
