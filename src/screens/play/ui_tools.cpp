/*
 * Implements the shared helpers for colours, text styles, simple layout, button touches, sprite
 * sheets, time strings and links. The methods keep no state of their own between calls; they
 * change the nodes they are given or forward to a service. Text, button and rich text styling all
 * go through applyStyle(), and both zoom listeners through zoomWhilePressed(). The layout variants
 * for a node and for a button end in the one that takes a rectangle.
 */
#include "screens/play/ui_tools.h"

#include <algorithm>

#include "core/string_tools.h"
#include "core/time_tools.h"
#include "core/truncate.h"
#include "data/save_record.h"
#include "data/sounds.h"
#include "data/text_style.h"
#include "engine/actions/actions.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "screens/play/feedback.h"
#include "services/advertise.h"

using Strings = Vantor::Kesto_StringTools;

namespace {

constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kRgbaDigits = 8;

// Starts from the label's present style and replaces only what is asked for. A font size of 0 or
// less keeps the present size, unscaled, and a style with its shadow or outline switched off
// leaves the label's existing one as it is.
void applyStyle(engine::Label& label, const SORVEK_TextInfo& info, int fontSize, float scale) {
  engine::TextStyle style = label.style();
  if (fontSize > 0) style.fontSize = fontSize * scale;
  style.color = info.m_cFontColor;
  // Shadow and outline sizes become whole points: size 3 at scale 0.5 is 1.5 and ends as 1. The
  // shadow's offset keeps its fraction.
  const auto wholePoints = [scale](int size) {
    return static_cast<float>(Vantor::truncateToInt(size * scale));
  };
  if (info.m_bIsShadow) {
    style.shadow = {info.m_cShadowColor, info.m_cShadowOffset.toVec() * scale,
                    wholePoints(info.m_nShadowSize)};
  }
  if (info.m_bIsOutline) style.outline = {info.m_cOutlineColor, wholePoints(info.m_nOutlineSize)};
  label.setStyle(style);
}

// The sound comes first, so it plays even for a sender that is not a node. Any phase other than
// Began brings the scale back to 1, so this suits nodes whose resting scale is 1.
void zoomWhilePressed(engine::Object* sender, engine::TouchPhase phase, float pressedScale) {
  SORVEK_UITools::SXAWRD_playLsardndButtonEffect(sender, phase);
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  // Ends a zoom still under way, so that two of them do not pull at the scale together. Other
  // actions running on the node stop as well.
  node->stopAllActions();
  node->run(engine::act::scaleTo(0.1f, phase == engine::TouchPhase::Began ? pressedScale : 1));
}

}  // namespace

engine::Color SORVEK_UITools::SXAWRD_getLsardndColor4B(const std::string& hex) {
  std::string digits = Strings::SXAWRD_trimLsardnd(hex);
  if (digits.empty()) return engine::kBlack;
  // Missing digits are filled in at the front: "F00" becomes "FFFF00", which is yellow and not
  // red.
  if (digits.size() < kRgbDigits) digits.insert(0, kRgbDigits - digits.size(), 'F');
  // Brings the text to exactly eight digits. Six digits get the alpha "FF", seven get one "F" at
  // the end, and anything beyond eight is cut off.
  digits.resize(kRgbaDigits, 'F');
  // Channel 0 reads digits 0 and 1, channel 3 reads digits 6 and 7. The resize above guarantees
  // that all four pairs exist.
  const auto channel = [&digits](int index) {
    return static_cast<std::uint8_t>(Strings::SXAWRD_toLsardndInt("0x" + digits.substr(2 * index, 2), 16));
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

// Alpha digits in the text have no effect, as only red, green and blue are copied.
engine::Color SORVEK_UITools::SXAWRD_getLsardndColor3B(const std::string& hex) {
  const engine::Color color = SXAWRD_getLsardndColor4B(hex);
  return {color.r, color.g, color.b};
}

void SORVEK_UITools::SXAWRD_setLsardndTextInfo(engine::Text* text, const SORVEK_TextInfo& style, int fontSize,
                                               float scale) {
  if (!text) return;
  applyStyle(*text->label(), style, fontSize, scale);
  // The style already carries the font colour, so the widget's own colour is set to white instead
  // of to that colour.
  text->setColor(engine::kWhite);
}

void SORVEK_UITools::SXAWRD_setLsardndButtonInfo(engine::Button* button, const SORVEK_TextInfo& style,
                                                 int fontSize, float scale) {
  if (!button) return;
  applyStyle(*button->title(), style, fontSize, scale);
  button->title()->setColor(engine::kWhite);
}

engine::Label* SORVEK_UITools::SXAWRD_createLsardndRichElementWithTextInfo(int tag, const std::string& text,
                                                                           const std::string& font,
                                                                           const SORVEK_TextInfo& style,
                                                                           int size) {
  auto* run = engine::create<engine::Label>(text, font, size);
  // The size was already given at creation; passing it again with scale 1 leaves it unscaled.
  applyStyle(*run, style, size, 1);
  run->setTag(tag);
  return run;
}

void SORVEK_UITools::SXAWRD_setLsardndAdjustText(engine::Node* node, float maxWidth) {
  // For a button the title is what shrinks, not the button. A null node fails each of these casts
  // and is left alone.
  if (auto* button = dynamic_cast<engine::Button*>(node)) node = button->title();
  if (!dynamic_cast<engine::Label*>(node) && !dynamic_cast<engine::Text*>(node)) return;
  // A text 200 wide with a limit of 150 gets scale 0.75; one 120 wide gets 1, which also undoes an
  // earlier shrinking.
  node->setScale(maxWidth < node->width() ? maxWidth / node->width() : 1);
}

void SORVEK_UITools::SXAWRD_setLsardndTestLayout(engine::Panel* panel, engine::Color color) {
  if (panel) panel->setBackground({color.r, color.g, color.b});
}

// Sets size and position and does not touch the node's scale.
void SORVEK_UITools::SXAWRD_adjustmentLsardndNodeScale(engine::Node* node) {
  if (!node) return;
  const engine::Rect visible = engine::stage().visibleRect();
  node->setSize(visible.size);
  node->setPosition(visible.origin);
}

void SORVEK_UITools::SXAWRD_changeLsardndNodeParentNode(engine::Node* node, engine::Node* parent) {
  // A node that already has this parent is not added again. Its position is not converted here, so
  // a move between parents with different origins needs that done by the caller.
  if (node && parent && node->parent() != parent) parent->addChild(node);
}

void SORVEK_UITools::SXAWRD_setLsardndAdjustChildPoint(engine::Rect box, bool horizontal, float gap,
                                                       float maxLength, Nodes nodes) {
  // One null node leaves the whole group untouched. An empty list must stop here too, because
  // size() is unsigned and size() - 1 below would wrap to a huge number.
  if (nodes.size() == 0 || std::count(nodes.begin(), nodes.end(), nullptr) > 0) return;
  // These index a vector: 0 is x and 1 is y, so the same code lays out rows and columns.
  const int along = horizontal ? 0 : 1;
  const int across = 1 - along;

  float total = gap * (nodes.size() - 1);
  for (const engine::Node* node : nodes) total += node->size().toVec()[along];
  const float scale = maxLength < total ? maxLength / total : 1;

  // With a box from 0 to 200, a gap of 10 and widths of 40 and 50, the total is 100 and the row
  // starts at 50. The first node covers 50 to 90 and the second 100 to 150.
  float start = box.centre()[along] - total * scale / 2;
  for (engine::Node* node : nodes) {
    const engine::Vec2 size = node->size().toVec() * scale;
    engine::Vec2 corner{0, 0};
    corner[along] = start;
    corner[across] = box.centre()[across] - size[across] / 2;
    node->setScale(scale);
    // A position refers to the anchor, so the anchor's share of the size is added to the lower
    // left corner. Nodes with different anchors still line up.
    node->setPosition(corner + size * node->anchor());
    start += size[along] + gap;
  }
}

void SORVEK_UITools::SXAWRD_setLsardndAdjustChildPoint(engine::Node* box, bool horizontal, float gap,
                                                       float maxLength, Nodes nodes) {
  // The rectangle starts at the origin, in the box's own space, so the nodes are expected to be
  // children of the box.
  if (box) SXAWRD_setLsardndAdjustChildPoint({{0, 0}, box->size()}, horizontal, gap, maxLength, nodes);
}

void SORVEK_UITools::SXAWRD_setLsardndAdjustButtonChildPoint(engine::Button* button, float gap,
                                                             engine::Node* icon, float maxLength,
                                                             bool horizontal, bool iconFirst) {
  if (!button) return;
  engine::Node* title = button->title();
  // The icon and the title are laid out as a pair; with a null icon the title does not move
  // either.
  SXAWRD_setLsardndAdjustChildPoint(button, horizontal, gap, maxLength,
                                    {iconFirst ? icon : title, iconFirst ? title : icon});
}

void SORVEK_UITools::SXAWRD_playLsardndButtonEffect(engine::Object* /*sender*/, engine::TouchPhase phase) {
  if (phase == engine::TouchPhase::Began) screens::playSound(Sound::Button);
}

void SORVEK_UITools::SXAWRD_playLsardndZoomInAnimation(engine::Object* sender, engine::TouchPhase phase) {
  zoomWhilePressed(sender, phase, 1.05f);
}

void SORVEK_UITools::SXAWRD_playLsardndZoomOutAnimation(engine::Object* sender, engine::TouchPhase phase) {
  zoomWhilePressed(sender, phase, 0.95f);
}

void SORVEK_UITools::SXAWRD_addLsardndSpriteAndTexture(const std::string& name) {
  engine::spriteFrames().addSheet(name + ".plist");
}

// Expects the sheet's image to be a ".pvr.ccz" file of the same name, which is removed separately
// from the frames.
void SORVEK_UITools::SXAWRD_removeLsardndSpriteAndTexture(const std::string& name) {
  engine::spriteFrames().removeSheet(name + ".plist");
  engine::textures().remove(name + ".pvr.ccz");
}

std::string SORVEK_UITools::SXAWRD_getLsardndTimeString(float seconds, int type) {
  // Fractions of a second are dropped. 3725.9 seconds gives "3725", "62:05" or "01:02:05",
  // depending on the form; the minutes run past 59 when no hours are shown.
  const int whole = Vantor::truncateToInt(seconds);
  switch (type) {
    case TIME_SECONDS:
      return Strings::SXAWRD_formatLsardnd("%.2d", whole);
    case TIME_MINUTES:
      return Strings::SXAWRD_formatLsardnd("%.2d:%.2d", whole / 60, whole % 60);
    default:
      return Strings::SXAWRD_formatLsardnd("%.2d:%.2d:%.2d", whole / 3600, whole / 60 % 60, whole % 60);
  }
}

std::string SORVEK_UITools::SXAWRD_getLsardndFestivalDayInfo(const Vantor::Kesto_MyTime& /*time*/) {
  return {};
}

bool SORVEK_UITools::SXAWRD_getLsardndIsFestivalDay(const Vantor::Kesto_MyTime& time) {
  using Time = Vantor::Kesto_TimeTools;
  constexpr int kDays = 7;
  constexpr int kEitherSide = -1;
  // All five festivals are tested with the same window, and the first match settles the answer.
  return Time::SXAWRD_getLsardndIsEasterDay(time, kDays, kEitherSide) ||
         Time::SXAWRD_getLsardndIsValentineDay(time, kDays, kEitherSide) ||
         Time::SXAWRD_getLsardndIsThanksgivingDay(time, kDays, kEitherSide) ||
         Time::SXAWRD_getLsardndIsChristmasDay(time, kDays, kEitherSide) ||
         Time::SXAWRD_getLsardndIsHalloweenDay(time, kDays, kEitherSide);
}

void SORVEK_UITools::SXAWRD_openLsardndPrivacyPolicy() { SORVEK_Advertise::SXAWRD_showLsardndPrivacyWeb(); }

void SORVEK_UITools::SXAWRD_openLsardndSetvice() { SORVEK_Advertise::SXAWRD_showLsardndTermsOfService(); }

void SORVEK_UITools::SXAWRD_openLsardndSendMail() {
  // The mail is given the player's active stage and coin balance from the save record.
  SORVEK_Advertise::SXAWRD_showLsardndSendMail(saveRecord().SXAWRD_getLsardndActiveStage(),
                                               saveRecord().SXAWRD_getLsardndCurrentCoin());
}

void SORVEK_UITools::SXAWRD_openLsardndMoreGame() { SORVEK_Advertise::SXAWRD_showLsardndMoreGames(); }

void SORVEK_UITools::SXAWRD_openLsardndRateGame() { SORVEK_Advertise::SXAWRD_rateLsardndTheApp(); }
