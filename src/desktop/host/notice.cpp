#include "desktop/host/notice.h"

#include "engine/scene/stage.h"

namespace desktop {
namespace {

constexpr engine::Color kShade{0, 0, 0, 170};
constexpr engine::Size kFrameSize{912, 572};
constexpr engine::Size kPanelSize{900, 560};
constexpr engine::Size kTextSize{800, 280};
constexpr float kFontSize = 56;
constexpr float kTextY = 95;
constexpr float kButtonY = -160;

}  // namespace

void Notice::show(const std::string& text, const std::string& buttonTitle) {
  auto* notice = engine::make<Notice>();
  notice->addBox(kShade, engine::stage().visibleRect().size);
  notice->addBox(kGold, kFrameSize);
  notice->addBox(kLacquer, kPanelSize);
  notice->addText(text, kIvory, kFontSize, kTextSize, kTextY);
  notice->addButton(buttonTitle, kButtonY);
  notice->cover();
}

}  // namespace desktop
