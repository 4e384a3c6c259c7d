#include "core/md5.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/little_endian.h"

namespace Vantor {
namespace {

constexpr unsigned kBlockSize = sizeof MD5_CONTEXT::buffer;
constexpr unsigned kLengthSize = sizeof MD5_CONTEXT::count;
constexpr unsigned kSteps = 64;
constexpr unsigned kStepsPerRound = 16;

// Each of the four rounds walks the block's words in its own order and cycles through four rotations.
constexpr struct {
  uint32_t (*mix)(uint32_t b, uint32_t c, uint32_t d);
  unsigned firstWord;
  unsigned wordStride;
  unsigned rotations[4];
} kRounds[] = {
    {[](uint32_t b, uint32_t c, uint32_t d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

uint32_t stepConstant(unsigned step) {
  static const auto table = [] {
    std::array<uint32_t, kSteps> sines{};
    for (unsigned i = 0; i < kSteps; ++i)
      sines[i] = static_cast<uint32_t>(std::abs(std::sin(i + 1.0)) * 0x1p32);
    return sines;
  }();
  return table[step];
}

uint32_t rotateLeft(uint32_t word, unsigned bits) { return word << bits | word >> (32 - bits); }

unsigned bufferedBytes(const MD5_CONTEXT& context) { return context.count[0] / 8 % kBlockSize; }

void countBytes(MD5_CONTEXT& context, unsigned bytes) {
  const uint64_t bits = (uint64_t{context.count[1]} << 32 | context.count[0]) + uint64_t{bytes} * 8;
  context.count[0] = static_cast<uint32_t>(bits);
  context.count[1] = static_cast<uint32_t>(bits >> 32);
}

}  // namespace

void Kesto_Md5::SXAWRD_MD5LsardndInit(MD5_CONTEXT* context) {
  *context = {{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}, {}, {}};
}

void Kesto_Md5::SXAWRD_MD5LsardndUpdate(MD5_CONTEXT* context, const unsigned char* input, unsigned length) {
  while (length > 0) {
    const unsigned buffered = bufferedBytes(*context);
    const unsigned taken = std::min(length, kBlockSize - buffered);
    SXAWRD_MD5LsardndMemcpy(context->buffer + buffered, input, taken);
    countBytes(*context, taken);
    if (buffered + taken == kBlockSize) SXAWRD_MD5LsardndTransform(context->state, context->buffer);
    input += taken;
    length -= taken;
  }
}

void Kesto_Md5::SXAWRD_MD5LsardndFinal(unsigned char* digest, MD5_CONTEXT* context) {
  static constexpr unsigned char kPadding[kBlockSize] = {0x80};
  unsigned char length[kLengthSize];
  SXAWRD_EncodeLsardnd(length, context->count, kLengthSize);

  // At least one byte, and as many more as make the length end a block.
  const unsigned padding = kBlockSize - (bufferedBytes(*context) + kLengthSize) % kBlockSize;
  SXAWRD_MD5LsardndUpdate(context, kPadding, padding);
  SXAWRD_MD5LsardndUpdate(context, length, kLengthSize);
  SXAWRD_EncodeLsardnd(digest, context->state, kDigestSize);
  *context = {};
}

void Kesto_Md5::SXAWRD_MD5LsardndTransform(uint32_t* state, const unsigned char* block) {
  uint32_t words[kStepsPerRound];
  SXAWRD_DecodeLsardnd(words, block, kBlockSize);

  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (unsigned step = 0; step < kSteps; ++step) {
    const auto& round = kRounds[step / kStepsPerRound];
    const uint32_t word = words[(round.firstWord + round.wordStride * step) % kStepsPerRound];
    const uint32_t sum = a + round.mix(b, c, d) + word + stepConstant(step);
    a = d;
    d = c;
    c = b;
    b += rotateLeft(sum, round.rotations[step % 4]);
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

void Kesto_Md5::SXAWRD_EncodeLsardnd(unsigned char* bytes, const uint32_t* words, unsigned length) {
  for (unsigned i = 0; i < length / 4; ++i) storeWord(bytes + 4 * i, words[i]);
}

void Kesto_Md5::SXAWRD_DecodeLsardnd(uint32_t* words, const unsigned char* bytes, unsigned length) {
  for (unsigned i = 0; i < length / 4; ++i) words[i] = loadWord(bytes + 4 * i);
}

void Kesto_Md5::SXAWRD_MD5LsardndMemset(unsigned char* bytes, int value, unsigned length) {
  std::fill_n(bytes, length, static_cast<unsigned char>(value));
}

void Kesto_Md5::SXAWRD_MD5LsardndMemcpy(unsigned char* to, const unsigned char* from, unsigned length) {
  std::copy_n(from, length, to);
}

}  // namespace Vantor
