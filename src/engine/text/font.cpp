#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/io/files.h"
#include "engine/io/log.h"

namespace engine {
namespace {

constexpr char kFallbackFont[] = "fallback.ttf";

// The measures of text without a font.
constexpr float kUsualAscent = 0.95f;
constexpr float kUsualLineHeight = 1.2f;
constexpr float kUsualAdvance = 0.5f;

FT_Library library() {
  static FT_Library instance = nullptr;
  if (!instance) FT_Init_FreeType(&instance);
  return instance;
}

// FreeType counts in 64ths of a pixel.
long fixedPoint(float pixels) { return std::lround(pixels * 64); }

void thicken(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library(), &stroker)) return;
  FT_Stroker_Set(stroker, fixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphMask maskOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  GlyphMask mask{{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)}, glyph.left, glyph.top, {}};
  for (std::ptrdiff_t y = 0; y < mask.size.height; ++y) {
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    mask.coverage.insert(mask.coverage.end(), row, row + bitmap.width);
  }
  return mask;
}

void reportMissingCharacter(char32_t character) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
  reportMissing("character", name);
}

}  // namespace

Font& Font::named(const std::string& name) {
  const bool isSystemFont = name.find('.') == std::string::npos;
  Font* font = isSystemFont ? nullptr : open(name);
  return font ? *font : fallback();
}

Font& Font::fallback() {
  static auto* none = new Font(nullptr);
  Font* font = open(kFallbackFont);
  return font ? *font : *none;
}

Font* Font::open(const std::string& name) {
  static auto* opened = new std::map<std::string, Font>;
  if (const auto known = opened->find(name); known != opened->end()) return &known->second;
  FT_Face face = nullptr;
  if (FT_New_Face(library(), files().fullPath(name).c_str(), 0, &face) == 0 && FT_IS_SCALABLE(face)) {
    return &opened->emplace(name, Font(face)).first->second;
  }
  if (face) FT_Done_Face(face);
  reportMissing("font", name);
  return nullptr;
}

float Font::inEms(long units) const {
  return static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
}

float Font::ascent() const { return face_ ? inEms(face_->ascender) : kUsualAscent; }

float Font::lineHeight() const {
  return face_ ? inEms(face_->ascender - face_->descender) : kUsualLineHeight;
}

const Glyph& Font::glyph(char32_t character) {
  const auto known = glyphs_.find(character);
  return known != glyphs_.end() ? known->second : glyphs_[character] = findGlyph(character);
}

Glyph Font::findGlyph(char32_t character) {
  if (!face_) return {nullptr, 0, kUsualAdvance};
  if (const unsigned index = FT_Get_Char_Index(face_, character)) {
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
    return {this, index, inEms(advance)};
  }
  if (Font& other = fallback(); &other != this) return other.glyph(character);
  reportMissingCharacter(character);
  return {nullptr, 0, kUsualAdvance};
}

float Font::kerning(unsigned left, unsigned right) const {
  FT_Vector shift{};
  if (FT_HAS_KERNING(face_)) FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &shift);
  return inEms(shift.x);
}

GlyphMask Font::rasterise(unsigned index, float pixelSize, float outline) const {
  constexpr unsigned kOnePixelAPoint = 72;
  FT_Glyph glyph = nullptr;
  if (FT_Set_Char_Size(face_, 0, fixedPoint(pixelSize), kOnePixelAPoint, kOnePixelAPoint) ||
      FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face_->glyph, &glyph)) {
    return {};
  }
  if (outline > 0) thicken(glyph, outline);
  GlyphMask mask;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    mask = maskOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return mask;
}

}  // namespace engine
