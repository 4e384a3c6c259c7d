/*
 * Tests helpers that place, scale, fade, load and capture engine nodes. Most tests build a small
 * tree of plain boxes under the scene, call one helper and compare the resulting geometry or
 * state; the capture test reads rendered pixels. The y axis points up, and positions refer to a
 * node's anchor within its parent's space, so many of the numbers depend on both anchor and
 * parent.
 */
#include "core/tools.h"
#include "engine/render/color_layer.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "support/engine_test.h"

namespace {

using namespace Vantor;
using engine::Node;
using engine::Vec2;
using Tools = Kesto_Tools;
using Vertical = RELATIVE_VERTICAL_TYPE;
using Horizontal = RELATIVE_HORIZONTAL_TYPE;

// Hands the node to its parent and returns a plain pointer, which the tests use without owning it.
Node* box(Node* parent, engine::Size size, Vec2 position = {0, 0}, Vec2 anchor = engine::kCentre) {
  auto* node = engine::create<Node>();
  node->setSize(size);
  node->setPosition(position);
  node->setAnchor(anchor);
  parent->addChild(node);
  return node;
}

using NodeTools = EngineTest;

// The parent's scale of 2 makes the 50 x 20 node 100 x 40 in the scene, while the gaps of 10 and 5
// stay as they are. Above and centred gives y = 50 + 10 + 20 = 80 and x = 100 + 5 = 105; inside at
// the right gives x = 200 - 5 - 50 = 145.
TEST_F(NodeTools, PlacesANodeAgainstAReferenceInAnotherSpace) {
  Node* doubled = box(scene(), {}, {10, 20});
  doubled->setScale(2);
  Node* node = box(doubled, {50, 20});
  Node* reference = box(scene(), {200, 50}, {0, 0}, {0, 0});
  const struct {
    Vertical vertical;
    Horizontal horizontal;
    Vec2 centre;
  } cases[] = {
      {Vertical::Above, Horizontal::Centre, {105, 80}},
      {Vertical::Below, Horizontal::Left, {-55, -30}},
      {Vertical::Centre, Horizontal::Right, {255, 35}},
      {Vertical::InsideTop, Horizontal::InsideLeft, {55, 20}},
      {Vertical::InsideBottom, Horizontal::InsideRight, {145, 30}},
  };
  for (const auto& c : cases) {
    // The helper returns a point in the space of the node's own parent, ready for setPosition,
    // whereas the check below measures in the scene.
    node->setPosition(
        Tools::SXAWRD_setLsardndRelativePoint(node, reference, c.vertical, 10, c.horizontal, 5));
    EXPECT_THAT(Tools::SXAWRD_getLsardndRelativePosition(node, scene()), IsAt(c.centre));
  }
  node->removeFromParent();
  // A node without a parent has no place in the scene and reports the origin.
  EXPECT_THAT(Tools::SXAWRD_getLsardndRelativePosition(node, scene()), IsAt({0, 0}));
}

TEST_F(NodeTools, ScalingAboutAPointKeepsItStill) {
  Node* node = box(scene(), {100, 40}, {30, 70});
  node->setScale(0.5f);
  const Vec2 before = node->toWorld({0, 40});
  // The point is a fraction of the size: {0, 1} is the top left corner, local {0, 40}. Growing
  // about the centred anchor alone would move that corner, so the helper has to shift the position
  // too.
  Tools::SXAWRD_adjustmentLsardndNodeScale(node, 2, 3, {0, 1});
  EXPECT_THAT(node->toWorld({0, 40}), IsAt(before));
  EXPECT_EQ(node->scaleY(), 3);
}

TEST_F(NodeTools, CentresARowAndShrinksAllButItsGaps) {
  Node* area = box(scene(), {400, 400});
  Node* a = box(area, {100, 100});
  Node* b = box(area, {100, 100}, {0, 0}, {0, 0});
  Node* c = box(area, {100, 100});

  // The row is 3 * 100 + 2 * 10 = 320 long and starts at (400 - 320) / 2 = 40, which puts the
  // centre of a at 90. Corner-anchored b gets 150, its left edge. The null entry and the area
  // itself are skipped together with their gaps.
  Tools::SXAWRD_adjustLsardndMidNodePoint(area, true, 0, a, {{b, 10}, {c, 10}, {nullptr}, {area, 99}});
  EXPECT_THAT(a->position(), IsAt({90, 200}));
  EXPECT_THAT(b->position(), IsAt({150, 150}));
  EXPECT_THAT(c->position(), IsAt({310, 200}));

  // A limit of 160 for a length of 320 gives scale 0.5 and a start at (400 - 160) / 2 = 120. Gaps
  // keep their 10, so the column ends at 120 + 3 * 50 + 2 * 10 = 290.
  Tools::SXAWRD_adjustLsardndMidNodePoint(area, false, 160, a, {{b, 10}, {c, 10}});
  EXPECT_FLOAT_EQ(a->bounds().bottom(), 120);
  EXPECT_FLOAT_EQ(c->bounds().top(), 290);
  EXPECT_FLOAT_EQ(c->scale(), 0.5f);
}

TEST_F(NodeTools, OpacityReachesTheWholeSubtreeButCascadingOneLevel) {
  Node* root = box(scene(), {});
  Node* child = box(root, {});
  Node* grandchild = box(child, {});
  Tools::SXAWRD_setLsardndOpacity(root, 7);
  Tools::SXAWRD_setLsardndCascadeOpacityEnabled(root);
  EXPECT_EQ(grandchild->opacity(), 7);
  EXPECT_TRUE(child->cascadesOpacity());
  EXPECT_FALSE(grandchild->cascadesOpacity());
}

TEST_F(NodeTools, AnAnimationSkipsMissingPicturesAndKeepsItsPace) {
  for (const char* name : {"fx_1.png", "fx_2.png", "fx_4.png"}) writePicture(name, engine::Image({4, 4}));
  const auto animation = Tools::SXAWRD_getLsardndSimpleAnimation("fx_%d.png", 1, 4, 0.4f, false);
  ASSERT_TRUE(animation);
  EXPECT_EQ(animation->frames.size(), 3u);
  // The time is shared among the four numbers asked for, 0.4 / 4, not among the three pictures
  // found, so a gap shortens the animation but does not slow it down.
  EXPECT_FLOAT_EQ(animation->secondsPerFrame, 0.1f);
  // A range that runs backwards holds no pictures and gives no animation.
  EXPECT_FALSE(Tools::SXAWRD_getLsardndSimpleAnimate("fx_%d.png", 2, 1, 1, false));
}

TEST_F(NodeTools, LoadsPicturesIntoSpritesImagesAndButtons) {
  writePicture("wide.png", engine::Image({12, 4}));
  auto* sprite = engine::make<engine::Sprite>();
  auto* image = engine::make<engine::ImageView>();
  auto* button = engine::make<engine::Button>();
  Tools::SXAWRD_loadLsardndNodeTexture(sprite, "wide.png", false);
  Tools::SXAWRD_loadLsardndNodeTexture(image, "wide.png", false);
  Tools::SXAWRD_loadLsardndButtonAllTexture(button, "wide.png", false);
  // The picture is wider than high, so 12 can only come from its width.
  EXPECT_THAT((std::vector{sprite->width(), image->width(), button->width()}), testing::Each(12));
}

TEST_F(NodeTools, ListsShippedFilesByFolderAndExtension) {
  for (const char* name : {"level/a.tmx", "level/a.tmx.bak", "level/atmx", "text/b.tmx"})
    writeAsset(name, "");
  // The extension must follow a dot at the very end, which rules out a.tmx.bak and atmx. Results
  // leave out the assets/ prefix, and an empty folder and extension list everything.
  EXPECT_THAT(Tools::SXAWRD_getLsardndAllFolder("assets/level/", "tmx"), testing::ElementsAre("level/a.tmx"));
  EXPECT_EQ(Tools::SXAWRD_getLsardndAllFolder("", "").size(), 4u);
}

using Capture = PixelTest;

TEST_F(Capture, ShowsANodeAfterItHasGone) {
  Node* node = show(engine::create<engine::ColorLayer>(engine::Color{255, 0, 0}, engine::Size{40, 40}));
  engine::Sprite* copy = show(Tools::SXAWRD_getLsardndCaptureTextureSprite(node));
  ASSERT_TRUE(copy);
  copy->setPosition(100, 100);
  // With the source gone, the red has to come from pixels held by the copy, which covers 80 to 120
  // both ways.
  node->removeFromParent();
  EXPECT_THAT(colorAt({115, 85}), IsColor({255, 0, 0}));
  // A node without width leaves nothing to capture and gives null.
  EXPECT_FALSE(Tools::SXAWRD_getLsardndCaptureTextureSprite(box(scene(), {0, 50})));
}

}  // namespace
