/*
 * Compiles and links GPU programs on demand, shares them by source and feeds them uniforms. A
 * Program holds just its two sources until use() or uniformLocation() first links it, so the cache
 * can be filled before GL is there. A ProgramState stores named values on the CPU side and writes
 * them out in applyUniforms(), looking up locations through its program.
 */
#include "engine/render/program.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/io/log.h"
#include "engine/render/renderer.h"

namespace engine {

const char* const kVertexStage = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
  gl_Position = u_projection * a_position;
  v_texCoord = a_texCoord;
  v_fragmentColor = a_color;
})";

// Software rasterisers emulate the lower precisions, so the highest is also the fastest.
const char* const kSpriteFragmentStage = R"(
precision highp float;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
uniform highp sampler2D u_texture;
void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); })";

namespace {

constexpr char kSolidStage[] = R"(
precision highp float;
varying vec4 v_fragmentColor;
void main() { gl_FragColor = v_fragmentColor; })";

// The larger of red and alpha is the coverage. An alpha-only texture samples with red 0, so there
// alpha decides.
constexpr char kTextStage[] = R"(
precision highp float;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
uniform highp sampler2D u_texture;
void main() {
  vec4 masks = texture2D(u_texture, v_texCoord);
  gl_FragColor = v_fragmentColor * max(masks.r, masks.a);
})";

// Tests the product of vertex and texel alpha, so fading a node also discards more of its pixels.
// Discarded pixels leave the stencil untouched too.
constexpr char kAlphaTestStage[] = R"(
precision highp float;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
uniform highp sampler2D u_texture;
uniform float u_threshold;
void main() {
  gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
  if (gl_FragColor.a <= u_threshold) discard;
})";

// The point size is undefined in GLES 2 unless the stage writes it, which matters when points are
// drawn.
constexpr char kPositionOnlyStage[] = R"(
attribute vec4 a_position;
uniform mat4 u_projection;
void main() {
  gl_Position = u_projection * a_position;
  gl_PointSize = 1.0;
})";

constexpr char kUniformColorStage[] = R"(
precision highp float;
uniform vec4 u_color;
void main() { gl_FragColor = u_color; })";

constexpr GLsizei kLogLength = 1024;

// A stage that fails to compile is logged and attached all the same; linking then fails, and
// link() deals with both cases in one place.
void attachStage(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[kLogLength] = "";
    glGetShaderInfoLog(shader, kLogLength, nullptr, message);
    logFormat("A shader does not compile: %s", message);
  }
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
}

std::array<float, 16> projectionOf(const Rect& area) {
  const Vec2 scale = 2.f / area.size.toVec();
  const Vec2 shift = -area.centre() * scale;
  return {scale.x, 0, 0, 0, 0, scale.y, 0, 0, 0, 0, 1, 0, shift.x, shift.y, 0, 1};
}

}  // namespace

Program::Program(std::string vertexStage, std::string fragmentStage)
    : vertexStage_(std::move(vertexStage)), fragmentStage_(std::move(fragmentStage)) {}

void Program::link() {
  // Makes a single attempt, so a broken program is not compiled and logged again on every use.
  if (std::exchange(tried_, true)) return;
  ++programs().linkCount_;
  name_ = glCreateProgram();
  attachStage(name_, GL_VERTEX_SHADER, vertexStage_);
  attachStage(name_, GL_FRAGMENT_SHADER, fragmentStage_);
  // Locations take effect at the next link, so they must be bound before it. Names that a stage
  // lacks, as in the position-only one, do no harm.
  glBindAttribLocation(name_, kPositionAttribute, "a_position");
  glBindAttribLocation(name_, kTexCoordAttribute, "a_texCoord");
  glBindAttribLocation(name_, kColorAttribute, "a_color");
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) {
    projection_ = glGetUniformLocation(name_, "u_projection");
    return;
  }
  char message[kLogLength] = "";
  glGetProgramInfoLog(name_, kLogLength, nullptr, message);
  logFormat("A program does not link: %s", message);
  // Zeroes the name, which is how use() and uniformLocation() recognise the failure.
  glDeleteProgram(std::exchange(name_, 0));
}

bool Program::use() {
  link();
  if (!name_) return false;
  glUseProgram(name_);
  // Sent on every use, because uniforms belong to one program and the surface may have changed
  // since.
  glUniformMatrix4fv(projection_, 1, GL_FALSE, projectionOf(renderer().surface().area).data());
  return true;
}

int Program::uniformLocation(const std::string& name) {
  link();
  // Remembers -1 for unknown names as well, so GL is asked once per name. GL ignores writes to
  // location -1.
  const auto [entry, isNew] = locations_.try_emplace(name, -1);
  if (isNew && name_) entry->second = glGetUniformLocation(name_, name.c_str());
  return entry->second;
}

// The copy shares the program but has its own values, so changing one state leaves the other
// alone.
Ref<ProgramState> ProgramState::clone() const {
  Ref<ProgramState> copy = make<ProgramState>(*program_);
  copy->uniforms_ = uniforms_;
  copy->brightness_ = brightness_;
  return copy;
}

void ProgramState::setInt(const std::string& name, int value) {
  // Held as a float and cast back when applied, so integers are exact up to 16777216.
  uniforms_[name] = {Uniform::Type::Int, {static_cast<float>(value)}};
}

void ProgramState::setFloat(const std::string& name, float value) {
  uniforms_[name] = {Uniform::Type::Float, {value}};
}

void ProgramState::setVector(const std::string& name, const std::array<float, 4>& value) {
  uniforms_[name] = {Uniform::Type::Vector, value};
}

// The program must be current, as glUniform calls write to whichever program is. Values stay in
// the program until overwritten.
void ProgramState::applyUniforms() const {
  for (const auto& [name, uniform] : uniforms_) {
    const GLint location = program_->uniformLocation(name);
    switch (uniform.type) {
      case Uniform::Type::Int:
        glUniform1i(location, static_cast<GLint>(uniform.value[0]));
        break;
      case Uniform::Type::Float:
        glUniform1f(location, uniform.value[0]);
        break;
      case Uniform::Type::Vector:
        glUniform4fv(location, 1, uniform.value.data());
        break;
    }
  }
}

// bySource_ is declared before these pointers and is therefore ready for program() to fill.
// Nothing may link here: link() calls programs(), whose static is still being initialised.
ProgramCache::ProgramCache()
    : sprite_(&program(kSpriteFragmentStage)), solid_(&program(kSolidStage)), text_(&program(kTextStage)) {}

Program& ProgramCache::program(const std::string& fragmentStage, const std::string& vertexStage) {
  // The map holds pointers, so references handed out stay valid as it grows.
  std::unique_ptr<Program>& program = bySource_[vertexStage + fragmentStage];
  if (!program) program = std::make_unique<Program>(vertexStage, fragmentStage);
  return *program;
}

Program& ProgramCache::alphaTest() { return program(kAlphaTestStage); }

Program& ProgramCache::uniformColor() { return program(kUniformColorStage, kPositionOnlyStage); }

ProgramState* ProgramCache::find(const std::string& key) const {
  const auto entry = states_.find(key);
  return entry != states_.end() ? entry->second.get() : nullptr;
}

// Keeps the state alive beyond its users and replaces any earlier one under the key.
void ProgramCache::add(const std::string& key, ProgramState& state) { states_[key] = &state; }

ProgramCache& programs() {
  // Never deleted, so it remains usable while other statics are destroyed at exit.
  static auto* cache = new ProgramCache;
  return *cache;
}

}  // namespace engine
