#pragma once

#include <cstdint>

namespace Vantor {

struct MD5_CONTEXT {
  uint32_t state[4];
  uint32_t count[2];  // the message's length in bits, low word first
  unsigned char buffer[64];
};

// The MD5 digest of RFC 1321: a checksum, and no defence against forgery.
class Kesto_Md5 {
 public:
  static constexpr unsigned kDigestSize = 16;

  Kesto_Md5() = delete;

  static void SXAWRD_MD5LsardndInit(MD5_CONTEXT* context);
  static void SXAWRD_MD5LsardndUpdate(MD5_CONTEXT* context, const unsigned char* input, unsigned length);
  // Writes the digest and wipes the context.
  static void SXAWRD_MD5LsardndFinal(unsigned char* digest, MD5_CONTEXT* context);

  // Mixes one block of 64 bytes into the four state words.
  static void SXAWRD_MD5LsardndTransform(uint32_t* state, const unsigned char* block);
  // Between words and little-endian bytes. Every length counts bytes.
  static void SXAWRD_EncodeLsardnd(unsigned char* bytes, const uint32_t* words, unsigned length);
  static void SXAWRD_DecodeLsardnd(uint32_t* words, const unsigned char* bytes, unsigned length);
  static void SXAWRD_MD5LsardndMemset(unsigned char* bytes, int value, unsigned length);
  static void SXAWRD_MD5LsardndMemcpy(unsigned char* to, const unsigned char* from, unsigned length);
};

}  // namespace Vantor
