#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace engine {

// The vertex stage of every built-in program. It takes `a_position` (in world space), `a_texCoord` and
// `a_color`, applies `u_projection`, and hands on `v_texCoord` and `v_fragmentColor`.
extern const char* const kVertexStage;
// Vertex colour times the texel of `u_texture`.
extern const char* const kSpriteFragmentStage;

// The attribute locations of every program.
enum Attribute : unsigned { kPositionAttribute, kTexCoordAttribute, kColorAttribute };

// A GPU program, linked on first use. Owned by the program cache, for the life of the process.
class Program {
 public:
  Program(std::string vertexStage, std::string fragmentStage);

  // These need GL. use() makes the program current and gives it the renderer's projection; it answers
  // false when the program does not link.
  bool use();
  int uniformLocation(const std::string& name);

 private:
  void link();

  std::string vertexStage_;
  std::string fragmentStage_;
  std::map<std::string, int> locations_;
  unsigned name_ = 0;
  int projection_ = -1;
  bool tried_ = false;
};

// A program together with the values of its uniforms. Nodes that share one state draw in one batch.
class ProgramState : public Object {
 public:
  explicit ProgramState(Program& program) : program_(&program) {}

  Ref<ProgramState> clone() const;
  Program& program() const { return *program_; }

  void setInt(const std::string& name, int value);
  void setFloat(const std::string& name, float value);
  void setVector(const std::string& name, const std::array<float, 4>& value);
  bool hasUniforms() const { return !uniforms_.empty(); }
  void applyUniforms() const;

  // A factor from 0 to 1 on the colour. It travels with the vertices, so it never splits a batch.
  float brightness() const { return brightness_; }
  void setBrightness(float brightness) { brightness_ = brightness; }

 private:
  struct Uniform {
    enum class Type { Int, Float, Vector } type;
    std::array<float, 4> value;
  };

  Program* program_;
  std::map<std::string, Uniform> uniforms_;
  float brightness_ = 1;
};

// Owns every program, and keeps program states under names of their users' choosing. Linking is slow,
// so equal sources share one program.
class ProgramCache {
 public:
  ProgramCache();

  Program& program(const std::string& fragmentStage, const std::string& vertexStage = kVertexStage);

  Program& sprite() const { return *sprite_; }
  Program& solid() const { return *solid_; }  // the vertex colour alone
  Program& text() const { return *text_; }    // the vertex colour through a glyph's mask
  Program& alphaTest();                       // discards up to the uniform `u_threshold`
  Program& uniformColor();                    // positions only, in the uniform `u_color`

  ProgramState* find(const std::string& key) const;
  void add(const std::string& key, ProgramState& state);

  // How many programs this process has linked.
  int linkCount() const { return linkCount_; }

 private:
  friend class Program;

  std::map<std::string, std::unique_ptr<Program>> bySource_;
  std::map<std::string, Ref<ProgramState>> states_;
  Program* sprite_;
  Program* solid_;
  Program* text_;
  int linkCount_ = 0;
};

ProgramCache& programs();

}  // namespace engine
