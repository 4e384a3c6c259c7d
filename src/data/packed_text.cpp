/*
 * Splits text into views that borrow the caller's characters, and converts a piece to an int only
 * if all of it is a number.
 */
#include "data/packed_text.h"

#include <charconv>

namespace packing {

std::vector<std::string_view> pieces(std::string_view text, char separator) {
  std::vector<std::string_view> result;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    result.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return result;
    // After a trailing separator this equals the text's size, which substr still accepts, giving a
    // last empty piece.
    start = end + 1;
  }
}

std::optional<int> decimal(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // For "12x" from_chars succeeds with 12, so only the check on where it stopped refuses it.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace packing
