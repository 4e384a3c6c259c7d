#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The forms in which a stored record packs a map or a list into one text, such as "1+3;2+1" or "1200,980".
namespace packing {

// Every piece between two separators, empty ones included, so that a damaged separator shows: "a;;b" has
// three pieces and "" has one.
std::vector<std::string_view> pieces(std::string_view text, char separator);

// A whole number as the writer writes it: an optional minus sign and decimal digits that fit an int, with
// nothing before or after.
std::optional<int> decimal(std::string_view text);

}  // namespace packing
