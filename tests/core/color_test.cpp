/*
 * Recolours sprites, layers and labels and reads the result back from rendered pixels. A change
 * holds a colour offset or replacement together with brightness, contrast and saturation, and is
 * applied to a node and its subtree. Other tests look at the programs behind it: how they are
 * named and shared, that switching off restores the normal one, and that no new one is linked
 * while the game runs.
 */
#include "core/tools.h"
#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace {

using namespace engine;
using namespace pictures;
using Vantor::ColorChange;
using Tools = Vantor::Kesto_Tools;
using Type = Vantor::NODE_COLOR_TYPE;

using Recoloring = PixelTest;

// Stretches the 4 x 4 picture to 20 x 20, so points 10 units in from its edges are well inside.
Sprite* square(Color color, float x) { return sprite(Image({4, 4}, color), {{x, 0}, {20, 20}}); }

// Some rows worked out: brightness 0.6 turns 51 into 30.6, shown as 31, and brightness 2 would
// make 306 of 153 but stops at 255. Grey takes 0.2126 of red, 54. Added RGB is in units of 255, so
// 0.2 adds 51. Hue is in degrees: steel has 210, and 210 - 180 = 30 is the brown {153, 102, 51}.
TEST_F(Recoloring, FollowsTheFormulasOnASprite) {
  constexpr Color kSteel{51, 102, 153};
  const struct {
    const char* why;
    Color picture;
    ColorChange change;
    Color expected;
  } cases[] = {
      {"dimmed", kSteel, ColorChange::of(&ColorChange::brightness, 0.6f), {31, 61, 92}},
      {"brightened", kSteel, ColorChange::of(&ColorChange::brightness, 2), {102, 204, 255}},
      {"grey", kRed, ColorChange::of(&ColorChange::saturation, 0), {54, 54, 54}},
      {"grey ignores brightness", kRed, {Type::Rgb, true, 0, 0, 0, 0.5f, 1, 0}, {54, 54, 54}},
      {"no contrast", kSteel, ColorChange::of(&ColorChange::contrast, 0), {128, 128, 128}},
      {"transparent stays so", kClear, ColorChange::of(&ColorChange::contrast, 0), kBlack},
      {"RGB added", kSteel, {Type::Rgb, true, 0.2f, 0, -0.2f}, {102, 102, 102}},
      {"HSV set", kRed, {Type::Hsv, false, 240, 0.5f, 1}, {128, 128, 255}},
      {"HSV added", kRed, {Type::Hsv, true, 120, 0, 0}, kGreen},
      {"HSL set", kRed, {Type::Hsl, false, 210, 0.5f, 0.4f}, kSteel},
      {"HSL added", kSteel, {Type::Hsl, true, -180, 0, 0}, {153, 102, 51}},
  };
  for (const auto& c : cases) {
    // Earlier squares lie at the same spot, so they go before the next one is sampled.
    scene()->removeAllChildren();
    Tools::SXAWRD_switchLsardndColorProperty(show(square(c.picture, 0)), c.change);
    EXPECT_THAT(colorAt({10, 10}), IsColor(c.expected)) << c.why;
  }
}

TEST_F(Recoloring, SparesLeftOutSubtreesAndIsUndone) {
  Node* root = show(make<Node>());
  Node* layer = patch(kWhite, {{0, 0}, {20, 20}});
  Node* spared = make<Node>();
  root->addChild(layer);
  root->addChild(spared);
  spared->addChild(square(kWhite, 20));

  // A null ends the list of nodes to spare. The layer stands after it and is therefore dimmed,
  // from 255 to 127.5, shown as 128.
  Tools::SXAWRD_switchLsardndColorBrightness(root, true, 0.5f, spared, nullptr, layer);
  EXPECT_THAT(colorAt({10, 10}), IsColor({128, 128, 128}));
  EXPECT_THAT(colorAt({30, 10}), IsColor(kWhite));
  // The name spells out the change, here brightness 0.5 with contrast and saturation 1, and
  // looking it up gives the very state the layer uses.
  EXPECT_EQ(layer->programState(),
            programs().find("SwitchColorProperty_0_1_0.000000_0.000000_0.000000_0.500000_1.000000_1.000000"));

  Tools::SXAWRD_switchLsardndColorBrightness(root, false, 0.5f, spared);
  EXPECT_THAT(colorAt({10, 10}), IsColor(kWhite));
  // Switching off puts the shared normal program in place instead of clearing the state.
  EXPECT_EQ(layer->programState(), programs().find("MyNormalProgram"));
  EXPECT_EQ(spared->programState(), nullptr);
}

TEST_F(Recoloring, ReachesTextOutlineAndShadowOfALabel) {
  Label* label = show(create<Label>("I", kLatinFont, 120));
  label->setPosition(100, 100);
  label->setTextColor(kRed);
  label->setShadow(kBlue, {10, -10});
  // Runs without and with an outline. Without one there should be hardly any green before or
  // after, and that count is compared as well.
  for (const float outline : {0.f, 5.f}) {
    label->setOutline(kGreen, outline);
    const Image before = screenshot();
    const auto expectShownAs = [&](Color red, Color green, Color blue) {
      const Image image = screenshot();
      for (const auto& [was, is] : {std::pair{kRed, red}, {kGreen, green}, {kBlue, blue}}) {
        // Compares areas rather than positions: about as many pixels must show the new colour as
        // showed the old one. The slack of 100 absorbs blended edges.
        EXPECT_NEAR(countPixels(image, is, 1), countPixels(before, was, 1), 100) << outline;
      }
    };
    // Makes sure the shadow is really drawn, as two counts near zero would agree as well.
    ASSERT_GT(countPixels(before, kBlue), 500);

    Tools::SXAWRD_switchLsardndColorStaturation(label, true, 0);
    expectShownAs({54, 54, 54}, {182, 182, 182}, {18, 18, 18});
    // Brightness starts again from the original colours: red becomes 255 * 0.4 = 102 and not a
    // dimmed 54, so a new change replaces the last one.
    Tools::SXAWRD_switchLsardndColorBrightness(label, true, 0.4f);
    expectShownAs({102, 0, 0}, {0, 102, 0}, {0, 0, 102});
    Tools::SXAWRD_switchLsardndColorBrightness(label, false, 0.4f);
    expectShownAs(kRed, kGreen, kBlue);
    EXPECT_EQ(label->programHook(), nullptr);
  }
  // The label has dropped its hook by now, but the program made for saturation 0, the last number
  // in the name, can still be found.
  EXPECT_NE(
      programs().find("Label_Program_1_0_0_1_0_1_0.000000_0.000000_0.000000_1.000000_1.000000_0.000000"),
      nullptr);
}

TEST_F(Recoloring, EveryLabelProgramLinks) {
  auto* hook = make<Vantor::Kesto_LabelCostomProgramState>(ColorChange::of(&ColorChange::contrast, 2));
  EXPECT_TRUE(hook->getCostomProgramState(LabelEffect::Normal, true, false, false)->program().use());
  EXPECT_TRUE(hook->getCostomProgramState(LabelEffect::Normal, false, false, true)->program().use());
  EXPECT_TRUE(hook->getCostomProgramState(LabelEffect::Glow, true, false, false)->program().use());
  // An effect without a program gives null instead of falling back to another one.
  EXPECT_EQ(hook->getCostomProgramState(static_cast<LabelEffect>(2), false, false, false), nullptr);
}

TEST_F(Recoloring, DimmingABoardLinksNothingAndKeepsItOneBatch) {
  const Ref<Texture> sheet = Texture::fromImage(Image({30, 30}, {200, 200, 200, 200}));
  for (int i = 0; i < 144; ++i) show(Sprite::fromTexture(*sheet))->setPosition(Vec2(i % 12, i / 12) * 16.f);
  step();
  // Counted after a first frame, so whatever plain sprites need is already included.
  const int links = programs().linkCount();

  for (int frame = 0; frame < 80; ++frame) {
    int phase = frame;
    for (Node* tile : scene()->children()) {
      // Levels run from 0.6 to 1 in steps of 0.01. In frame 0 the first tile has phase 1, so 0.6 +
      // 0.39 = 0.99, and the third, with phase 3, is switched off. One draw call must still cover
      // this mix, so a level must not need a state of its own.
      const float level = 0.6f + 0.01f * static_cast<float>(std::abs(++phase % 80 - 40));
      Tools::SXAWRD_switchLsardndColorBrightness(tile, phase % 3 != 0, level);
    }
    step();
    ASSERT_EQ(renderer().drawCalls(), 1);
  }
  EXPECT_EQ(programs().linkCount(), links);
}

TEST_F(Recoloring, LinksNothingAfterTheWarmUp) {
  writePicture("red.png", Image({4, 4}, kRed));
  show(Sprite::fromFile("red.png"));
  renderer().warmUp();
  Vantor::warmUpColorPrograms();
  const int links = programs().linkCount();
  // These nodes appear after the warm-up, which must have foreseen both their normal look and
  // their recoloured one.
  show(patch(kRed, {{0, 0}, {5, 5}}));
  show(create<Label>("plain", kLatinFont));
  show(create<Label>("outlined", kLatinFont))->setOutline(kBlue, 1);
  step();
  Tools::SXAWRD_switchLsardndColorStaturation(scene(), true, 0);
  step();
  EXPECT_EQ(programs().linkCount(), links);
}

}  // namespace
