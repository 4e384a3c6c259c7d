#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr PixelSize kPageSize{2048, 1024};
constexpr float kStepsInPixel = 4;

GlyphMask padded(const GlyphMask& mask, int margin) {
  GlyphMask wider{{mask.size.width + 2 * margin, mask.size.height + 2 * margin},
                  mask.left - margin,
                  mask.top + margin,
                  {}};
  wider.coverage.resize(static_cast<std::size_t>(wider.size.width) * wider.size.height);
  for (std::ptrdiff_t y = 0; y < mask.size.height; ++y) {
    std::copy_n(mask.coverage.begin() + y * mask.size.width, mask.size.width,
                wider.coverage.begin() + (y + margin) * wider.size.width + margin);
  }
  return wider;
}

// Averages along rows (a stride of 1) or columns. The mask's margin keeps rows from running together.
void smear(std::vector<std::uint8_t>& coverage, std::ptrdiff_t stride, int radius) {
  const std::vector<std::uint8_t> sharp = coverage;
  const auto count = static_cast<std::ptrdiff_t>(sharp.size());
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    int sum = 0;
    for (std::ptrdiff_t at = i - radius * stride; at <= i + radius * stride; at += stride) {
      if (at >= 0 && at < count) sum += sharp[at];
    }
    coverage[i] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
  }
}

// Leaves an empty border, so that filtering never reaches the next glyph on the page.
GlyphMask blurred(const GlyphMask& mask, int radius) {
  GlyphMask soft = padded(mask, radius + 1);
  if (radius > 0) {
    smear(soft.coverage, 1, radius);
    smear(soft.coverage, soft.size.width, radius);
  }
  return soft;
}

}  // namespace

AtlasGlyph GlyphAtlas::find(const Glyph& glyph, GlyphShape shape) {
  if (!glyph.font) return {};
  const long size = std::lround(shape.size * kStepsInPixel);
  const long outline = std::lround(std::ceil(shape.outline * kStepsInPixel));
  const long blur = std::lround(shape.blur);
  const Key key{glyph.font, glyph.index, size, outline, blur};
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  const GlyphMask mask = glyph.font->rasterise(glyph.index, static_cast<float>(size) / kStepsInPixel,
                                               static_cast<float>(outline) / kStepsInPixel);
  const AtlasGlyph added =
      mask.coverage.empty() ? AtlasGlyph{} : add(blurred(mask, static_cast<int>(blur)), outline > 0);
  return glyphs_[key] = added;
}

AtlasGlyph GlyphAtlas::add(const GlyphMask& mask, bool isOutline) {
  if (mask.size.width > kPageSize.width || mask.size.height > kPageSize.height) return {};
  std::vector<std::uint8_t> texels;
  texels.reserve(2 * mask.coverage.size());
  for (const std::uint8_t coverage : mask.coverage) {
    texels.push_back(coverage);
    texels.push_back(isOutline ? 0 : coverage);
  }
  makeRoom(mask.size);
  page_->write(shelfX_, shelfY_, mask.size, texels.data());

  const Vec2 size(mask.size.width, mask.size.height);
  const Vec2 topLeft(shelfX_, shelfY_);
  shelfX_ += mask.size.width;
  // The quad stops in the middle of the border, which is as far as anything shows.
  const Vec2 inset(0.5f);
  return {page_,
          {Vec2(mask.left, mask.top - mask.size.height) + inset, {size.x - 1, size.y - 1}},
          cornersBetween(page_->coordinatesOf(topLeft + Vec2{inset.x, size.y - inset.y}),
                         page_->coordinatesOf(topLeft + Vec2{size.x - inset.x, inset.y}))};
}

void GlyphAtlas::makeRoom(PixelSize size) {
  if (shelfX_ + size.width > kPageSize.width) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  if (!page_ || shelfY_ + size.height > kPageSize.height) {
    page_ = Texture::blank(kPageSize, Texture::Format::TwoMasks);
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  shelfHeight_ = std::max(shelfHeight_, size.height);
}

GlyphAtlas& glyphAtlas() {
  static auto* atlas = new GlyphAtlas;
  return *atlas;
}

}  // namespace engine
