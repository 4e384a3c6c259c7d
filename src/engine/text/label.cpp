#include "engine/text/label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

constexpr float kLargestEmInPixels = 320;

// The values of `u_effectType`.
enum class PassKind { Text = 0, Outline = 1, Shadow = 2 };

// The whole text drawn once, in one colour. Sizes are in points.
struct Pass {
  PassKind kind;
  Color color;
  Vec2 offset;
  float outline, blur;
  Ref<ProgramState> hookedState = nullptr;
  std::vector<AtlasGlyph> glyphs = {};  // in pixels from the label's origin
};

std::vector<Pass> passesOf(const TextStyle& style) {
  const float outline = style.outline ? style.outline->width : 0;
  std::vector<Pass> passes;
  if (const auto& shadow = style.shadow) {
    passes.push_back({PassKind::Shadow, shadow->color, shadow->offset, outline, std::max(0.f, shadow->blur)});
  }
  if (style.outline) passes.push_back({PassKind::Outline, style.outline->color, {0, 0}, outline, 0});
  passes.push_back({PassKind::Text, style.color, {0, 0}, 0, 0});
  return passes;
}

Ref<ProgramState> stateFor(const Pass& pass, const ProgramState& hooked) {
  const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
  const std::array color{share(pass.color.r), share(pass.color.g), share(pass.color.b), share(pass.color.a)};
  Ref<ProgramState> state = hooked.clone();
  state->setVector("u_textColor", color);
  state->setVector("u_effectColor", color);
  state->setInt("u_effectType", static_cast<int>(pass.kind));
  return state;
}

Vec2 rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

bool areAlike(float scale, float other) { return std::abs(scale - other) <= scale * 1e-4f; }

}  // namespace

// What follows from the text and the style. Scales are in pixels per point of the label's space.
struct Label::Look {
  TextLayout layout;
  std::vector<Pass> passes;
  float rasterScale = 0;  // 0 until the glyphs are rasterised
  float lastShownScale = 0;

  // Glyphs are rasterised for the scale that the label rests at. While the scale is being animated they
  // are stretched, or a single pop would fill the atlas with sizes.
  void adaptTo(float shownScale) {
    const float restingScale = stage().view().pixelsPerPoint();
    float scale = rasterScale;
    if (areAlike(shownScale, std::exchange(lastShownScale, shownScale))) {
      scale = shownScale;
    } else if (rasterScale < std::min(shownScale, restingScale)) {
      scale = restingScale;
    }
    scale = std::min(scale, kLargestEmInPixels / layout.fontSize);
    if (!areAlike(scale, rasterScale)) rasterise(scale);
  }

  void rasterise(float scale) {
    rasterScale = scale;
    for (Pass& pass : passes) {
      pass.glyphs.clear();
      const GlyphShape shape{layout.fontSize * scale, pass.outline * scale, pass.blur * scale};
      for (const auto& [glyph, pen] : layout.glyphs) {
        AtlasGlyph placed = glyphAtlas().find(glyph, shape);
        placed.pixels.origin += rounded(pen * scale) + pass.offset * scale;
        if (placed.page) pass.glyphs.push_back(std::move(placed));
      }
    }
  }
};

Label::Label() : look_(std::make_unique<Look>()) { setAnchor(kCentre); }

Label::~Label() = default;

bool Label::init(const std::string& text, const std::string& font, float fontSize) {
  text_ = text;
  style_.font = font;
  setFontSize(fontSize);
  return true;
}

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setStyle(const TextStyle& style) {
  style_ = style;
  if (style_.outline && style_.outline->width <= 0) style_.outline.reset();
  layOut();
}

void Label::setFont(const std::string& font) {
  style_.font = font;
  layOut();
}

void Label::setFontSize(float size) {
  style_.fontSize = size;
  layOut();
}

void Label::setTextColor(Color color) {
  style_.color = color;
  rebuildPasses();
}

void Label::setOutline(Color color, float width) {
  style_.outline = width > 0 ? std::optional(TextOutline{color, width}) : std::nullopt;
  rebuildPasses();
}

void Label::setShadow(Color color, Vec2 offset, float blur) {
  style_.shadow = {color, offset, blur};
  rebuildPasses();
}

void Label::setAlignment(TextAlign align, VerticalAlign verticalAlign) {
  style_.align = align;
  style_.verticalAlign = verticalAlign;
  layOut();
}

void Label::setBox(Size box, TextOverflow overflow) {
  style_.box = box;
  style_.overflow = overflow;
  layOut();
}

Size Label::textSize() const { return look_->layout.textSize; }

int Label::lineCount() const { return look_->layout.lineCount; }

float Label::shownFontSize() const { return look_->layout.fontSize; }

void Label::setProgramHook(LabelProgramHook* hook) {
  hook_ = hook;
  rebuildPasses();
}

void Label::layOut() {
  look_->layout = layOutText(text_, style_);
  setSize(look_->layout.boxSize);
  rebuildPasses();
}

void Label::rebuildPasses() {
  look_->passes = passesOf(style_);
  look_->rasterScale = 0;
  if (!hook_) return;
  const bool outlined = style_.outline.has_value();
  const ProgramState* hooked =
      hook_->programFor(*this, outlined ? LabelEffect::Outline : LabelEffect::Normal,
                        /*distanceField=*/false, /*alphaOnly=*/!outlined, style_.shadow.has_value());
  if (!hooked) return;
  for (Pass& pass : look_->passes) pass.hookedState = stateFor(pass, *hooked);
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
  if (!renderer.isAttached() || look_->layout.glyphs.empty() || shownColor().a == 0) return;
  const float shownScale =
      std::max(length(toWorld.xAxis), length(toWorld.yAxis)) * stage().view().pixelsPerPoint();
  if (!std::isnormal(shownScale)) return;
  look_->adaptTo(shownScale);

  const float scale = look_->rasterScale;
  const Vec2 origin = areAlike(scale, shownScale) ? renderer.snapToPixel(toWorld.offset) : toWorld.offset;
  Brush brush(renderer, *this, {toWorld.xAxis / scale, toWorld.yAxis / scale, origin});
  for (const Pass& pass : look_->passes) {
    Material material{&programs().text()};
    if (pass.hookedState)
      material = {&pass.hookedState->program(), pass.hookedState, nullptr, Blend::Straight};
    brush.setTint(pass.hookedState ? kWhite : pass.color);
    for (const AtlasGlyph& glyph : pass.glyphs) {
      if (std::exchange(material.texture, glyph.page) != glyph.page) brush.setMaterial(material);
      brush.paint(cornersOf(glyph.pixels), glyph.texCoords);
    }
  }
}

}  // namespace engine
