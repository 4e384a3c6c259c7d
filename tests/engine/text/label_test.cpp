/*
 * Checks how labels are drawn, wrapped, shrunk and aligned, and how fonts and damaged text are
 * handled. The drawing tests show a label in the middle of the screen and find its parts by colour
 * with boundsOf(). Line breaking is checked through the label's own measurements, and the last two
 * tests call the layout and the UTF-8 decoder directly, without a scene.
 */
#include "engine/text/label.h"

#include <filesystem>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace {

using namespace engine;
using namespace pictures;

class Labels : public PixelTest {
 public:
  // Runs before each test body, so that the fallback font can be found when text is first laid
  // out. Creating the link throws if it already exists, so every test needs a fresh asset folder.
  Labels() {
    std::filesystem::create_directories(files().assetFolder());
    std::filesystem::create_symlink("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf",
                                    files().assetFolder() + "fallback.ttf");
  }

  Label* label(const std::string& text, float size = 20) {
    Label* label = show(create<Label>(text, kLatinFont, size));
    label->setPosition(stage().visibleRect().centre());
    return label;
  }

  // Where the pixels of that colour are, with y up.
  Rect boundsOf(Color color) {
    const Image image = screenshot();
    std::optional<Rect> bounds;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Image rows run downwards, so row 0 becomes the topmost unit square, at y = height - 1.
        const Rect pixel{Vec2(x, image.height() - 1 - y), {1, 1}};
        // Only exact matches count, which leaves out blended edge pixels. The first match starts
        // the bounds; without one the result is an empty Rect.
        if (image.pixel(x, y) == color) bounds = bounds.value_or(pixel).united(pixel);
      }
    }
    return bounds.value_or(Rect{});
  }
};

TEST_F(Labels, DrawShadowOutlineAndTextInThatOrder) {
  Label* letter = label("I", 120);
  letter->setTextColor(kRed);
  const Rect plain = boundsOf(kRed);
  EXPECT_THAT(plain.centre(), IsAt({100, 100}, 6));
  EXPECT_NEAR(plain.size.height, 84, 3);

  letter->setOutline(kGreen, 5);
  letter->setShadow(kBlue, {8, -8});
  // An unchanged red area shows that the outline lies under the letter and not over its edge.
  EXPECT_EQ(boundsOf(kRed).size, plain.size);
  EXPECT_THAT(boundsOf(kGreen).origin, IsAt(plain.origin - 5.f, 1));
  // The shadow is cast by the outlined letter: 8 of offset and 5 of outline make 13.
  EXPECT_NEAR(boundsOf(kBlue).right(), plain.right() + 13, 1);
  EXPECT_NEAR(boundsOf(kBlue).bottom(), plain.bottom() - 13, 1);
}

TEST_F(Labels, AreAsSharpScaledAsAtTheirOwnSize) {
  Label* text = label("Jade", 60);
  const int solidPixels = countPixels(screenshot(), kWhite, 0);
  text->setFontSize(15);
  // 15 * 4 gives the 60 of before. An equal count of pure white pixels means that the glyphs are
  // made for their size on screen, as enlarged small ones would have soft edges.
  text->setScale(4);
  step();
  EXPECT_EQ(countPixels(screenshot(), kWhite, 0), solidPixels);
}

TEST_F(Labels, OfAnySizeAndStyleShareOneDrawCall) {
  label("small", 12);
  label("萬 large", 50)->setOutline(kRed, 2);
  label("shaded", 30)->setShadow(kBlue, {2, -2}, 2);
  step();
  EXPECT_EQ(renderer().drawCalls(), 1);
  EXPECT_THAT(missingResources(), testing::IsEmpty());
}

TEST_F(Labels, SurviveTheAtlasFillingUp) {
  label("Keep", 40);
  const int before = countPixels(screenshot(), kWhite);
  Label* hog = label("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // Ten sizes of 26 large letters, each shown for a frame, push the atlas past its capacity.
  // "Keep" must afterwards be drawn with the same number of pixels, even if its glyphs had to make
  // room.
  for (float size = 250; size < 260; ++size) {
    hog->setFontSize(size);
    step();
  }
  hog->removeFromParent();
  EXPECT_EQ(countPixels(screenshot(), kWhite), before);
}

// A box height of 0 sets no limit. In the Chinese cases a character is 20 wide, so 41 holds two
// and five characters need three lines. As a full stop may not begin a line, "一二。三" breaks into 一,
// 二。 and 三 instead of two lines. Two words and their space are wider than 2 * word, so the case
// with too many lines must shrink to get two on a line.
TEST_F(Labels, BreakAndShrinkToFitTheirBox) {
  const float word = label("word")->width();
  const struct {
    const char* why;
    const char* text;
    Size box;
    TextOverflow overflow;
    int lines;
    bool shrunk;
  } cases[] = {
      {"line feeds", "a\n\nb", {}, TextOverflow::Wrap, 3, false},
      {"exactly wide enough", "word word word", {word, 0}, TextOverflow::Wrap, 3, false},
      {"a long word is split", "wordword", {word, 0}, TextOverflow::Wrap, 2, false},
      {"or shrunk", "wordword", {word, 0}, TextOverflow::WrapAndShrink, 1, true},
      {"Chinese breaks anywhere", "一二三四五", {41, 0}, TextOverflow::WrapAndShrink, 3, false},
      {"but not before a full stop", "一二。三", {41, 0}, TextOverflow::WrapAndShrink, 3, false},
      {"too many lines", "word word word word", {2 * word, 45}, TextOverflow::WrapAndShrink, 2, true},
      {"one line only", "word word word", {word, 100}, TextOverflow::Shrink, 1, true},
  };
  for (const auto& c : cases) {
    Label* text = label(c.text);
    text->setBox(c.box, c.overflow);
    EXPECT_EQ(text->lineCount(), c.lines) << c.why;
    // 20 is the size that label() uses by default.
    EXPECT_EQ(text->shownFontSize() < 20, c.shrunk) << c.why;
    EXPECT_LE(text->textSize().width, text->width() + 0.01f) << c.why;
    EXPECT_LE(text->textSize().height, text->height() + 0.01f) << c.why;
  }
}

TEST_F(Labels, AlignWithinTheirBox) {
  Label* text = label("H", 40);
  text->setBox({200, 200});
  // The box covers the whole screen, so the letter sits near the top left by default. The last
  // position mirrors this one: 200 - 14 = 186 and 200 - 176 = 24.
  EXPECT_THAT(boundsOf(kWhite).centre(), IsAt({14, 176}, 4));
  text->setAlignment(TextAlign::Center, VerticalAlign::Center);
  EXPECT_THAT(boundsOf(kWhite).centre(), IsAt({100, 100}, 4));
  text->setAlignment(TextAlign::Right, VerticalAlign::Bottom);
  EXPECT_THAT(boundsOf(kWhite).centre(), IsAt({186, 24}, 4));
}

TEST_F(Labels, AMissingFontIsReportedAndTheFallbackShowsTheText) {
  writeAsset("broken.ttf", "no font");
  label("Text", 60)->setFont("broken.ttf");
  label("System")->setFont("Arial");
  EXPECT_GT(countPixels(screenshot(), kWhite), 500);
  EXPECT_THAT(missingResources(), testing::ElementsAre("broken.ttf"));
}

// A damaged language file may hold a text of any length; laying it out whole could take minutes.
TEST_F(Labels, LayOutNoMoreThanTheLongestRealTextAndCutOnlyBetweenCharacters) {
  const std::string twoBytes = "\xC3\xA9";
  const struct {
    std::string text;
    std::size_t glyphs;
  } cases[] = {
      {std::string(4096, 'a'), 4096},
      {std::string(1000000, 'a'), 4096},
      {std::string(4095, 'a') + twoBytes + "b", 4095},
  };
  TextStyle style;
  style.font = kLatinFont;
  style.box = {200, 0};
  for (const auto& c : cases) EXPECT_EQ(layOutText(c.text, style).glyphs.size(), c.glyphs);
}

TEST(Utf8, DamagedCharactersBecomeQuestionMarks) {
  EXPECT_EQ(decodeUtf8("añ萬\U0001F004"), U"añ萬\U0001F004");
  // A stray continuation byte, a sequence broken off after two of three bytes, an impossible byte
  // and a lead byte at the end each give one question mark. The hyphens show that decoding picks
  // up again at the next good character.
  EXPECT_EQ(decodeUtf8("\x80-\xE8\x90-\xFF\xE8"), U"?-?-??");
}

}  // namespace
