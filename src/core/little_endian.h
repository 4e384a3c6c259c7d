#pragma once

#include <cstdint>

namespace Vantor {

// A 32-bit word as four bytes at any alignment, the lowest first.
inline uint32_t loadWord(const unsigned char* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

inline void storeWord(unsigned char* bytes, uint32_t word) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(word >> 8 * i);
}

}  // namespace Vantor
