#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace engine {

// A picture of which only the left `percent` shows. Full at first.
class LoadingBar : public Widget {
 public:
  LoadingBar();
  explicit LoadingBar(const Picture& picture, float percent = 100);

  void setPicture(const Picture& picture);
  // The part of the picture that stretches to the bar's size, from its top left corner, in points.
  void setSliceCentre(std::optional<Rect> centre);
  float percent() const { return percent_; }
  // Kept within 0 to 100.
  void setPercent(float percent);

  Sprite* renderer() override { return sprite_; }

 protected:
  Size naturalSize() const override;
  void arrange() override;
  Widget* cloneContent() const override;

 private:
  Widget* window_;
  Sprite* sprite_;
  Picture picture_;
  std::optional<Rect> sliceCentre_;
  float percent_ = 100;
};

}  // namespace engine
