#pragma once

#include <string>

namespace Vantor {

// Base64 over wide text, with "*" and "-" as the last two symbols and "[" for padding.
class Kesto_Base64 {
 public:
  Kesto_Base64() = delete;

  // The characters that so many bytes become, and the room that decoding so many characters needs.
  static int SXAWRD_GetLsardndCodeLength(int byteCount) { return (byteCount + 2) / 3 * 4; }
  static int SXAWRD_GetLsardndDataLength(int characterCount) { return characterCount - characterCount / 4; }

  // Both answer how much they wrote. Decoding reads an unknown character as 0, ends at the first
  // padding, and drops a last group that is cut short without any.
  static int SXAWRD_EncodeLsardnd(const unsigned char* data, int byteCount, std::wstring& out);
  static int SXAWRD_DecodeLsardnd(const std::wstring& text, int characterCount, unsigned char* out);
};

}  // namespace Vantor
