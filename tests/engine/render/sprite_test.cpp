/*
 * Draws sprites on a 200 by 200 screen and checks single pixels, pixel counts and draw calls.
 * Pictures and sheets that are loaded by name are first written as assets; show() then puts the
 * sprite into the scene, and colorAt() or screenshot() reads the result back. Positions and the
 * points given to colorAt() have y up, while row 0 of an Image is its top.
 */
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace {

using namespace engine;
using namespace pictures;

using Sprites = PixelTest;
using SpritesWithoutGl = EngineTest;

constexpr Rect kScreen{{0, 0}, {200, 200}};

// The expected values follow from colours already multiplied by their alpha. Half red over blue
// keeps its 128 red and lets 255 * (1 - 128/255) = 127 blue through. Opacity 128 halves the source
// to 64 red and 64 alpha, which leaves 191 blue, while Additive keeps all 255.
TEST_F(Sprites, BlendWithWhatLiesBelow) {
  writePicture("half_red.png", Image({4, 4}, {128, 0, 0, 128}));
  writePicture("red.png", Image({4, 4}, kRed));
  const struct {
    const char* file;
    Color tint;
    Blend blend;
    Color expected;
  } cases[] = {
      {"half_red.png", kWhite, Blend::Normal, {128, 0, 127}},
      {"half_red.png", {255, 255, 255, 128}, Blend::Normal, {64, 0, 191}},
      {"half_red.png", kWhite, Blend::Additive, {128, 0, 255}},
      {"red.png", {100, 255, 255}, Blend::Normal, {100, 0, 0}},
      {"red.png", {255, 255, 255, 64}, Blend::Normal, {64, 0, 191}},
      {"red.png", kWhite, Blend::Additive, {255, 0, 255}},
  };
  for (const auto& c : cases) {
    // Sprites of earlier cases stay in the scene, so each case first covers them with a new blue
    // patch.
    show(patch(kBlue, kScreen));
    Sprite* sprite = show(Sprite::fromFile(c.file));
    sprite->setPosition(50, 50);
    sprite->setColor(c.tint);
    sprite->setOpacity(c.tint.a);
    sprite->setBlend(c.blend);
    EXPECT_THAT(colorAt({50, 50}), IsColor(c.expected)) << "case " << &c - cases;
  }
}

// At scale 2 the picture of 200 pixels measures 100 units and the trimmed rect 20 by 40. The
// offset counts from the top left, so the frame fills x 10 to 30 and y 60 to 100, red above green.
// Flipping mirrors it within the whole picture, to x 70 to 90 and y 0 to 40.
TEST_F(Sprites, ATrimmedFrameKeepsItsPlaceInItsPictureAlsoWhenFlipped) {
  writePicture("sheet.png", blocks({{kBlue, kRed}, {kBlue, kGreen}}, 40));
  writeAsset("sheet.plist", R"({"image": "sheet.png", "scale": 2, "frames": {
      "a.png": {"rect": [40, 0, 40, 80], "size": [200, 200], "offset": [20, 0]}}})");
  ASSERT_TRUE(spriteFrames().addSheet("sheet.plist"));
  Sprite* sprite = show(Sprite::fromSheet("a.png"));
  sprite->setAnchor({0, 0});

  EXPECT_EQ(sprite->size(), (Size{100, 100}));
  EXPECT_THAT(colorAt({12, 97}), IsColor(kRed));
  EXPECT_THAT(colorAt({28, 62}), IsColor(kGreen));
  EXPECT_EQ(countPixels(screenshot(), kBlack), 200 * 200 - 20 * 40);

  sprite->setFlippedX(true);
  sprite->setFlippedY(true);
  EXPECT_THAT(colorAt({88, 3}), IsColor(kRed));
  EXPECT_THAT(colorAt({72, 38}), IsColor(kGreen));
}

TEST_F(Sprites, NineSliceStretchesOnlyTheCentre) {
  Sprite* panel = show(sprite(blocks({{kRed, kGreen, kRed},
                                      {kGreen, kBlue, kGreen},
                                      {kYellow, kGreen, kYellow},
                                      {kYellow, kGreen, kYellow}},
                                     10),
                              kScreen));
  // The centre counts from the top of the picture, with 10 rows above it and 20 below, hence red
  // corners of 10 by 10 and yellow ones of 10 by 20.
  panel->setNineSlice(Rect{{10, 10}, {10, 10}});
  const Image image = screenshot();
  EXPECT_EQ(countPixels(image, kRed), 2 * 10 * 10);
  EXPECT_EQ(countPixels(image, kYellow), 2 * 10 * 20);
  EXPECT_THAT(image.pixel(195, 5), IsColor(kRed));
  EXPECT_THAT(image.pixel(100, 100), IsColor(kBlue));

  panel->setShownPart({{0, 0}, {0.5f, 1}});
  EXPECT_THAT(colorAt({97, 100}), IsColor(kBlue));
  EXPECT_THAT(colorAt({103, 100}), IsColor(kBlack));
}

TEST_F(Sprites, APictureIsKeptAtHalfSizeInASmallWindowAndRegainsItsDetailInALargeOne) {
  writePicture("fine.png", blocks({{kRed, kBlue}, {kRed, kBlue}}, 1));
  // With 400 units on 200 pixels the picture of 2 by 2 is kept as a single pixel, in which red and
  // blue mix.
  stage().view().setDesignSize({400, 400}, {200, 200});
  Sprite* sprite = show(Sprite::fromFile("fine.png"));
  sprite->setAnchor({0, 0});
  sprite->setScale(100);
  EXPECT_THAT(colorAt({10, 10}), IsColor({128, 0, 128}));

  stage().view().setDesignSize({200, 200}, {200, 200});
  EXPECT_THAT(colorAt({10, 10}), IsColor(kRed));
}

TEST_F(Sprites, BatchAcrossOtherTexturesOnlyWhereNothingOverlaps) {
  const Ref<Texture> red = Texture::fromImage(Image({10, 10}, kRed));
  const Ref<Texture> blue = Texture::fromImage(Image({10, 10}, kBlue));
  const auto place = [&](Texture& texture, float x) {
    show(Sprite::fromTexture(texture))->setPosition(x, 50);
  };
  // Each blue square overlaps the red one of its pair by 5, but no other pair. All reds can
  // therefore go first in one call and all blues in a second.
  for (float x = 10; x < 190; x += 20) {
    place(*red, x);
    place(*blue, x + 5);
  }
  EXPECT_THAT(colorAt({172, 50}), IsColor(kBlue));
  EXPECT_EQ(renderer().drawCalls(), 2);

  // This red covers x 170 to 180, exactly the last blue square, so it can't join the earlier reds
  // and costs a third call.
  place(*red, 175);
  EXPECT_THAT(colorAt({172, 50}), IsColor(kRed));
  EXPECT_EQ(renderer().drawCalls(), 3);
}

TEST_F(Sprites, GlobalZComesBeforeTheOrderOfTheTree) {
  show(patch(kRed, kScreen))->setGlobalZ(1);
  show(patch(kBlue, kScreen));
  EXPECT_THAT(colorAt({5, 5}), IsColor(kRed));
}

TEST_F(SpritesWithoutGl, StillKnowTheirSizes) {
  writePicture("theme/ground.png", Image({30, 20}, kRed));
  // A picture stored at scale 0.5 is shown at its pixel size divided by 0.5, so 30 by 20 becomes
  // 60 by 40.
  writeAsset("pictures.json", R"({"theme/ground.png": 0.5})");
  EXPECT_EQ(show(Sprite::fromFile("theme/ground.png"))->size(), (Size{60, 40}));
  step();
  EXPECT_EQ(renderer().drawCalls(), 1);
}

TEST_F(Sprites, MissingAndDamagedFilesAreReportedOnceAndLeaveAnEmptySprite) {
  const std::string whole = *readFile(writePicture("whole.png", Image({64, 64}, kRed)));
  writeAsset("cut.png", whole.substr(0, whole.size() / 2));
  writeAsset("bad.plist", R"({"image": "whole.png", "frames": [1]})");
  // The repeated name must not add a second entry to missingResources().
  for (const char* name : {"none.png", "cut.png", "none.png"})
    EXPECT_EQ(show(Sprite::fromFile(name))->size(), Size{});
  EXPECT_FALSE(spriteFrames().addSheet("bad.plist"));
  show(Sprite::fromSheet("no_frame.png"));

  EXPECT_EQ(countPixels(screenshot(), kBlack), 200 * 200);
  EXPECT_THAT(missingResources(),
              testing::UnorderedElementsAre("none.png", "cut.png", "bad.plist", "no_frame.png"));
}

TEST_F(Sprites, OutliveTheCachesThatTheyCameFrom) {
  writePicture("sheet.png", Image({8, 8}, kRed));
  writeAsset("sheet.plist", R"({"image": "sheet.png", "frames": {"a.png": {"rect": [0, 0, 8, 8]}}})");
  spriteFrames().addSheet("sheet.plist");
  show(Sprite::fromSheet("a.png"));
  spriteFrames().removeSheet("sheet.plist");
  step();
  EXPECT_EQ(spriteFrames().find("a.png"), nullptr);
  EXPECT_THAT(colorAt({1, 1}), IsColor(kRed));
}

}  // namespace
