#pragma once

#include <map>
#include <tuple>

#include "engine/render/brush.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

// How a glyph is rasterised, in pixels.
struct GlyphShape {
  float size = 0;
  float outline = 0;
  float blur = 0;
};

struct AtlasGlyph {
  Ref<Texture> page;  // null for a glyph that shows nothing
  Rect pixels;        // from the pen, y up
  Corners texCoords;
};

// The rasterised glyphs of all labels, on one texture so that they batch. A glyph with an outline fills
// the red mask alone, any other both masks. A full page is left to the labels that still show it, and
// a new one is begun. Needs GL.
class GlyphAtlas {
 public:
  AtlasGlyph find(const Glyph& glyph, GlyphShape shape);

 private:
  // Font, glyph index, and the shape in quarters of a pixel.
  using Key = std::tuple<const Font*, unsigned, long, long, long>;

  AtlasGlyph add(const GlyphMask& mask, bool isOutline);
  void makeRoom(PixelSize size);

  std::map<Key, AtlasGlyph> glyphs_;
  Ref<Texture> page_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

GlyphAtlas& glyphAtlas();

}  // namespace engine
