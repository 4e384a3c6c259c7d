#pragma once

#include <string>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

// One line of text whose characters are equal cells of a picture, counted row by row from its top
// left. Anchored at its centre; a character without a cell leaves a gap.
class AtlasLabel : public Node {
 public:
  AtlasLabel();
  // `picture` is a sprite frame when a loaded sheet has that name, else a file. `cell` is in points.
  bool init(const std::string& text, const std::string& picture, Size cell, char firstCharacter);

  const std::string& text() const { return text_; }
  void setText(const std::string& text);

  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  std::string text_;
  Ref<SpriteFrame> frame_;
  Size cell_;
  unsigned char firstCharacter_ = 0;
};

}  // namespace engine
