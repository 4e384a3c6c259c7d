#pragma once

#include <vector>

#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace bench {

// What a board costs on this machine with no game behind it: two quads that fill the screen and 288 of a
// tile's size, textured and blended, in a single draw call that passes the renderer by. Needs GL.
class BareFrame {
 public:
  // In design points.
  explicit BareFrame(engine::Size tile);

  // Returns once the frame is finished.
  void draw();

 private:
  void addQuad(engine::Rect area, engine::Rect source);

  engine::Ref<engine::Texture> texture_;
  std::vector<engine::Vec2> positions_;
  std::vector<engine::Vec2> texCoords_;
};

}  // namespace bench
