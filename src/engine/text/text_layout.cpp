#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/label.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.25f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Keeps rounding from breaking a text that is given exactly its own width.
constexpr float kTolerance = 1.0001f;

struct Character {
  char32_t code;
  Glyph glyph;
  float advance;  // in ems, with the kerning towards the next
};
using Characters = std::vector<Character>;

struct Line {
  std::size_t begin, end;
  float width;  // in ems
};

struct Lines {
  std::vector<Line> lines;
  float width = 0;
  bool splitsAWord = false;
};

bool isIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kClosing = U"，。、！？：；）》」』”’…,.!?:;)%";
  constexpr std::u32string_view kOpening = U"（《「『“‘(";
  if (before == ' ' || after == ' ') return after != ' ';
  if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
  return isIdeographic(before) || isIdeographic(after) || (before == '-' && after >= 'A');
}

Characters measure(std::string_view text, Font& font) {
  Characters characters;
  for (const char32_t code : decodeUtf8(text)) {
    const Glyph glyph = code < ' ' ? Glyph{} : font.glyph(code);
    if (glyph.font && !characters.empty() && characters.back().glyph.font == glyph.font) {
      characters.back().advance += glyph.font->kerning(characters.back().glyph.index, glyph.index);
    }
    characters.push_back({code, glyph, glyph.advance});
  }
  return characters;
}

// The line that starts at `begin`. When it is wrapped, the blanks at its end take no room.
Line nextLine(const Characters& text, std::size_t begin, float widest, bool& splitsAWord) {
  Line line{begin, begin, 0};
  Line untilLastBreak = line;
  float widthWithoutBlanks = 0;
  for (; line.end < text.size() && text[line.end].code != '\n'; ++line.end) {
    const Character& next = text[line.end];
    const bool isFirst = line.end == begin;
    if (!isFirst && mayBreakBetween(text[line.end - 1].code, next.code)) {
      untilLastBreak = {begin, line.end, widthWithoutBlanks};
    }
    if (!isFirst && next.code != ' ' && line.width + next.advance > widest) {
      if (untilLastBreak.end > begin) return untilLastBreak;
      splitsAWord = true;
      break;
    }
    line.width += next.advance;
    if (next.code != ' ') widthWithoutBlanks = line.width;
  }
  return line;
}

Lines breakIntoLines(const Characters& text, float widest) {
  Lines broken;
  for (std::size_t begin = 0; begin < text.size();) {
    const Line line = nextLine(text, begin, widest, broken.splitsAWord);
    broken.lines.push_back(line);
    broken.width = std::max(broken.width, line.width);
    const bool endsInLineFeed = line.end < text.size() && text[line.end].code == '\n';
    begin = line.end + (endsInLineFeed ? 1 : 0);
  }
  return broken;
}

// Breaks the text and lowers `fontSize` as far as the style's box demands.
Lines fitIntoBox(const Characters& text, const TextStyle& style, float lineHeight, float& fontSize) {
  const Vec2 room = kTolerance * Vec2{style.box.width > 0 ? style.box.width : kUnlimited,
                                      style.box.height > 0 ? style.box.height : kUnlimited};
  for (fontSize = style.fontSize;; fontSize *= kShrinkStep) {
    Lines broken =
        breakIntoLines(text, style.overflow == TextOverflow::Shrink ? kUnlimited : room.x / fontSize);
    const float height = static_cast<float>(broken.lines.size()) * lineHeight;
    if (style.overflow == TextOverflow::Shrink) {
      fontSize = std::min({fontSize, room.x / broken.width / kTolerance, room.y / height / kTolerance});
      return broken;
    }
    const bool fits = !broken.splitsAWord && height * fontSize <= room.y;
    if (fits || style.overflow == TextOverflow::Wrap || fontSize < style.fontSize * kSmallestShare)
      return broken;
  }
}

// The share of the spare room that goes before the text: the alignments count start, centre, end.
template <class Alignment>
float shareBefore(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

// No text of a screen comes near this many bytes. One of a damaged file may be far longer, and laying it
// out would hold up the frame for good.
constexpr std::size_t kLongestText = 4096;

// Ends before a character that would not fit whole.
std::string_view cutToLongest(std::string_view text) {
  if (text.size() <= kLongestText) return text;
  std::size_t end = kLongestText;
  const auto continues = [&](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
  while (end > 0 && continues(end)) --end;
  return text.substr(0, end);
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style) {
  text = cutToLongest(text);
  TextLayout layout;
  layout.boxSize = style.box;
  layout.fontSize = style.fontSize;
  if (text.empty() || !(style.fontSize > 0)) return layout;

  Font& font = Font::named(style.font);
  const Characters characters = measure(text, font);
  const Lines broken = fitIntoBox(characters, style, font.lineHeight(), layout.fontSize);
  const float em = layout.fontSize;
  layout.lineCount = static_cast<int>(broken.lines.size());
  layout.textSize = Size{broken.width, font.lineHeight() * static_cast<float>(layout.lineCount)} * em;
  Size& box = layout.boxSize;
  if (box.width <= 0) box.width = layout.textSize.width;
  if (box.height <= 0) box.height = layout.textSize.height;

  const float roomAbove = (box.height - layout.textSize.height) * shareBefore(style.verticalAlign);
  Vec2 pen{0, box.height - roomAbove - font.ascent() * em};
  for (const Line& line : broken.lines) {
    pen.x = (box.width - line.width * em) * shareBefore(style.align);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      layout.glyphs.push_back({characters[i].glyph, pen});
      pen.x += characters[i].advance * em;
    }
    pen.y -= font.lineHeight() * em;
  }
  return layout;
}

}  // namespace engine
