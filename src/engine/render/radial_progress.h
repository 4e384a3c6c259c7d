#pragma once

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

// Shows a sector of a picture, swept clockwise from twelve o'clock. Anchored at its centre.
class RadialProgress : public Node {
 public:
  bool init(SpriteFrame* frame);

  // 0 to 100.
  float percent() const { return percent_; }
  void setPercent(float percent);

  // Reversed, the sector is swept counter-clockwise.
  void setReversed(bool reversed) { reversed_ = reversed; }

  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  Ref<SpriteFrame> frame_;
  float percent_ = 0;
  bool reversed_ = false;
};

}  // namespace engine
