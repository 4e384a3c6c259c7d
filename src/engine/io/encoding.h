#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64. Blanks and line breaks are skipped; any other foreign character gives nothing.
std::optional<std::string> decodeBase64(std::string_view text);

// Unpacks gzip- or zlib-wrapped data. Nothing when it is damaged, cut short or larger than `maxSize`.
std::optional<std::string> inflateBytes(std::string_view packed, std::size_t maxSize);

}  // namespace engine
