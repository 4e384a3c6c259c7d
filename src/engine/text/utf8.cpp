/*
 * Reads UTF-8 one lead byte at a time; a bad lead or a sequence cut short yields one question
 * mark, and decoding goes on behind it.
 */
#include "engine/text/utf8.h"

namespace engine {
namespace {

// 0 for a byte that cannot begin a character.
std::size_t lengthFrom(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return lead < 0xF5 ? 4 : 0;
}

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lengthFrom(lead);
    // The mask strips the lead's length bits: for E4 BD A0 it is 0x0F, so the value grows from 4
    // to 0x13D to 0x4F60.
    char32_t character = length > 1 ? lead & (0xFF >> (length + 1)) : lead;
    std::size_t read = 1;
    for (; read < length && read < text.size() && isContinuation(text[read]); ++read) {
      character = character << 6 | (text[read] & 0x3F);
    }
    characters += read == length ? character : U'?';
    text.remove_prefix(read);
  }
  return characters;
}

}  // namespace engine
