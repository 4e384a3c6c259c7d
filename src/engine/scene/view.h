#pragma once

#include <string>

#include "engine/scene/geometry.h"

namespace engine {

// The window as the game sees it: which part of the design space shows, and on which pixels.
// Until a design size is set, one point is one pixel.
class View {
 public:
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

  // In pixels. A change after the design size was set keeps the same part in view and adds bars.
  Size frameSize() const { return frame_; }
  void setFrameSize(Size pixels);

  // Stretches `design` by frame / reference on each axis, then fits the result to the frame's height:
  // it is cut at the sides of a narrower frame and centred between bars in a wider one.
  void setDesignSize(Size design, Size referencePixels);
  Size designSize() const { return design_; }
  Rect visibleRect() const { return visible_; }

  // The pixels that show the visible rectangle, counted from the frame's lower left corner.
  Rect viewport() const { return viewport_; }
  float pixelsPerPoint() const { return scale_; }

  // Pixels here count from the top left corner, as a window's do.
  Vec2 toDesign(Vec2 pixel) const;
  Vec2 toPixel(Vec2 point) const;

 private:
  void fitViewport();

  std::string title_;
  Size frame_;
  Size design_;
  Rect visible_;
  Rect viewport_;
  float scale_ = 1;
  bool hasDesign_ = false;
};

}  // namespace engine
