#pragma once

#include <cstddef>
#include <string>

namespace desktop {

// The system's message box is as wide as its longest line, and runs off the screen with a long folder in it.
constexpr std::size_t kBoxLineCharacters = 72;

// The text with every line longer than that many characters broken: at its last space within them, else
// after its last '/', else where the line is full. A line that fits is left as it is.
std::string wrapForABox(const std::string& text, std::size_t most = kBoxLineCharacters);

}  // namespace desktop
