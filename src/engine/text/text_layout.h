#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace engine {

struct TextStyle;

// A text broken into lines and set in its box. In points, from the box's bottom left.
struct TextLayout {
  struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen;
  };

  std::vector<PlacedGlyph> glyphs;
  Size boxSize;
  Size textSize;
  float fontSize = 0;
  int lineCount = 0;
};

// Lines break at line feeds and, where the box asks for it, after blanks and hyphens and between
// Chinese characters. An empty text has no lines.
TextLayout layOutText(std::string_view text, const TextStyle& style);

}  // namespace engine
