#include <box2d/box2d.h>

#include "engine/render/renderer.h"
#include "framework/grid_effects.h"
#include "framework/physics_debug_draw.h"
#include "framework/render_shader.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace {

using namespace engine;
using namespace pictures;
using namespace Vantor;

using RenderExtras = PixelTest;

TEST_F(RenderExtras, TheGreyNodeCoversItsNodesUntilTheyAreDropped) {
  // With bars beside the design space, and a node that sorts ahead of the grey one.
  stage().view().setDesignSize({100, 200}, {200, 200});
  Node* red = show(patch({255, 0, 0, 128}, {{10, 10}, {30, 30}}));
  red->setGlobalZ(-1);
  Kesto_RenderShader* grey = show(Kesto_RenderShader::create());
  grey->push2Draw(red);
  grey->push2Draw(red);
  grey->push2Draw(nullptr);
  EXPECT_EQ(countPixels(screenshot(), {64 + 38, 38, 38}), 30 * 30);
  EXPECT_THAT(colorAt({11, 11}), IsColor({64 + 38, 38, 38}));

  const Weak<Node> watched = red;
  red->removeFromParent();
  step(2);
  EXPECT_EQ(watched.get(), nullptr);
  EXPECT_THAT(colorAt({11, 11}), IsColor(kBlack));
}

TEST_F(RenderExtras, TheTrailFadesWithAgeAndIsClearedWithItsNodes) {
  Kesto_RemindShader* trail = show(Kesto_RemindShader::create());
  Kesto_RemindShader* noTrail = show(Kesto_RemindShader::create(0));
  step();
  Ref<Node> runner = patch(kWhite, {{0, 0}, {10, 10}});
  trail->push2Draw(runner);
  noTrail->push2Draw(runner);
  for (int frame = 0; frame <= 15; ++frame) {
    runner->setX(static_cast<float>(frame) * 10);
    step();
  }
  trail->currentPosition = {0, 50};
  const Image image = screenshot();
  const float alphaEveryThirdFrame[] = {0, 0.3f, 0.321f, 0.392f, 0.513f, 0.684f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(image.pixel(30 * i + 5, 145).r, alphaEveryThirdFrame[i] * 255, 2) << i;
    EXPECT_EQ(image.pixel(30 * i + 15, 145).r, 0) << i;
  }

  noTrail->removeFromParent();
  runner = nullptr;
  step();
  runner = make<Node>();
  trail->push2Draw(runner);
  EXPECT_EQ(countPixels(screenshot(), kBlack), 200 * 200);
}

TEST_F(RenderExtras, SplitRowsSlideOneAfterAnother) {
  auto* node = show(make<GridNode>());
  node->addChild(sprite(blocks({{kYellow}, {kBlue}, {kGreen}, {kRed}}, 50), {{0, 0}, {200, 200}}));
  Action* split = MySplitRows::create(1, 4)->clone();
  split->startWithTarget(node);
  split->update(0.5f);

  const Image image = screenshot();
  EXPECT_EQ(countPixels(image, kRed), 100 * 50);
  EXPECT_NEAR(countPixels(image, kGreen), 162.5 * 50, 25);
  EXPECT_EQ(countPixels(image, kBlue) + countPixels(image, kYellow), 200 * 100);
  EXPECT_THAT(colorAt({150, 25}), IsColor(kRed));
  EXPECT_EQ(MySplitRows::create(1, 0), nullptr);
}

TEST_F(RenderExtras, TheCullingGridHidesItsBackAndNothingElse) {
  auto* node = show(make<GridNode>());
  node->addChild(patch(kRed, {{0, 0}, {200, 100}}));
  Kesto_Grid3D* grid = Kesto_Grid3D::create({2, 2}, {200, 200}, /*flipped=*/true);
  node->setGrid(grid);
  show(patch(kBlue, {{10, 0}, {10, 10}}))->setScale(-1, 1);
  EXPECT_THAT(colorAt({100, 150}), IsColor(kRed));

  grid->deform([](Vec2 place) { return MeshGrid::Vec3(200 - place.x, place.y, 0); });
  EXPECT_THAT(colorAt({100, 150}), IsColor(kBlack));
  EXPECT_THAT(colorAt({5, 5}), IsColor(kBlue));
}

struct Painter : Node {
  explicit Painter(std::function<void()> paint) : paint(std::move(paint)) {}
  void draw(Renderer& renderer, const Transform&) override { renderer.addCommand(0, paint); }
  std::function<void()> paint;
};

TEST_F(RenderExtras, APhysicsWorldIsDrawnToScale) {
  b2World world({0, 0});
  b2BodyDef still;
  b2PolygonShape box;
  box.SetAsBox(1, 0.5f, {2, 2}, 0);
  b2CircleShape ball;
  ball.m_p = {4, 4};
  ball.m_radius = 1;
  b2Body* body = world.CreateBody(&still);
  body->CreateFixture(&box, 0);
  body->CreateFixture(&ball, 0);
  Kesto_GLESDebugDraw drawing(32);
  drawing.SetFlags(b2Draw::e_shapeBit);
  world.SetDebugDraw(&drawing);
  show(make<Painter>([&] {
    world.DebugDraw();
    drawing.DrawSegment({1, 0.51f}, {2, 0.51f}, {1, 0, 0});
  }));

  constexpr Color kFillOfStaticBodies{64, 115, 64};
  EXPECT_THAT(colorAt({34, 50}), IsColor(kFillOfStaticBodies));
  EXPECT_THAT(colorAt({128, 155}), IsColor(kFillOfStaticBodies));
  EXPECT_THAT(colorAt({155, 155}), IsColor(kBlack));
  EXPECT_GT(countPixels(screenshot(), {128, 230, 128}), 300);
  EXPECT_EQ(countPixels(screenshot(), kRed), 32);
  EXPECT_EQ(renderer().drawCalls(), 2 + 3 + 1);
}

}  // namespace
