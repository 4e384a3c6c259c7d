#include "engine/render/clipping.h"

#include "engine/render/draw_node.h"
#include "engine/render/render_target.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace {

using namespace engine;
using namespace pictures;

using Clipping = PixelTest;
using Capture = PixelTest;

constexpr Rect kScreen{{0, 0}, {200, 200}};

ClippingNode* clipped(Node* content, Rect area) {
  auto* stencil = create<DrawNode>();
  stencil->addRect(area, kBlack);
  auto* clip = create<ClippingNode>(stencil);
  clip->addChild(content);
  return clip;
}

struct Scissored : Node {
  void visit(Renderer& renderer, const Transform& parentToWorld) override {
    const ScopedClip clip(renderer, parentToWorld, bounds());
    Node::visit(renderer, parentToWorld);
  }
};

Node* scissored(Node* content, Rect area) {
  auto* node = make<Scissored>();
  node->setPosition(area.origin);
  node->setSize(area.size);
  content->setPosition(content->position() - area.origin);
  node->addChild(content);
  return node;
}

TEST_F(Clipping, NestedClipsIntersectAndLeaveLaterNodesAlone) {
  using Clip = std::function<Node*(Node*, Rect)>;
  for (const Clip& outer : {Clip(clipped), Clip(scissored)}) {
    for (const Clip& inner : {Clip(clipped), Clip(scissored)}) {
      scene()->removeAllChildren();
      Node* content = patch(kRed, kScreen);
      content->setGlobalZ(5);
      show(outer(inner(content, {{50, 10}, {100, 100}}), {{0, 20}, {80, 20}}));
      show(patch(kBlue, {{150, 150}, {10, 10}}));
      const Image image = screenshot();
      EXPECT_EQ(countPixels(image, kRed), 30 * 20);
      EXPECT_EQ(countPixels(image, kBlue), 10 * 10);
      EXPECT_THAT(colorAt({51, 21}), IsColor(kRed));
    }
  }
}

TEST_F(Clipping, AnInvertedStencilCutsAHoleWhereItsPictureIsSolidEnough) {
  show(patch(kBlue, kScreen));
  auto* clip = show(create<ClippingNode>(make<Node>()));
  clip->setInverted(true);
  clip->addChild(patch(kRed, kScreen));
  EXPECT_EQ(countPixels(screenshot(), kBlue), 0) << "an empty stencil cuts nothing";

  clip->stencil()->addChild(sprite(blocks({{kWhite, {0, 0, 0, 60}, kClear}}, 10), {{20, 20}, {30, 10}}));
  for (const auto& [threshold, blocksCut] : {std::pair{1.f, 3}, {0.1f, 2}, {0.5f, 1}}) {
    clip->setAlphaThreshold(threshold);
    EXPECT_EQ(countPixels(screenshot(), kBlue), blocksCut * 100) << threshold;
  }
}

TEST_F(Capture, ShowsTheNodeUprightAtScaleOneWithItsClips) {
  Node* original = sprite(blocks({{kRed}, {kGreen}}, 40), {{100, 100}, {40, 80}});
  original->setScale(0.3f);
  original->setRotation(45);
  original->addChild(clipped(patch(kBlue, kScreen), {{0, 0}, {10, 10}}));
  Sprite* copy = show(Sprite::fromTexture(*captureNode(*original)));
  copy->setAnchor({0, 0});

  EXPECT_EQ(copy->size(), (Size{40, 80}));
  EXPECT_THAT(colorAt({38, 78}), IsColor(kRed));
  EXPECT_THAT(colorAt({38, 2}), IsColor(kGreen));
  EXPECT_EQ(countPixels(screenshot(), kBlue), 10 * 10);
  EXPECT_EQ(captureNode(*make<Node>()), nullptr);
}

}  // namespace
