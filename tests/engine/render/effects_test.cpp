#include "engine/io/log.h"
#include "engine/render/particles.h"
#include "engine/render/radial_progress.h"
#include "engine/render/transition.h"
#include "engine/text/atlas_label.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace {

using namespace engine;
using namespace pictures;

using Effects = PixelTest;

TEST_F(Effects, RadialProgressSweepsFromTwelveOClock) {
  auto* ring = show(create<RadialProgress>(make<SpriteFrame>(*Texture::fromImage(Image({100, 100}, kRed)))));
  ring->setPosition(100, 100);
  for (const float percent : {0.f, 12.5f, 25.f, 50.f, 62.5f, 87.5f, 100.f}) {
    ring->setPercent(percent);
    EXPECT_NEAR(countPixels(screenshot(), kRed), percent * 100, 50) << percent;
  }
  ring->setPercent(20);
  EXPECT_THAT(colorAt({110, 140}), IsColor(kRed));
  ring->setReversed(true);
  EXPECT_THAT(colorAt({110, 140}), IsColor(kBlack));
  EXPECT_THAT(colorAt({90, 140}), IsColor(kRed));
}

TEST_F(Effects, AnAtlasLabelShowsTheCellOfEachCharacter) {
  writePicture("digits.png", blocks({{kRed, kGreen}, {kBlue, kYellow}}, 10));
  auto* label = show(create<AtlasLabel>("29 1", "digits.png", Size{10, 10}, '0'));
  label->setAnchor({0, 0});
  EXPECT_EQ(label->size(), (Size{40, 10}));
  EXPECT_THAT(colorAt({5, 5}), IsColor(kBlue));
  EXPECT_THAT(colorAt({35, 5}), IsColor(kGreen));
  EXPECT_EQ(countPixels(screenshot(), kBlack), 200 * 200 - 2 * 100);
}

TEST_F(Effects, ParticlesFlyAsTheirFileSaysAndEnd) {
  writePicture("dot.png", Image({4, 4}, kWhite));
  writeAsset("jet.plist", R"({"image": "dot.png", "burst": 1, "rate": 10, "duration": 0.55, "life": 1,
      "angle": 90, "speed": 100, "startSize": 10, "startColor": [255, 0, 0, 255]})");
  const Ref<ParticleEffect> jet = show(ParticleEffect::fromFile("jet.plist"));
  jet->setPosition(100, 20);
  advance(0.8f);
  EXPECT_EQ(jet->particleCount(), 6u);
  EXPECT_THAT(colorAt({100, 100}), IsColor(kRed));
  EXPECT_THAT(colorAt({100, 30}), IsColor(kBlack));
  advance(0.8f);
  EXPECT_TRUE(jet->isFinished());

  writeAsset("bad.plist", R"({"burst": 1e30, "life": "long")");
  EXPECT_TRUE(show(ParticleEffect::fromFile("bad.plist"))->isFinished());
  step();
  EXPECT_THAT(missingResources(), testing::ElementsAre("bad.plist"));
}

// From a red scene to a blue one, in one second.
class Transitions : public PixelTest {
 public:
  void start(TransitionKind kind, TransitionOptions options = {}) {
    stage().replaceScene(sceneOf(kRed));
    runFrame(0);
    stage().replaceScene(sceneOf(kBlue), makeTransition(kind, 1, options));
    runFrame(0);
  }

 private:
  static Scene* sceneOf(Color color) {
    auto* scene = create<Scene>();
    scene->addChild(create<ColorLayer>(color));
    return scene;
  }
};

TEST_F(Transitions, EachLeadsFromTheOldSceneToTheNewWithoutAJump) {
  constexpr int kAll = 200 * 200;
  for (int kind = 1; kind <= 33; ++kind) {
    SCOPED_TRACE(kind);
    start(static_cast<TransitionKind>(kind));
    EXPECT_EQ(countPixels(screenshot(), kRed), kAll);
    runFrame(0.4f);
    EXPECT_LT(countPixels(screenshot(), kRed), kAll * 9 / 10);
    runFrame(0.599f);
    EXPECT_TRUE(stage().isInTransition());
    EXPECT_GT(countPixels(screenshot(), kBlue), kAll * 95 / 100);
    runFrame(0.01f);
    EXPECT_FALSE(stage().isInTransition());
    EXPECT_EQ(countPixels(screenshot(), kBlue), kAll);
  }
  EXPECT_EQ(makeTransition(static_cast<TransitionKind>(34), 1), nullptr);
}

TEST_F(Transitions, EachShowsTheScenesWhereItsKindDemands) {
  using Kind = TransitionKind;
  constexpr Vec2 kLeft{8, 105}, kRight{192, 105}, kTop{105, 192}, kBottom{105, 8}, kMiddle{105, 105};
  const struct {
    Kind kind;
    float progress;
    Vec2 oldAt, newAt;
    TransitionOptions options = {};
  } cases[] = {
      {Kind::RadialCounterClockwise, 0.4f, kRight, kLeft},
      {Kind::RadialClockwise, 0.4f, kLeft, kRight},
      {Kind::WipeHorizontal, 0.4f, kRight, kLeft},
      {Kind::WipeVertical, 0.4f, kTop, kBottom},
      {Kind::InsideOut, 0.5f, kTop, kMiddle},
      {Kind::OutsideIn, 0.5f, kMiddle, kTop},
      {Kind::PageTurn, 0.25f, kLeft, {192, 8}},
      {Kind::PageTurn, 0.75f, {192, 8}, kLeft, {/*backwards=*/true}},
      {Kind::TilesToTopRight, 0.5f, {192, 192}, {8, 8}},
      {Kind::TilesToBottomLeft, 0.5f, {8, 8}, {192, 192}},
      {Kind::RowsUp, 0.5f, kTop, kBottom},
      {Kind::RowsDown, 0.5f, kBottom, kTop},
      {Kind::SplitRows, 0.5f, kRight, {192, 8}},
      {Kind::SplitColumns, 0.5f, kTop, {8, 192}},
      {Kind::ShrinkGrow, 0.3f, {160, 100}, {40, 100}},
      {Kind::MoveInFromLeft, 0.3f, kRight, kLeft},
      {Kind::MoveInFromRight, 0.3f, kLeft, kRight},
      {Kind::MoveInFromBottom, 0.3f, kTop, kBottom},
      {Kind::MoveInFromTop, 0.3f, kBottom, kTop},
      {Kind::SlideInFromLeft, 0.3f, kRight, kLeft},
      {Kind::SlideInFromRight, 0.3f, kLeft, kRight},
      {Kind::SlideInFromTop, 0.3f, kBottom, kTop},
      {Kind::SlideInFromBottom, 0.3f, kTop, kBottom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    start(c.kind, c.options);
    runFrame(c.progress);
    EXPECT_THAT(colorAt(c.oldAt), IsColor(kRed));
    EXPECT_THAT(colorAt(c.newAt), IsColor(kBlue));
  }
}

TEST_F(Transitions, FadesMixAndTilesGoOutEvenly) {
  start(TransitionKind::CrossFade);
  runFrame(0.25f);
  EXPECT_THAT(colorAt({5, 5}), IsColor({191, 0, 64}));
  start(TransitionKind::FadeThroughBlack);
  runFrame(0.75f);
  EXPECT_THAT(colorAt({5, 5}), IsColor({0, 0, 128}));
  start(TransitionKind::TurnOffTiles);
  runFrame(0.5f);
  EXPECT_NEAR(countPixels(screenshot(), kBlue), 20000, 4000);
}

TEST_F(Transitions, AFlipRaisesTheEdgeThatItsDirectionNames) {
  const struct {
    TransitionKind kind;
    FlipDirection direction;
    Vec2 raised, sunk;
  } cases[] = {
      {TransitionKind::FlipAboutVertical, FlipDirection::First, {150, 198}, {50, 198}},
      {TransitionKind::FlipAboutVertical, FlipDirection::Second, {50, 198}, {150, 198}},
      {TransitionKind::FlipAboutHorizontal, FlipDirection::First, {198, 50}, {198, 150}},
  };
  for (const auto& c : cases) {
    start(c.kind, {false, c.direction});
    runFrame(0.25f);
    EXPECT_THAT(colorAt(c.raised), IsColor(kRed)) << &c - cases;
    EXPECT_THAT(colorAt(c.sunk), IsColor(kBlack)) << &c - cases;
  }
}

}  // namespace
