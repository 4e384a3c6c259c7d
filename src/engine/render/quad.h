#pragma once

#include <array>

#include "engine/render/blend.h"
#include "engine/scene/geometry.h"

namespace engine {

class Program;
class ProgramState;
class Texture;

struct Vertex {
  Vec2 position;  // in world space
  Vec2 texCoord;
  Color color;  // premultiplied, unless the blend is Straight
};

// Counter-clockwise from the bottom left. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

// How quads are drawn. Those of one material can share a draw call.
struct Material {
  Program* program = nullptr;
  ProgramState* uniforms = nullptr;
  Texture* texture = nullptr;
  Blend blend = Blend::Normal;

  bool operator==(const Material& other) const {
    return texture == other.texture && program == other.program && uniforms == other.uniforms &&
           blend == other.blend;
  }
};

}  // namespace engine
