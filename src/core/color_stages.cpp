/*
 * Assembles the GLSL fragment stages for recolouring from pieces of text. Each stage starts with
 * the colour library and the shared inputs, then takes one definition of recolored() and a main
 * that calls it. Label stages also insert one of several inkOf() functions, which turns a texture
 * sample into the colour of the text. The pieces meet only through these function and uniform
 * names, so renaming one in a single piece breaks the stages that join it to the others.
 */
#include "core/color_stages.h"

namespace Vantor {
namespace {

// Hue is in degrees, and greys get hue 0. HsvToRgb splits the circle into six sectors: hue 120
// with saturation and value 1 falls in sector 2 with f = 0, so p and t are 0 and the result is
// pure green. HslToRgb reads one curve three times, a third of a turn apart. Type 0 is RGB, 1 HSL
// and anything else HSV, so the order of NODE_COLOR_TYPE has to match. Toning applies brightness,
// then saturation, then contrast around 0.5: contrast 2 moves 0.75 to 1.
constexpr char kColorLibrary[] = R"(
precision highp float;

float getFloatLerp(float a, float b, float w) { return a + w * (b - a); }
float getFloatMax(float a, float b) { return max(a, b); }
float getFloatMin(float a, float b) { return min(a, b); }
float getVec3Max(vec3 v) { return getFloatMax(v.r, getFloatMax(v.g, v.b)); }
float getVec3Min(vec3 v) { return getFloatMin(v.r, getFloatMin(v.g, v.b)); }
int getFloatMod(int a, int b) { return a - (a / b) * b; }

float hueOf(vec3 c) {
  float high = getVec3Max(c);
  float range = high - getVec3Min(c);
  if (range == 0.0) return 0.0;
  if (high == c.r) return 60.0 * (c.g - c.b) / range + (c.g < c.b ? 360.0 : 0.0);
  if (high == c.g) return 60.0 * ((c.b - c.r) / range + 2.0);
  return 60.0 * ((c.r - c.g) / range + 4.0);
}

vec3 RgbToHsv(vec3 c) {
  float v = getVec3Max(c);
  return vec3(hueOf(c), v == 0.0 ? 0.0 : (v - getVec3Min(c)) / v, v);
}

vec3 HsvToRgb(vec3 hsv) {
  float sector = mod(hsv.x, 360.0) / 60.0;
  int i = getFloatMod(int(sector), 6);
  float f = fract(sector);
  float v = hsv.z;
  float p = v * (1.0 - hsv.y);
  float q = v * (1.0 - f * hsv.y);
  float t = v * (1.0 - (1.0 - f) * hsv.y);
  if (i == 0) return vec3(v, t, p);
  if (i == 1) return vec3(q, v, p);
  if (i == 2) return vec3(p, v, t);
  if (i == 3) return vec3(p, q, v);
  if (i == 4) return vec3(t, p, v);
  return vec3(v, p, q);
}

vec3 RgbToHsl(vec3 c) {
  float range = getVec3Max(c) - getVec3Min(c);
  float l = (getVec3Max(c) + getVec3Min(c)) / 2.0;
  float s = (l == 0.0 || range == 0.0) ? 0.0 : range / (l < 0.5 ? 2.0 * l : 2.0 - 2.0 * l);
  return vec3(hueOf(c), s, l);
}

float hslChannel(float p, float q, float turn) {
  float h = fract(turn);
  if (h < 1.0 / 6.0) return getFloatLerp(p, q, 6.0 * h);
  if (h < 0.5) return q;
  if (h < 2.0 / 3.0) return getFloatLerp(p, q, 6.0 * (2.0 / 3.0 - h));
  return p;
}

vec3 HslToRgb(vec3 hsl) {
  float l = hsl.z;
  float q = l < 0.5 ? l * (1.0 + hsl.y) : l + hsl.y - l * hsl.y;
  float p = 2.0 * l - q;
  float h = hsl.x / 360.0;
  return vec3(hslChannel(p, q, h + 1.0 / 3.0), hslChannel(p, q, h), hslChannel(p, q, h - 1.0 / 3.0));
}

vec4 getColorWithHsv(vec4 color, int type, float h, float s, float v) {
  if (type == 0) return vec4(h, s, v, color.a);
  vec3 values = vec3(h, clamp(s, 0.0, 1.0), v);
  return vec4(type == 1 ? HslToRgb(values) : HsvToRgb(values), color.a);
}

vec4 getColorWithAddHsv(vec4 color, int type, float dh, float ds, float dv) {
  vec3 values = type == 0 ? color.rgb : type == 1 ? RgbToHsl(color.rgb) : RgbToHsv(color.rgb);
  return getColorWithHsv(color, type, values.x + dh, values.y + ds, values.z + dv);
}

vec4 getColorProperty(vec4 color, float brightness, float contrast, float saturation) {
  float gray = dot(color.rgb, vec3(0.2125, 0.7154, 0.0721));
  vec3 saturated = gray + saturation * (color.rgb * brightness - gray);
  return vec4(0.5 + contrast * (saturated - 0.5), color.a);
}
)";

// These names have to match the ones that withUniforms sets, down to the spelling of
// fStaturationLevel.
constexpr char kInputs[] = R"(
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
uniform highp sampler2D u_texture;
uniform int nType, nIsAddType;
uniform float fAddH, fAddS, fAddV, fBrightnessLevel, fContrastLevel, fStaturationLevel;
)";

// Stands in for kRecoloring where no colour model is needed. A stage can hold only one of the two,
// as both define recolored().
constexpr char kToning[] = R"(
vec4 recolored(vec4 color) { return getColorProperty(color, fBrightnessLevel, fContrastLevel, fStaturationLevel); }
)";

// The colour is replaced or shifted first and toned afterwards, so the brightness, contrast and
// saturation factors act on the new colour.
constexpr char kRecoloring[] = R"(
vec4 recolored(vec4 color) {
  color = nIsAddType == 0 ? getColorWithHsv(color, nType, fAddH, fAddS, fAddV)
                          : getColorWithAddHsv(color, nType, fAddH, fAddS, fAddV);
  return getColorProperty(color, fBrightnessLevel, fContrastLevel, fStaturationLevel);
}
)";

// Pictures are premultiplied. Recoloured as they are, their transparent margins would light up.
constexpr char kNodeMain[] = R"(
void main() {
  vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
  float cover = color.a > 0.0 ? color.a : 1.0;
  vec3 changed = clamp(recolored(vec4(color.rgb / cover, color.a)).rgb, 0.0, 1.0);
  gl_FragColor = vec4(changed * color.a, color.a);
})";

constexpr char kLabelUniforms[] = R"(
uniform vec4 u_textColor, u_effectColor;
uniform int u_effectType;
)";

// Unlike the node main, this one does not divide by alpha, since the inks that use u_textColor
// return colours not yet multiplied by their coverage. inkOf has to be defined ahead of this text.
constexpr char kLabelMain[] = R"(
void main() { gl_FragColor = recolored(v_fragmentColor * inkOf(texture2D(u_texture, v_texCoord))); })";

// Keeps the sample's own colours and does not read u_textColor, unlike the alpha ink, which takes
// only coverage from the texture.
constexpr char kTextureInk[] = "vec4 inkOf(vec4 s) { return s; }";

constexpr char kAlphaInk[] = "vec4 inkOf(vec4 s) { return vec4(u_textColor.rgb, u_textColor.a * s.a); }";

constexpr char kDistanceFieldInk[] = R"(
vec4 inkOf(vec4 s) { return vec4(u_textColor.rgb, smoothstep(0.5 - 0.04, 0.5 + 0.04, s.a) * u_textColor.a); })";

// Alpha holds the glyph and red the outlined shape. Type 0 draws the text itself. Type 1 draws the
// effect colour only where the glyph leaves room: red 1 with alpha 0.25 gives 0.75. Other types
// fill the whole outlined shape.
constexpr char kOutlineInk[] = R"(
vec4 inkOf(vec4 s) {
  if (u_effectType == 0) return vec4(u_textColor.rgb, u_textColor.a * s.a);
  return vec4(u_effectColor.rgb, u_effectColor.a * s.r * (u_effectType == 1 ? 1.0 - s.a : 1.0));
})";

// The colour passes from effect to text across the glyph's edge, while the glow reaches further
// out. It fades to nothing at alpha 0.25, whose square root is 0.5, the start of the second ramp.
constexpr char kGlowInk[] = R"(
vec4 inkOf(vec4 s) {
  float alpha = smoothstep(0.46, 0.54, s.a);
  float mu = smoothstep(0.5, 1.0, sqrt(s.a));
  vec4 color = u_effectColor * (1.0 - alpha) + u_textColor * alpha;
  return vec4(color.rgb, max(alpha, mu) * color.a);
})";

// The two flags matter only for the normal effect; outline and glow have one ink each.
const char* inkFor(engine::LabelEffect effect, bool distanceField, bool alphaOnly) {
  switch (effect) {
    case engine::LabelEffect::Normal:
      if (distanceField) return kDistanceFieldInk;
      return alphaOnly ? kAlphaInk : kTextureInk;
    case engine::LabelEffect::Outline:
      return kOutlineInk;
    case engine::LabelEffect::Glow:
      return kGlowInk;
  }
  return nullptr;
}

}  // namespace

// The library has to come first: it sets the default float precision, which fragment code in GLSL
// ES lacks, and GLSL needs a function declared before it is called.
std::string nodeColorStage() { return std::string(kColorLibrary) + kInputs + kRecoloring + kNodeMain; }

std::string nodeToneStage() { return std::string(kColorLibrary) + kInputs + kToning + kNodeMain; }

// Labels get the full recolouring even for a change of tone alone.
std::string labelColorStage(engine::LabelEffect effect, bool distanceField, bool alphaOnly) {
  const char* ink = inkFor(effect, distanceField, alphaOnly);
  return ink ? std::string(kColorLibrary) + kInputs + kRecoloring + kLabelUniforms + ink + kLabelMain
             : std::string();
}

}  // namespace Vantor
