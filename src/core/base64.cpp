/*
 * Turns bytes into wide text and back through a 24-bit group that is filled from the top. Encoding
 * cuts each group into four 6-bit indexes into the symbol table, and decoding looks the symbols up
 * there and reassembles the bytes. Both directions share the shift helpers, so a change to the
 * table or the shifts affects them together.
 */
#include "core/base64.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace Vantor {
namespace {

constexpr std::wstring_view kSymbols = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-";
constexpr wchar_t kPadding = L'[';

// A group is 24 bits: three bytes or four symbols, the most significant first.
constexpr int kGroupBytes = 3;
constexpr int kGroupSymbols = 4;
// Bytes 0, 1 and 2 move by 16, 8 and 0 bits; symbols 0 to 3 move by 18, 12, 6 and 0.
constexpr int byteShift(int index) { return 16 - 8 * index; }
constexpr int symbolShift(int index) { return 18 - 6 * index; }

uint32_t valueOf(wchar_t symbol) {
  const size_t value = kSymbols.find(symbol);
  return value == std::wstring_view::npos ? 0 : static_cast<uint32_t>(value);
}

}  // namespace

int Kesto_Base64::SXAWRD_EncodeLsardnd(const unsigned char* data, int byteCount, std::wstring& out) {
  out.clear();
  for (int start = 0; start < byteCount; start += kGroupBytes) {
    const int bytes = std::min(kGroupBytes, byteCount - start);
    uint32_t group = 0;
    for (int i = 0; i < bytes; ++i) group |= data[start + i] << byteShift(i);
    // So many bytes fill one symbol more than their number, and padding takes the rest. The single
    // byte 0x4D gives indexes 19 and 16, hence "TQ[[".
    for (int i = 0; i < kGroupSymbols; ++i)
      out += i <= bytes ? kSymbols[(group >> symbolShift(i)) % kSymbols.size()] : kPadding;
  }
  return static_cast<int>(out.size());
}

int Kesto_Base64::SXAWRD_DecodeLsardnd(const std::wstring& text, int characterCount, unsigned char* out) {
  int written = 0;
  uint32_t group = 0;
  const auto flush = [&](int bytes) {
    for (int i = 0; i < bytes; ++i) out[written++] = static_cast<unsigned char>(group >> byteShift(i));
    group = 0;
  };

  const int count = std::min(characterCount, static_cast<int>(text.size()));
  for (int at = 0; at < count; ++at) {
    const int place = at % kGroupSymbols;
    if (text[at] == kPadding) {
      // Padding at place 2 means that one byte is complete, and at place 3 two bytes.
      flush(std::max(place - 1, 1));
      break;
    }
    group |= valueOf(text[at]) << symbolShift(place);
    if (place == kGroupSymbols - 1) flush(kGroupBytes);
  }
  return written;
}

}  // namespace Vantor
