/*
 * Checks the string helpers at their edges: splitting, reading and printing numbers, searching,
 * editing, paths, URL escapes and encodings. The helpers are static functions of one class, so a
 * test needs no object. Several tests loop over a table of inputs and expected results, and a
 * further edge case is then one more row.
 */
#include "core/string_tools.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>

namespace {

using Strings = Vantor::Kesto_StringTools;
using testing::ElementsAre;

// A delimiter ends a token, so just the empty rest after the last one is dropped: "a," gives one
// token, but "a,," gives "a" and an empty one. Empty tokens in front and in the middle stay, which
// keeps the positions of the others.
TEST(Strings, SplitKeepsEmptyTokensExceptAtTheEnd) {
  const struct {
    const char* text;
    const char* delimiter;
    Strings::Tokens tokens;
  } cases[] = {
      {"", ",", {}},      {"abc", "", {"abc"}},    {"a,,b", ",", {"a", "", "b"}}, {",a", ",", {"", "a"}},
      {"a,", ",", {"a"}}, {"a,,", ",", {"a", ""}}, {"x111y", "111", {"x", "y"}},  {"a1b", "111", {"a"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Strings::SXAWRD_splitLsardnd(c.text, c.delimiter), c.tokens) << c.text;
  EXPECT_THAT(Strings::SXAWRD_splitLsardndToIntArray("1,,3", ","), ElementsAre(1, 0, 3));
  EXPECT_THAT(Strings::SXAWRD_splitLsardndToFloatArray("1.5:x", ":"), ElementsAre(1.5f, 0));
  EXPECT_THAT(Strings::SXAWRD_splitLsardndToBoolArray("0,1,,4294967296", ","),
              ElementsAre(false, true, false, false));
}

// Reading skips leading spaces and ends at the first character that does not fit. Base 0 goes by
// the prefix: "0x1F" is 16 + 15 = 31, and "017" is octal, 8 + 7 = 15. The prefix counts only at
// the very start, so " 017" is decimal 17. Values beyond an int stop at its limits.
TEST(Strings, NumbersAreReadFromTheStartAndSaturate) {
  const struct {
    const char* text;
    int base;
    int value;
  } cases[] = {
      {"", 0, 0},
      {" 42x", 10, 42},
      {"0x1F", 0, 31},
      {"017", 0, 15},
      {" 017", 0, 17},
      {"abc", 10, 0},
      {"ff", 16, 255},
      {"99999999999", 10, INT_MAX},
      {"-99999999999999999999999", 10, INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(Strings::SXAWRD_toLsardndInt(c.text, c.base), c.value) << c.text;
  // The standard strtof would take "inf" from "information", and also "nan" and hexadecimal; here
  // they give 0. "2e" is 2, as an exponent without digits is ignored.
  const struct {
    const char* text;
    float value;
  } reals[] = {
      {" -1.5e2x", -150}, {".5", 0.5f}, {"2e", 2},   {"1e999", FLT_MAX}, {"-", 0},
      {"information", 0}, {"nan", 0},   {"0x10", 0}, {"-.e1", 0},
  };
  for (const auto& c : reals) EXPECT_EQ(Strings::SXAWRD_toLsardndFloat(c.text), c.value) << c.text;
  EXPECT_EQ(Strings::SXAWRD_toLsardndDouble("infinity"), 0);
  EXPECT_EQ(Strings::SXAWRD_toLsardndLongLong("1781092800000"), 1781092800000);
  // The percent sign decides: with it the number is divided by 100, without it "50" stays 50.
  EXPECT_EQ(Strings::SXAWRD_stringLsardndToPerceFloat("12.5%"), 0.125f);
  EXPECT_EQ(Strings::SXAWRD_stringLsardndToPerceFloat("50"), 50);
}

// In base 10 a single digit anywhere passes, so "abc1" does, although the number reader gives 0
// for text that starts with letters. Base 0 goes by the prefix: "0x" needs a hexadecimal digit
// after it, and "09" fails because 9 is not an octal digit.
TEST(Strings, TheNumberTestNeedsOnlyOneDigit) {
  const struct {
    const char* text;
    int base;
    bool passes;
  } cases[] = {
      {"", 10, false},  {"A", 10, false},  {"abc1", 10, true}, {"1x", 2, true},   {"2", 2, false},
      {"8", 8, false},  {"z1", 16, false}, {"0x", 0, false},   {"0xg", 0, false}, {"0xA", 0, true},
      {"09", 0, false}, {"0", 0, true},    {"7", 3, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Strings::SXAWRD_isLsardndCanToNum(c.text, c.base), c.passes) << c.text;
}

TEST(Strings, FormattingIsCutButNumbersAreNot) {
  EXPECT_EQ(Strings::SXAWRD_formatLsardnd("%20000d", 1).size(), 10239u);
  EXPECT_EQ(Strings::SXAWRD_toLsardndString(1.5f), "1.500000");
  // 1e300 has 301 digits before the point; with the point and six decimals that makes 308.
  EXPECT_EQ(Strings::SXAWRD_toLsardndString(1e300).size(), 308u);
  EXPECT_EQ(Strings::SXAWRD_toLsardndString("abc", -1), "");
  const signed char bytes[] = {'a', 'b', 'c'};
  EXPECT_EQ(Strings::SXAWRD_toLsardndString(bytes, 2), "ab");
}

// One decimal is cut, not rounded: 12399 / 1000 is 12.399 and gives 12.3K. INT_MIN, whose absolute
// value does not fit an int, comes back in full.
TEST(Strings, DisplayFormsOfNumbers) {
  const struct {
    int value;
    const char* grouped;
    const char* shortened;
  } cases[] = {
      {0, "0", "0"},
      {-123, "-123", "-123"},
      {999, "999", "999"},
      {1000, "1,000", "1.0K"},
      {-12399, "-12,399", "-12.3K"},
      {999999, "999,999", "999.9K"},
      {1000000, "1,000,000", "1.0M"},
      {1234567890, "1,234,567,890", "1.2KM"},
      {INT_MIN, "-2,147,483,648", "-2147483648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Strings::SXAWRD_toLsardndThousandPlaceString(c.value), c.grouped);
    EXPECT_EQ(Strings::SXAWRD_toLsardndScienceString(c.value, 1), c.shortened);
  }
  EXPECT_EQ(Strings::SXAWRD_toLsardndScienceString(1999, 0), "2K");
  EXPECT_EQ(Strings::SXAWRD_toLsardndScienceString(UINT_MAX, 2), "4.20KM");
}

TEST(Strings, ComparingAndSearching) {
  EXPECT_EQ(Strings::SXAWRD_compareLsardnd("abc", "ABD", true), -1);
  EXPECT_FALSE(Strings::SXAWRD_isLsardndEqual("Date", "date"));
  // 0xC3 is 195 as an unsigned byte and -61 as a signed one, while 'a' is 97. The two modes thus
  // order such text in opposite ways, and a list sorted in one must not be searched in the other.
  EXPECT_GT(Strings::SXAWRD_compareLsardnd("\xC3", "a"), 0);
  EXPECT_EQ(Strings::SXAWRD_compareLsardnd("\xC3", "a", true), -1) << "ignoring case compares signed bytes";
  EXPECT_EQ(Strings::SXAWRD_findLsardnd("Hello", "LL", true), 2);
  EXPECT_EQ(Strings::SXAWRD_findLsardnd("Hello", "LL"), -1);
  EXPECT_EQ(Strings::SXAWRD_toLsardndUpperString("`az{\xE9"), "`AZ{\xE9");
}

TEST(Strings, EditingAlwaysEnds) {
  EXPECT_EQ(Strings::SXAWRD_trimLsardnd("  \ta b  "), "\ta b");
  EXPECT_EQ(Strings::SXAWRD_trimLsardnd("   "), "");
  // Removing the inner "ab" joins a new one, which goes too.
  EXPECT_EQ(Strings::SXAWRD_removeLsardndString("aabb", "ab"), "");
  EXPECT_EQ(Strings::SXAWRD_removeLsardndString("ab", ""), "ab");
  EXPECT_EQ(Strings::SXAWRD_replaceLsardnd("a-b-c", "-", "+"), "a+b+c");
  EXPECT_EQ(Strings::SXAWRD_replaceLsardnd("abcabc", "abc", "x"), "xabc");
  // The inserted text holds the searched text again, so the search must go on behind it or it
  // would never end.
  EXPECT_EQ(Strings::SXAWRD_replaceLsardnd("aba", "a", "xaa"), "xaabxaa");
}

TEST(Strings, Paths) {
  const std::pair<const char*, const char*> folds[] = {
      {"a/b/../c", "a/c"},       {"a/b/..", "a"},      {"a/b/c/../../d", "a/d"},
      {"a/b/c/../..", "a/b/.."}, {"a/../b", "a/../b"}, {"/../b", "/../b"},
  };
  for (const auto& [path, folded] : folds) EXPECT_EQ(Strings::SXAWRD_getLsardndFilePath(path), folded);
  EXPECT_EQ(Strings::SXAWRD_getLsardndFileName("dir/sub\\f.png"), "\\f.png");
  EXPECT_EQ(Strings::SXAWRD_getLsardndFileName("f.png"), "");
  EXPECT_EQ(Strings::SXAWRD_toLsardndFilePathString("/a//b/"), "\\a\\\\b");
}

TEST(Strings, UrlEscapes) {
  EXPECT_EQ(Strings::toURLString("a b/c_~\xC3\xA9"), "a+b%2Fc%5F~");
  EXPECT_EQ(Strings::SXAWRD_toLsardndStringFromURL("a%2fb+c%41"), "a/b+cA");
  for (const char* cutOff : {"a%", "a%4", "%zz"})
    EXPECT_EQ(Strings::SXAWRD_toLsardndStringFromURL(cutOff), cutOff);
}

TEST(Strings, Encodings) {
  EXPECT_EQ(Strings::SXAWRD_countLsardndUTF8("a\xC3\xA9\xC3"), 2);
  EXPECT_EQ(Strings::SXAWRD_countLsardndUTF8("\xC3x\xA9\xFF"), 0);
  EXPECT_EQ(Strings::SXAWRD_countLsardndUTF8(nullptr), 0);
  EXPECT_TRUE(Strings::isUTF8("\xE4\xB8\xAD"));
  EXPECT_TRUE(Strings::isGBK("\xB0\xA1"));
  // Plain ASCII fails both tests, so a false from one does not mean the other encoding.
  EXPECT_FALSE(Strings::isUTF8("plain") || Strings::isGBK("plain"));
  // The low byte of the key is what counts: 'A' is 0x41, and 0x41 ^ 0x20 is 0x61, 'a'.
  EXPECT_EQ(Strings::SXAWRD_toLsardndXORString("AB", 0x120), "ab");

  // The Chinese locale is not installed here.
  EXPECT_EQ(Strings::SXAWRD_wstringLsardndToString(Strings::SXAWRD_stringLsardndToWString("abc")), "abc");
  EXPECT_EQ(Strings::SXAWRD_wstringLsardndToString(L"\u4E2D"), "");
}

}  // namespace
