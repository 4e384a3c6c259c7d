#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace engine {

// A picture, stretched to the widget's size: whole, or in nine slices that keep the border as it is.
class ImageView : public Widget {
 public:
  ImageView();
  explicit ImageView(const Picture& picture);

  void setPicture(const Picture& picture);
  const Picture& picture() const { return picture_; }
  // The part of the picture that stretches, from its top left corner, in points.
  void setSliceCentre(std::optional<Rect> centre);

  Sprite* renderer() override { return sprite_; }

 protected:
  Size naturalSize() const override;
  void arrange() override;
  Widget* cloneContent() const override;

 private:
  Sprite* sprite_;
  Picture picture_;
  std::optional<Rect> sliceCentre_;
};

}  // namespace engine
