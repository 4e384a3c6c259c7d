/*
 * Pins three codecs to fixed results: a Base64 variant, MD5 and the TEA block cipher. Small
 * helpers turn text into bytes and results back into strings, so that the tables can hold plain
 * literals. Besides good input, the tests feed damaged, cut and wrongly keyed data and expect a
 * defined result or error code.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/base64.h"
#include "core/md5.h"
#include "core/string_tools.h"
#include "core/tea.h"

namespace {

using namespace Vantor;
using Tea = Kesto_TeaKey;

// The pointer is into the string's own storage, so the string must outlive its use and stay
// unchanged.
const unsigned char* bytesOf(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Sizes the buffer by the length computed from the code, then keeps as many bytes as the decoder
// reports, which can be fewer.
std::string decoded(const std::wstring& code) {
  const int length = static_cast<int>(code.size());
  std::vector<unsigned char> bytes(Kesto_Base64::SXAWRD_GetLsardndDataLength(length));
  return Kesto_StringTools::SXAWRD_toLsardndString(
      bytes.data(), Kesto_Base64::SXAWRD_DecodeLsardnd(code, length, bytes.data()));
}

// The symbols for 62 and 63 are * and -, and [ pads. FB FF FF splits into the sextets 62, 63, 63,
// 63, hence *---. The stale text shows that the output is replaced, not appended to.
TEST(Base64, UsesItsOwnSymbolsAndPadding) {
  const std::pair<std::string, std::wstring> cases[] = {
      {"", L""}, {"abc", L"YWJj"}, {"ab", L"YWI["}, {"abca", L"YWJjYQ[["}, {"\xFB\xFF\xFF", L"*---"}};
  for (const auto& [data, code] : cases) {
    const int length = static_cast<int>(data.size());
    std::wstring out = L"stale";
    EXPECT_EQ(Kesto_Base64::SXAWRD_EncodeLsardnd(bytesOf(data), length, out),
              Kesto_Base64::SXAWRD_GetLsardndCodeLength(length));
    EXPECT_EQ(out, code);
    EXPECT_EQ(decoded(code), data);
  }
}

// An incomplete last group is dropped, and decoding ends at padding even if more follows. An
// unknown symbol counts as 0: Y, W, ?, j are 24, 22, 0, 35, which pack into the bytes 61 60 23.
TEST(Base64, DecodesDamagedTextWithinBounds) {
  EXPECT_EQ(decoded(L"YWJjYW"), "abc");
  EXPECT_EQ(decoded(L"YQ[[YWJj"), "a");
  EXPECT_EQ(decoded(L"YW?j"), "a`#");
  EXPECT_EQ(decoded(L"["), std::string(1, '\0'));
}

// Feeds the message in pieces of the given size, the last one shorter. The size must not be 0, or
// the loop would never advance. An empty message goes from Init straight to Final.
std::string md5(const std::string& message, size_t piece) {
  MD5_CONTEXT context;
  Kesto_Md5::SXAWRD_MD5LsardndInit(&context);
  for (size_t at = 0; at < message.size(); at += piece) {
    Kesto_Md5::SXAWRD_MD5LsardndUpdate(&context, bytesOf(message) + at, std::min(piece, message.size() - at));
  }
  unsigned char digest[Kesto_Md5::kDigestSize];
  Kesto_Md5::SXAWRD_MD5LsardndFinal(digest, &context);
  std::string hex;
  for (const unsigned char byte : digest) hex += Kesto_StringTools::SXAWRD_formatLsardnd("%02x", byte);
  return hex;
}

// Pieces of 7 do not divide the 64-byte block, so in the 80-byte message the tenth piece, bytes 63
// to 69, straddles two blocks. With the marker byte and the 8-byte length, 55 bytes fill one block
// exactly, while 56 need a second.
TEST(Md5, PassesTheSuiteOfRfc1321WholeAndInPieces) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      // Beyond the suite: the two lengths between which the padding takes a further block.
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
  };
  for (const auto& [message, digest] : cases) {
    EXPECT_EQ(md5(message, 1000), digest);
    EXPECT_EQ(md5(message, 7), digest);
  }
}

using Block = std::array<uint32_t, 2>;
using Key = std::array<uint32_t, 4>;

TEST(Tea, MatchesThePublishedVectors) {
  const struct {
    Key key;
    Block plain, cipher;
  } cases[] = {
      {{0, 0, 0, 0}, {0, 0}, {0x41EA3A0A, 0x94BAA940}},
      {{0, 0, 0, 0}, {0x01020304, 0x05060708}, {0x6A2F9CF3, 0xFCCF3C55}},
      {{0x00112233, 0x44556677, 0x8899AABB, 0xCCDDEEFF}, {0x01020304, 0x05060708}, {0xDEB1C0A2, 0x7E745DB3}},
      {{0x00112233, 0x44556677, 0x8899AABB, 0xCCDDEEFF}, {0x01234567, 0x89ABCDEF}, {0x126C6B92, 0xC0653A3E}},
  };
  for (const auto& c : cases) {
    Block blocks[] = {c.plain, c.plain};
    // 12 bytes are not whole 8-byte blocks. The refused call must change nothing, or the next one
    // would not give the published cipher.
    EXPECT_EQ(Tea::SXAWRD_EncipherLsardndMemory(blocks, 12, &c.key), Tea::kBadInput);
    EXPECT_EQ(Tea::SXAWRD_EncipherLsardndMemory(blocks, 16, &c.key), 16);
    // The second block yields the same cipher as a single one would, so blocks do not depend on
    // their neighbours.
    EXPECT_EQ(blocks[1], c.cipher);
    Tea::SXAWRD_DecipherLsardndQword(blocks, &c.key);
    EXPECT_EQ(blocks[0], c.plain);
  }
}

TEST(Tea, TextComesBackOnlyWholeAndWithItsKey) {
  Key key, otherKey;
  Tea::SXAWRD_GenerateLsardndEncKey(&key);
  Tea::SXAWRD_GenerateLsardndEncKey(&otherKey);
  std::wstring hex, text;
  // 48 hex digits are 24 bytes, or three blocks. Deciphering returns the number of characters.
  ASSERT_EQ(Tea::SXAWRD_EncipherLsardndString(L"a\U0001F004c", hex, &key), 48);
  EXPECT_EQ(Tea::SXAWRD_DecipherLsardndString(hex, text, &key), 3);
  EXPECT_EQ(text, L"a\U0001F004c");

  EXPECT_EQ(Tea::SXAWRD_DecipherLsardndString(hex, text, &otherKey), Tea::kBadContents);
  // 32 digits are two whole blocks, so the loss is noticed in the contents; 30 digits are 15 bytes
  // and fail before that, as do a non-hex digit and a null key. Text from the earlier success must
  // not survive these failures.
  EXPECT_EQ(Tea::SXAWRD_DecipherLsardndString(hex.substr(0, 32), text, &key), Tea::kBadContents);
  EXPECT_EQ(Tea::SXAWRD_DecipherLsardndString(hex.substr(0, 30), text, &key), Tea::kBadInput);
  EXPECT_EQ(Tea::SXAWRD_DecipherLsardndString(L"0123456789abcdeg", text, &key), Tea::kBadInput);
  EXPECT_EQ(Tea::SXAWRD_DecipherLsardndString(hex, text, nullptr), Tea::kBadInput);
  EXPECT_EQ(text, L"");
}

}  // namespace
