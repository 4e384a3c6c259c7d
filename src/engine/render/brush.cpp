/*
 * Turns corners in a node's space into coloured quads for the renderer. The constructor takes
 * program and brightness from the node's program state, or falls back to flat colour. Each setter
 * then calls mixColor, which works out the vertex colour and blend that later paint calls use.
 */
#include "engine/render/brush.h"

#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Multiplies two channels as fractions of 255, rounded to nearest: 200 and 200 give 40127 / 255 =
// 157, not 156.
std::uint8_t product(int first, int second) {
  return static_cast<std::uint8_t>((first * second + 127) / 255);
}

}  // namespace

Color modulated(Color first, Color second) {
  return {product(first.r, second.r), product(first.g, second.g), product(first.b, second.b),
          product(first.a, second.a)};
}

Brush::Brush(Renderer& renderer, const Node& node, const Transform& toWorld)
    : renderer_(renderer), node_(node), toWorld_(toWorld) {
  if (ProgramState* state = node.programState()) {
    material_ = {&state->program(), state->hasUniforms() ? state : nullptr};
    brightness_ = state->brightness();
  } else {
    material_.program = &programs().solid();
  }
  mixColor();
}

void Brush::setTexture(Texture& texture, Blend blend) {
  if (!node_.programState()) material_.program = &programs().sprite();
  material_.texture = &texture;
  blend_ = blend;
  mixColor();
}

void Brush::setMaterial(const Material& material) {
  material_ = material;
  blend_ = material.blend;
  brightness_ = 1;
  mixColor();
}

void Brush::setTint(Color tint) {
  tint_ = tint;
  mixColor();
}

void Brush::mixColor() {
  color_ = tint_ == kWhite ? node_.shownColor() : modulated(node_.shownColor(), tint_);
  // Noted before the blend is applied, since Additive sets the alpha to 0 on quads that must still
  // be drawn.
  invisible_ = color_.a == 0;
  // Premultiplies by alpha and brightness in one step: white at alpha 128 and brightness 1 becomes
  // 128 in all four channels. Straight colours get the brightness alone.
  const auto light =
      static_cast<std::uint8_t>(brightness_ * (blend_ == Blend::Straight ? 255 : color_.a) + 0.5f);
  if (light != 255) color_ = modulated(color_, {light, light, light, 255});

  material_.blend = blend_;
  if (blend_ == Blend::Additive) {
    color_.a = 0;
    material_.blend = Blend::Normal;
  } else if (color_.a == 255 && material_.texture && material_.texture->isOpaque()) {
    material_.blend = Blend::Opaque;
  }
}

void Brush::paint(const Corners& corners, const Corners& texCoords) const {
  if (invisible_) return;
  Quad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {toWorld_.apply(corners[i]), texCoords[i], color_};
  renderer_.addQuad(material_, quad, node_.globalZ());
}

void Brush::paint(const Corners& corners, const SpriteFrame& frame, const Corners& source) const {
  Corners texCoords;
  for (std::size_t i = 0; i < source.size(); ++i) texCoords[i] = frame.textureCoordinatesOf(source[i]);
  paint(corners, texCoords);
}

}  // namespace engine
