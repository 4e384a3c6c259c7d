/*
 * Fills the bar by uncovering more of the picture from its left, while the widget's size stays the
 * same.
 */
#include "engine/ui/loading_bar.h"

#include <algorithm>

namespace engine {

LoadingBar::LoadingBar(const Picture& picture, float percent) : ImageView(picture) { setPercent(percent); }

void LoadingBar::setPercent(float percent) {
  // A NaN fails the comparison and becomes 0.
  percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
  renderer()->setShownPart({{0, 0}, {percent_ / 100, 1}});
}

Widget* LoadingBar::cloneContent() const {
  auto* copy = make<LoadingBar>();
  copy->setPercent(percent_);
  return withSamePicture(copy);
}

}  // namespace engine
