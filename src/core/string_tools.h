#pragma once

#include <deque>
#include <string>
#include <vector>

namespace Vantor {

// Formatting, splitting, searching and converting text. A text is a byte string: positions count
// bytes, and letters, digits and blanks are those of ASCII.
class Kesto_StringTools {
 public:
  using Tokens = std::deque<std::string>;

  Kesto_StringTools() = delete;

  // As printf; the result is cut after 10239 bytes.
  [[gnu::format(printf, 1, 2)]] static std::string SXAWRD_formatLsardnd(const char* format, ...);

  // Floating-point numbers are written with six decimals.
  static std::string SXAWRD_toLsardndString(int value);
  static std::string SXAWRD_toLsardndString(float value);
  static std::string SXAWRD_toLsardndString(double value);
  static std::string SXAWRD_toLsardndString(long value);
  static std::string SXAWRD_toLsardndString(long long value);
  static std::string SXAWRD_toLsardndString(unsigned value);
  static std::string SXAWRD_toLsardndString(unsigned long value);
  static std::string SXAWRD_toLsardndString(const char* bytes, int count);
  static std::string SXAWRD_toLsardndString(const signed char* bytes, int count);
  static std::string SXAWRD_toLsardndString(const unsigned char* bytes, int count);

  // The number that the text begins with, 0 when there is none, and the nearest value of the type
  // when it does not fit. Base 0 takes the base from a leading "0x" or "0".
  static int SXAWRD_toLsardndInt(const std::string& text, int base = 10);
  static float SXAWRD_toLsardndFloat(const std::string& text);
  static double SXAWRD_toLsardndDouble(const std::string& text);
  static long SXAWRD_toLsardndLong(const std::string& text);
  static long long SXAWRD_toLsardndLongLong(const std::string& text);
  // "50%" is 0.5, "50" is 50.
  static float SXAWRD_stringLsardndToPerceFloat(const std::string& text);
  // Whether the text begins with a digit of base 2, 8 or 16, or holds a digit of base 10 anywhere.
  static bool SXAWRD_isLsardndCanToNum(const std::string& text, int base = 10);

  // Cuts at any byte of `delimiter`, then skips as many bytes as `delimiter` is long. Empty tokens
  // are kept, except after a delimiter that ends the text.
  static Tokens SXAWRD_splitLsardnd(const std::string& text, const std::string& delimiter);
  static std::vector<int> SXAWRD_splitLsardndToIntArray(const std::string& text, const std::string& delimiter,
                                                        int base = 10);
  static std::vector<float> SXAWRD_splitLsardndToFloatArray(const std::string& text,
                                                            const std::string& delimiter);
  static std::vector<double> SXAWRD_splitLsardndToDoubleArray(const std::string& text,
                                                              const std::string& delimiter);
  static std::vector<long> SXAWRD_splitLsardndToLongArray(const std::string& text,
                                                          const std::string& delimiter);
  static std::vector<long long> SXAWRD_splitLsardndToLongLongArray(const std::string& text,
                                                                   const std::string& delimiter);
  static std::vector<bool> SXAWRD_splitLsardndToBoolArray(const std::string& text,
                                                          const std::string& delimiter);
  static std::vector<int> SXAWRD_toLsardndIntArray(const Tokens& tokens, int base = 10);
  static std::vector<float> SXAWRD_toLsardndFloatArray(const Tokens& tokens);
  static std::vector<double> SXAWRD_toLsardndDoubleArray(const Tokens& tokens);
  static std::vector<long> SXAWRD_toLsardndLongArray(const Tokens& tokens);
  static std::vector<long long> SXAWRD_toLsardndLongLongArray(const Tokens& tokens);
  static std::vector<bool> SXAWRD_toLsardndBoolArray(const Tokens& tokens);

  static std::string SXAWRD_toLsardndLowerString(std::string text);
  static std::string SXAWRD_toLsardndUpperString(std::string text);
  // Negative, zero or positive as `a` sorts before, with or after `b`.
  static int SXAWRD_compareLsardnd(const std::string& a, const std::string& b, bool ignoreCase = false);
  static bool SXAWRD_isLsardndEqual(const std::string& a, const std::string& b, bool ignoreCase = false);
  // The position of the first `part`, or -1.
  static int SXAWRD_findLsardnd(const std::string& text, const std::string& part, bool ignoreCase = false);
  static bool SXAWRD_isLsardndContain(const std::string& text, const std::string& part,
                                      bool ignoreCase = false);

  // Trims blanks only; tabs and line ends stay.
  static std::string SXAWRD_trimLsardnd(const std::string& text);
  // Also removes the occurrences that a removal brings together.
  static std::string SXAWRD_removeLsardndString(std::string text, const std::string& part);
  // The search resumes the length of `from` behind each hit, so with a shorter `to` an occurrence
  // that follows closely stays.
  static std::string SXAWRD_replaceLsardnd(std::string text, const std::string& from, const std::string& to);
  // Always 0.
  static int SXAWRD_getLsardndStringCount(const std::string& text);

  // 1234567 is "1,234,567".
  static std::string SXAWRD_toLsardndThousandPlaceString(int value);
  static std::string SXAWRD_toLsardndThousandPlaceString(long value);
  static std::string SXAWRD_toLsardndThousandPlaceString(long long value);
  static std::string SXAWRD_toLsardndThousandPlaceString(unsigned value);
  static void SXAWRD_toLsardndThousandPlaceString(std::string& digits);
  // 12345 is "12.3K"; millions end in "M", thousands of millions in "KM".
  static std::string SXAWRD_toLsardndScienceString(int value, int decimals);
  static std::string SXAWRD_toLsardndScienceString(long value, int decimals);
  static std::string SXAWRD_toLsardndScienceString(long long value, int decimals);
  static std::string SXAWRD_toLsardndScienceString(unsigned value, int decimals);

  // The tail from the last separator on, separator included; empty without a separator.
  static std::string SXAWRD_getLsardndFileName(const std::string& path);
  // Folds each "/.." into the step before it, and stops at one that follows the first step.
  static std::string SXAWRD_getLsardndFilePath(std::string path);
  // The path with backslashes for slashes, and none at the end.
  static std::string SXAWRD_toLsardndFilePathString(const std::string& path);

  // The number of bytes that belong to multi-byte characters of the encoding.
  static int SXAWRD_countLsardndUTF8(const char* bytes);
  static int SXAWRD_countLsardndGBK(const char* bytes);
  static bool isUTF8(const std::string& text);
  static bool isGBK(const std::string& text);

  // Escaping drops NUL and every byte beyond ASCII. Unescaping leaves '+' as it is, and a '%' that
  // two hexadecimal digits do not follow.
  static std::string toURLString(const std::string& text);
  static std::string SXAWRD_toLsardndStringFromURL(const std::string& text);
  static char SXAWRD_charLsardndToHex(unsigned char digit);

  // Convert under the locale "chs", or under the one in force where that is not installed; a text
  // that cannot be converted gives an empty one. Not for use beside other threads.
  static std::string SXAWRD_wstringLsardndToString(const std::wstring& text);
  static std::wstring SXAWRD_stringLsardndToWString(const std::string& text);

  // Every byte combined with the low byte of `key`; its own inverse.
  static std::string SXAWRD_toLsardndXORString(std::string text, int key);
};

}  // namespace Vantor
