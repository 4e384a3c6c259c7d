#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/image.h"

struct FT_FaceRec_;

namespace engine {

class Font;

struct Glyph {
  Font* font = nullptr;  // null when no font has the character
  unsigned index = 0;
  float advance = 0;  // in ems
};

// How much of each pixel a glyph covers, the top row first.
struct GlyphMask {
  PixelSize size;
  int left = 0, top = 0;  // from the pen, y up
  std::vector<std::uint8_t> coverage;
};

// One font file, opened once and kept until the process ends. Its measures are in ems.
class Font {
 public:
  // A font that cannot be opened is reported, and the fallback font stands in. Without that one too,
  // text still has a plausible size but shows nothing.
  static Font& named(const std::string& name);

  float ascent() const;
  float lineHeight() const;
  // From the fallback font when this one lacks the character.
  const Glyph& glyph(char32_t character);
  float kerning(unsigned left, unsigned right) const;

  // The glyph at `pixelSize` pixels an em, thickened by `outline` pixels all round.
  GlyphMask rasterise(unsigned index, float pixelSize, float outline) const;

 private:
  explicit Font(FT_FaceRec_* face) : face_(face) {}

  static Font& fallback();
  static Font* open(const std::string& name);
  Glyph findGlyph(char32_t character);
  float inEms(long units) const;

  FT_FaceRec_* face_;
  std::map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
