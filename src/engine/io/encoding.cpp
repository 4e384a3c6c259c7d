/*
 * Decodes Base64 text and inflates gzip or zlib data held in memory. The two functions share no
 * state, and each drops its partial output when the input proves bad.
 */
#include "engine/io/encoding.h"

#define ZLIB_CONST
#include <zlib.h>

#include <limits>

namespace engine {

std::optional<std::string> decodeBase64(std::string_view text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  constexpr std::string_view kBlanks = " \t\r\n";
  std::string bytes;
  unsigned bits = 0;
  int bitCount = 0;
  bool padded = false;
  for (const char character : text) {
    if (kBlanks.find(character) != std::string_view::npos) continue;
    if (character == '=') {
      padded = true;
      continue;
    }
    const std::size_t digit = kDigits.find(character);
    if (padded || digit == std::string_view::npos) return std::nullopt;
    // Digits gather at the low end and leave eight bits at a time: in "TWE=", T (19) and W (22)
    // make 1238, whose upper eight of twelve bits are 77, 'M'.
    bits = (bits << 6) | static_cast<unsigned>(digit);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += static_cast<char>((bits >> bitCount) & 0xFF);
    }
  }
  return bytes;
}

std::optional<std::string> inflateBytes(std::string_view packed, std::size_t maxSize) {
  constexpr int kDetectWrapping = 32;
  z_stream stream{};
  if (packed.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
  if (inflateInit2(&stream, MAX_WBITS + kDetectWrapping) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());

  std::string bytes;
  int status = Z_OK;
  // Input that is cut short ends the loop with Z_BUF_ERROR. The size test stops a huge expansion
  // at most one chunk past the limit.
  while (status == Z_OK && bytes.size() <= maxSize) {
    char chunk[16 * 1024];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    bytes.append(chunk, sizeof chunk - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END || bytes.size() > maxSize) return std::nullopt;
  return bytes;
}

}  // namespace engine
