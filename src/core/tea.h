#pragma once

#include <string>

namespace Vantor {

// The TEA block cipher. A block is 8 bytes and a key 16, both read as little-endian words. Every
// block is enciphered on its own, so equal blocks stay equal: this obscures data, no more.
class Kesto_TeaKey {
 public:
  static constexpr int kBadInput = -9;
  // The text does not decipher with this key.
  static constexpr int kBadContents = -15;
  static constexpr int kNoHexDigit = 255;

  Kesto_TeaKey() = delete;

  // One block in place.
  static void SXAWRD_EncipherLsardndQword(void* block, const void* key);
  static void SXAWRD_DecipherLsardndQword(void* block, const void* key);

  // Whole blocks in place. They answer the length, 0 when there is nothing to do, or kBadInput.
  static int SXAWRD_EncipherLsardndMemory(void* buffer, int length, const void* key);
  static int SXAWRD_DecipherLsardndMemory(void* buffer, int length, const void* key);

  // Between a text and hexadecimal digits. They answer the length of `out`, or an error with `out` empty.
  static int SXAWRD_EncipherLsardndString(const std::wstring& text, std::wstring& out, const void* key);
  static int SXAWRD_DecipherLsardndString(const std::wstring& hex, std::wstring& out, const void* key);

  static int Asc2Hex(wchar_t digit);
  // Draws from the game's generator, so whoever knows the seed knows the key.
  static void SXAWRD_GenerateLsardndEncKey(void* key);
};

}  // namespace Vantor
