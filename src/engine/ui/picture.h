#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {

class SpriteFrame;

// Names a picture: a frame of a loaded sheet, or an image file.
struct Picture {
  static Picture frame(std::string name) { return {std::move(name), true}; }
  static Picture file(std::string name) { return {std::move(name), false}; }

  // Null for the empty name, and for a missing picture, which is reported.
  Ref<SpriteFrame> load() const;

  std::string name;
  bool inSheet = true;
};

}  // namespace engine
