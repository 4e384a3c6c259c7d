/*
 * Shows a host message by stacking a shade, a panel, the text and a button, back to front, and
 * then covering the running scene with them.
 */
#include "desktop/host/notice.h"

namespace desktop {
namespace {

constexpr engine::Color kShade{0, 0, 0, 170};
constexpr engine::Size kPanelSize{1000, 620};
constexpr engine::Rect kPanelStretch{{120, 120}, {80, 80}};
constexpr engine::Size kTextSize{780, 240};
constexpr float kFontSize = 56;
// Centred here, the text box spans -25 to 215; the button, 160 high, spans -210 to -50, so they
// stay apart.
constexpr float kTextY = 95;
constexpr float kButtonY = -130;

}  // namespace

void Notice::show(const std::string& text, const std::string& buttonTitle) {
  auto* notice = engine::make<Notice>();
  notice->addGround(kShade);
  notice->addPicture("panel.png", kPanelSize, 0, kPanelStretch);
  notice->addText(text, kWood, kFontSize, kTextSize, kTextY);
  notice->addButton(buttonTitle, kButtonY);
  notice->cover();
}

}  // namespace desktop
