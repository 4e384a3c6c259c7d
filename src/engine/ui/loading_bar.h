#pragma once

#include "engine/ui/image_view.h"

namespace engine {

// A picture of which only the left `percent` shows. Full at first.
class LoadingBar : public ImageView {
 public:
  LoadingBar() = default;
  explicit LoadingBar(const Picture& picture, float percent = 100);

  float percent() const { return percent_; }
  // Kept within 0 to 100.
  void setPercent(float percent);

 protected:
  Widget* cloneContent() const override;

 private:
  float percent_ = 100;
};

}  // namespace engine
