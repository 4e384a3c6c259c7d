/*
 * Gives widgets their fonts, words, colours and sizes, and lays out button titles. Making a text
 * goes through the same dressing as changing one, and button titles are fitted after their words
 * are set, since the fit depends on the words. The number formatter reads its pattern by hand and
 * passes on just one integer conversion, so a pattern from a data file cannot ask for arguments
 * that are not there.
 */
#include "screens/play/dressing.h"

#include <string_view>

#include "core/string_tools.h"
#include "data/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "screens/play/ui_tools.h"

namespace screens {
namespace {

constexpr float kTitleMargin = 30;
constexpr char kVideoSignName[] = "ImageWatch";

void write(engine::Label& label, const std::string& text, const Look& look) {
  label.setFont(fontFile(look.font));
  // kLayoutSize is negative, so it leaves the size that the widget already has.
  if (look.size > 0) label.setFontSize(look.size);
  label.setText(text);
}

// Counts the node's own scale, so a shrunk title is measured as it is seen.
float shownWidth(const engine::Node& node) { return node.width() * node.scaleX(); }

// The length of the integer placeholder at the start of `text`, or 0. Its width has two digits at most.
std::size_t placeholderLength(std::string_view text) {
  // For "%03d" the digits start at 1 and the letter is at 3, which gives a length of 4. "%123d"
  // has three digits and gives 0, as does a letter other than d or i.
  const std::size_t digits = text.substr(0, 2) == "%." ? 2 : 1;
  const std::size_t letter = text.find_first_not_of("0123456789", digits);
  const bool fits = letter != text.npos && letter - digits <= 2;
  return fits && (text[letter] == 'd' || text[letter] == 'i') ? letter + 1 : 0;
}

}  // namespace

const std::string& fontFile(Font font) {
  if (font == Font::Numbers) return gameData().SXAWRD_getLsardndNumFontName();
  if (font == Font::Slim) return gameData().SXAWRD_getLsardndSlimFontName();
  return gameData().SXAWRD_getLsardndFontName();
}

void dress(engine::Text* label, const std::string& text, const Look& look) {
  write(*label->label(), text, look);
  if (look.style)
    SORVEK_UITools::SXAWRD_setLsardndTextInfo(label, gameData().SXAWRD_getLsardndTextInfo(look.style));
}

void dress(engine::Button* button, const std::string& title, const Look& look) {
  write(*button->title(), title, look);
  if (look.style)
    SORVEK_UITools::SXAWRD_setLsardndButtonInfo(button, gameData().SXAWRD_getLsardndTextInfo(look.style));
}

void dressCentred(engine::Button* button, const std::string& title, const Look& look) {
  // The words come first, because centring also shrinks the title to the width they need.
  dress(button, title, look);
  centreTitle(button, gameData().reviseHeight());
}

void centreTitle(engine::Button* button, float lift) {
  button->title()->setPosition(button->size().centre() + engine::Vec2{0, lift});
  // Leaves the margin on both sides: a button 300 wide gives its title 240.
  SORVEK_UITools::SXAWRD_setLsardndAdjustText(button, button->width() - 2 * kTitleMargin);
}

engine::Text* makeText(const std::string& text, const Look& look) {
  auto* label = engine::make<engine::Text>();
  dress(label, text, look);
  return label;
}

engine::ImageView* makePicture(const std::string& frame) {
  return engine::make<engine::ImageView>(engine::Picture::frame(frame));
}

engine::ImageView* makePicture(const std::string& frame, engine::Size size) {
  engine::ImageView* picture = makePicture(frame);
  picture->setSize(size);
  return picture;
}

engine::ImageView* makePictureOfWidth(const std::string& frame, float width) {
  engine::ImageView* picture = makePicture(frame);
  // A frame without width keeps its size, as the ratio would divide by zero. One of 200 by 100
  // asked for at width 50 becomes 50 by 25.
  if (picture->width() > 0) picture->setSize(picture->size() * (width / picture->width()));
  return picture;
}

engine::ImageView* makePictureOfHeight(const std::string& frame, float height) {
  engine::ImageView* picture = makePicture(frame);
  if (picture->height() > 0) picture->setSize(picture->size() * (height / picture->height()));
  return picture;
}

void wire(engine::Button* button, std::function<void()> onClick) {
  button->setZoomsWhenPressed(true);
  button->whenTouched(SORVEK_UITools::SXAWRD_playLsardndButtonEffect);
  // With an empty function the button still zooms and sounds, but no click handler is set.
  if (onClick) button->whenClicked([onClick = std::move(onClick)](engine::Widget*) { onClick(); });
}

void centrePair(engine::Node* left, engine::Node* right, float gap, float width) {
  // In a width of 400, nodes of 60 and 200 with a gap of 20 leave 120, so the pair starts at 60
  // and the right node at 140. A pair too wide for the space sticks out equally on both sides.
  float x = (width - shownWidth(*left) - gap - shownWidth(*right)) / 2;
  for (engine::Node* node : {left, right}) {
    // setX places the anchor, not the left edge, so the anchor's share of the width is added.
    node->setX(x + shownWidth(*node) * node->anchor().x);
    x += shownWidth(*node) + gap;
  }
}

engine::ImageView* addVideoSign(engine::Button* button, float gap) {
  // Found by name on a later call, so a button gets one sign however often its title changes.
  auto* sign = button->renderer()->find<engine::ImageView>(kVideoSignName);
  if (!sign) {
    sign = makePicture("button_Watch video.png");
    button->renderer()->addChild(sign, 1, kVideoSignName);
  }
  // The title gives up room for the sign and the gap before the pair is centred, as centring
  // measures the title as it then stands.
  SORVEK_UITools::SXAWRD_setLsardndAdjustText(button,
                                              button->width() - 2 * kTitleMargin - sign->width() - gap);
  sign->setY(button->height() / 2);
  centrePair(sign, button->title(), gap, button->width());
  return sign;
}

std::string formatOneNumber(const std::string& pattern, int number) {
  std::string result;
  bool filled = false;
  for (std::string_view rest = pattern; !rest.empty();) {
    // After the first number is filled in, a further "%d" is copied as plain text.
    const std::size_t placeholder = !filled && rest[0] == '%' ? placeholderLength(rest) : 0;
    if (placeholder > 0) {
      // A copy, because the view into the pattern does not end in the null that c_str() must give.
      const std::string conversion(rest.substr(0, placeholder));
      result += Vantor::Kesto_StringTools::SXAWRD_formatLsardnd(conversion.c_str(), number);
      rest.remove_prefix(placeholder);
      filled = true;
    } else {
      result += rest[0];
      // Both signs of "%%" are consumed but one is written, so "100%%" shows as "100%".
      rest.remove_prefix(rest.substr(0, 2) == "%%" ? 2 : 1);
    }
  }
  return result;
}

std::string levelName(int level) { return gameData().text("stage") + " " + std::to_string(level); }

std::string withThousands(long long number) {
  return Vantor::Kesto_StringTools::SXAWRD_toLsardndThousandPlaceString(number);
}

}  // namespace screens
