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
  void setSliceCentre(const std::optional<Rect>& centre) { sprite_->setNineSlice(centre); }

  Sprite* renderer() override { return sprite_; }

 protected:
  Size naturalSize() const override;
  void arrange() override;
  Widget* cloneContent() const override;
  Widget* withSamePicture(ImageView* copy) const;

 private:
  Sprite* sprite_;
  Picture picture_;
};

}  // namespace engine
