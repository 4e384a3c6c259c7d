#include "core/tea.h"

#include <array>
#include <optional>
#include <vector>

#include "core/little_endian.h"
#include "core/math_tools.h"
#include "core/string_tools.h"

namespace Vantor {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr int kWordSize = 4;
constexpr int kBlockSize = 8;
constexpr int kKeyWords = 4;
constexpr uint32_t kRounds = 32;
constexpr uint32_t kRoundConstant = 0x9E3779B9;

// An enciphered text begins with this word and its number of characters; then come a word for each
// character and zeros up to a whole block.
constexpr uint32_t kTextMarker = 0x74786554;
constexpr size_t kHeaderSize = 2 * kWordSize;

template <size_t kCount>
std::array<uint32_t, kCount> loadWords(const void* bytes) {
  std::array<uint32_t, kCount> words{};
  for (size_t i = 0; i < kCount; ++i)
    words[i] = loadWord(static_cast<const unsigned char*>(bytes) + i * kWordSize);
  return words;
}

void storeBlock(void* block, uint32_t y, uint32_t z) {
  storeWord(static_cast<unsigned char*>(block), y);
  storeWord(static_cast<unsigned char*>(block) + kWordSize, z);
}

uint32_t scramble(uint32_t word, uint32_t sum, uint32_t keyA, uint32_t keyB) {
  return ((word << 4) + keyA) ^ (word + sum) ^ ((word >> 5) + keyB);
}

int forEachBlock(void* buffer, int length, const void* key, void (*cipher)(void*, const void*)) {
  if (length <= 0) return 0;
  if (length % kBlockSize != 0 || !buffer || !key) return Kesto_TeaKey::kBadInput;
  for (int at = 0; at < length; at += kBlockSize) cipher(static_cast<unsigned char*>(buffer) + at, key);
  return length;
}

std::optional<Bytes> blocksFromHex(const std::wstring& hex) {
  if (hex.size() % (2 * kBlockSize) != 0) return std::nullopt;
  Bytes bytes(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); ++i) {
    const int digit = Kesto_TeaKey::Asc2Hex(hex[i]);
    if (digit == Kesto_TeaKey::kNoHexDigit) return std::nullopt;
    bytes[i / 2] = static_cast<unsigned char>(bytes[i / 2] * 16 + digit);
  }
  return bytes;
}

}  // namespace

void Kesto_TeaKey::SXAWRD_EncipherLsardndQword(void* block, const void* key) {
  const auto k = loadWords<kKeyWords>(key);
  auto [y, z] = loadWords<2>(block);
  for (uint32_t round = 1; round <= kRounds; ++round) {
    y += scramble(z, round * kRoundConstant, k[0], k[1]);
    z += scramble(y, round * kRoundConstant, k[2], k[3]);
  }
  storeBlock(block, y, z);
}

void Kesto_TeaKey::SXAWRD_DecipherLsardndQword(void* block, const void* key) {
  const auto k = loadWords<kKeyWords>(key);
  auto [y, z] = loadWords<2>(block);
  for (uint32_t round = kRounds; round >= 1; --round) {
    z -= scramble(y, round * kRoundConstant, k[2], k[3]);
    y -= scramble(z, round * kRoundConstant, k[0], k[1]);
  }
  storeBlock(block, y, z);
}

int Kesto_TeaKey::SXAWRD_EncipherLsardndMemory(void* buffer, int length, const void* key) {
  return forEachBlock(buffer, length, key, SXAWRD_EncipherLsardndQword);
}

int Kesto_TeaKey::SXAWRD_DecipherLsardndMemory(void* buffer, int length, const void* key) {
  return forEachBlock(buffer, length, key, SXAWRD_DecipherLsardndQword);
}

int Kesto_TeaKey::SXAWRD_EncipherLsardndString(const std::wstring& text, std::wstring& out, const void* key) {
  out.clear();
  if (!key) return kBadInput;
  if (text.empty()) return 0;

  Bytes bytes((kHeaderSize + text.size() * kWordSize + kBlockSize - 1) / kBlockSize * kBlockSize);
  storeBlock(bytes.data(), kTextMarker, static_cast<uint32_t>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) storeWord(&bytes[kHeaderSize + i * kWordSize], text[i]);
  SXAWRD_EncipherLsardndMemory(bytes.data(), static_cast<int>(bytes.size()), key);

  for (const unsigned char byte : bytes) {
    out += Kesto_StringTools::SXAWRD_charLsardndToHex(byte / 16);
    out += Kesto_StringTools::SXAWRD_charLsardndToHex(byte % 16);
  }
  return static_cast<int>(out.size());
}

int Kesto_TeaKey::SXAWRD_DecipherLsardndString(const std::wstring& hex, std::wstring& out, const void* key) {
  out.clear();
  std::optional<Bytes> bytes = blocksFromHex(hex);
  if (!key || !bytes) return kBadInput;
  if (bytes->empty()) return 0;

  SXAWRD_DecipherLsardndMemory(bytes->data(), static_cast<int>(bytes->size()), key);
  const auto [marker, count] = loadWords<2>(bytes->data());
  if (marker != kTextMarker || count > (bytes->size() - kHeaderSize) / kWordSize) return kBadContents;
  for (size_t i = 0; i < count; ++i)
    out += static_cast<wchar_t>(loadWord(&(*bytes)[kHeaderSize + i * kWordSize]));
  return static_cast<int>(count);
}

int Kesto_TeaKey::Asc2Hex(wchar_t digit) {
  if (digit >= L'0' && digit <= L'9') return digit - L'0';
  if (digit >= L'a' && digit <= L'f') return digit - L'a' + 10;
  if (digit >= L'A' && digit <= L'F') return digit - L'A' + 10;
  return kNoHexDigit;
}

void Kesto_TeaKey::SXAWRD_GenerateLsardndEncKey(void* key) {
  for (int i = 0; i < kKeyWords; ++i) {
    const auto high = static_cast<uint32_t>(Kesto_MathTools::SXAWRD_randLsardndIntNum());
    const auto low = static_cast<uint32_t>(Kesto_MathTools::SXAWRD_randLsardndIntNum());
    storeWord(static_cast<unsigned char*>(key) + i * kWordSize, high << 16 | low);
  }
}

}  // namespace Vantor
