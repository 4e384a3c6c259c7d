#include "engine/scene/view.h"

#include <algorithm>

namespace engine {

void View::setFrameSize(Size pixels) {
  frame_ = pixels;
  if (!hasDesign_) {
    design_ = pixels;
    visible_ = {{0, 0}, pixels};
  }
  fitViewport();
}

void View::setDesignSize(Size design, Size referencePixels) {
  if (frame_.height <= 0 || referencePixels.width <= 0 || referencePixels.height <= 0) return;
  hasDesign_ = true;
  design_ = {design.width * (frame_.width / referencePixels.width),
             design.height * (frame_.height / referencePixels.height)};

  // Rounding must not cut a sliver off a design that fills the frame exactly.
  constexpr float kRoundingError = 0.01f;
  const float frameWidth = frame_.width * design_.height / frame_.height;
  const float shownWidth = frameWidth < design_.width - kRoundingError ? frameWidth : design_.width;
  visible_ = {{(design_.width - shownWidth) / 2, 0}, {shownWidth, design_.height}};
  fitViewport();
}

void View::fitViewport() {
  if (visible_.size.width <= 0 || visible_.size.height <= 0) return;
  const float scale = std::min(frame_.width / visible_.size.width, frame_.height / visible_.size.height);
  if (scale <= 0) return;
  scale_ = scale;
  const Size shown = visible_.size * scale_;
  viewport_ = {frame_.centre() - shown.centre(), shown};
}

Vec2 View::toDesign(Vec2 pixel) const {
  return visible_.origin + (Vec2{pixel.x, frame_.height - pixel.y} - viewport_.origin) / scale_;
}

Vec2 View::toPixel(Vec2 point) const {
  const Vec2 fromBottom = (point - visible_.origin) * scale_ + viewport_.origin;
  return {fromBottom.x, frame_.height - fromBottom.y};
}

}  // namespace engine
