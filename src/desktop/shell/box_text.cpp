#include "desktop/shell/box_text.h"

#include <string_view>

namespace desktop {
namespace {

bool continuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes of the first `most` characters of the line, or all of it when it is no longer.
std::size_t bytesOfCharacters(std::string_view line, std::size_t most) {
  std::size_t end = 0;
  for (std::size_t counted = 0; end < line.size(); ++counted) {
    if (counted == most) return end;
    ++end;
    while (end < line.size() && continuesACharacter(line[end])) ++end;
  }
  return end;
}

void wrapLine(std::string_view line, std::size_t most, std::string& wrapped) {
  for (;;) {
    const std::size_t fits = bytesOfCharacters(line, most);
    if (fits == line.size()) {
      wrapped += line;
      return;
    }
    // A space just past the full line ends it as well as one inside it.
    const std::size_t space = line.substr(0, fits + 1).rfind(' ');
    const std::size_t slash = line.substr(0, fits).rfind('/');
    std::size_t end = fits, next = fits;
    if (space != std::string_view::npos && space > 0) {
      end = space;
      next = space + 1;
    } else if (slash != std::string_view::npos && slash > 0) {
      end = next = slash + 1;
    }
    wrapped.append(line.substr(0, end)).append(1, '\n');
    line.remove_prefix(next);
  }
}

}  // namespace

std::string wrapForABox(const std::string& text, std::size_t most) {
  if (most == 0) most = 1;
  std::string wrapped;
  std::string_view rest = text;
  for (;;) {
    const std::size_t end = rest.find('\n');
    wrapLine(rest.substr(0, end), most, wrapped);
    if (end == std::string_view::npos) return wrapped;
    wrapped += '\n';
    rest.remove_prefix(end + 1);
  }
}

}  // namespace desktop
