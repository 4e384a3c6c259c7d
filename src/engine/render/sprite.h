#pragma once

#include <optional>
#include <string>

#include "engine/render/blend.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

// A node that shows one picture, anchored at its centre. It takes the size of each picture it is
// given; setting another size afterwards stretches the picture.
class Sprite : public Node {
 public:
  // Never null: a missing picture is reported and leaves the sprite empty, so that the game goes on.
  static Sprite* fromFile(const std::string& name);
  static Sprite* fromSheet(const std::string& frameName);
  static Sprite* fromFrame(SpriteFrame* frame);
  static Sprite* fromTexture(Texture& texture);

  Sprite();

  SpriteFrame* frame() const { return frame_.get(); }
  void setFrame(SpriteFrame* frame);
  void setPicture(const std::string& name, PictureSource source);

  // Mirrors the picture only; children stay where they are.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }

  // Nine-slice: only `centre` stretches. It is given in points from the picture's top left; an empty
  // rectangle stands for the middle third.
  const std::optional<Rect>& nineSlice() const { return nineSlice_; }
  void setNineSlice(const std::optional<Rect>& centre) { nineSlice_ = centre; }

  // Shows only this part of the stretched picture, in fractions of the size (for bars).
  void setShownPart(Rect part) { shownPart_ = part; }

  void setBlend(Blend blend) { blend_ = blend; }

  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  Ref<SpriteFrame> frame_;
  std::optional<Rect> nineSlice_;
  Rect shownPart_{{0, 0}, {1, 1}};
  Blend blend_ = Blend::Normal;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
