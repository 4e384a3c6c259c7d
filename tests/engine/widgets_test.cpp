/*
 * Drives buttons, lists, pages, layouts and text widgets, and checks sizes, positions, clicks and
 * a few pixels. Touches go straight to a widget through stroke(), with a frame between the points
 * so that scrolling can measure speed. What follows the release, such as coasting or settling on a
 * page, is played out with advance(). Layouts are given as JSON text, either written as an asset
 * or parsed directly.
 */
#include "engine/io/log.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};

class WidgetTest : public PixelTest {
 protected:
  // Hands the widget a touch as a screen would, one point of the path a frame.
  bool stroke(Widget* widget, const std::vector<Vec2>& path) {
    Touch touch{0, path.front(), path.front(), path.front()};
    if (!widget->onTouchBegan(touch)) return false;
    for (std::size_t i = 1; i < path.size(); ++i) {
      step();
      // Moves the touch on and keeps the old location as the previous one, from which the widget
      // can tell the distance moved.
      touch.previous = std::exchange(touch.location, path[i]);
      widget->onTouchMoved(touch);
    }
    widget->onTouchEnded(touch);
    return true;
  }

  // All buttons made here add to the same counter, so a test with several cases has to reset it.
  Button* countingButton(Size size) {
    auto* button = make<Button>();
    button->setSize(size);
    button->whenClicked([this](Widget*) { ++clicks; });
    return button;
  }

  int clicks = 0;
};

TEST_F(WidgetTest, AButtonClicksOnlyWhenReleasedInsideItsUnclippedPart) {
  Panel* window = show(make<Panel>(Size{100, 100}));
  window->setClipsChildren(true);
  Button* button = countingButton({40, 40});
  // The button spans x 80 to 120 and the window ends at 100, so 90 lies on its visible half and
  // 110 on the clipped one.
  button->setPosition(100, 50);
  window->addChild(button);

  const struct {
    const char* why;
    std::vector<Vec2> path;
    bool enabled;
    int clicks;
  } cases[] = {
      {"a tap", {{90, 50}}, true, 1},
      {"slid off", {{90, 50}, {20, 50}}, true, 0},
      {"slid off and back", {{90, 50}, {20, 50}, {90, 50}}, true, 1},
      {"on the clipped half", {{110, 50}}, true, 0},
      {"disabled", {{90, 50}}, false, 0},
  };
  for (const auto& c : cases) {
    clicks = 0;
    button->setEnabled(c.enabled);
    stroke(button, c.path);
    EXPECT_EQ(clicks, c.clicks) << c.why;
  }
}

TEST_F(WidgetTest, AListScrollsFromItsRowsCoastsAndSpringsBack) {
  ListView* list = show(make<ListView>());
  list->setSize({200, 200});
  list->setBounces(true);
  for (int i = 0; i < 20; ++i) list->addItem(countingButton({200, 100}));
  Widget* firstRow = list->items().front();
  // How far the content has moved up: 0 at rest, negative when it is pulled down past its top.
  const auto scrolled = [&] { return firstRow->worldBounds().top() - 200; };
  step();

  // Pulled 50 beyond the end, the list follows only part of the way, and within a second it is
  // back at 0.
  stroke(firstRow, {{100, 150}, {100, 100}});
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(0), testing::Gt(-50))) << "pulled past the top";
  advance(1);
  EXPECT_FLOAT_EQ(scrolled(), 0);

  stroke(firstRow, {{100, 110}, {100, 150}, {100, 190}});
  // Inside its range the list follows the finger one to one, from 110 to 190. The speed at release
  // then carries it to more than twice that.
  EXPECT_FLOAT_EQ(scrolled(), 80);
  advance(2);
  EXPECT_GT(scrolled(), 160);
  EXPECT_EQ(clicks, 0) << "a scroll is no click";
}

TEST_F(WidgetTest, AListClosesTheGapOfARowThatRemovedItself) {
  ListView* list = show(make<ListView>());
  list->setSize({200, 200});
  for (int i = 0; i < 2; ++i) list->addItem(make<Panel>(Size{200, 50}));
  step();
  list->items().front()->removeFromParent();
  // The list notices the removal during a frame; only then is the second row moved up to the top
  // at 200.
  step();
  ASSERT_EQ(list->items().size(), 1u);
  EXPECT_EQ(list->items().front()->worldBounds().top(), 200);
}

TEST_F(WidgetTest, PagesSettleOnTheNearestOrTheFlickedTo) {
  PageView* pages = show(make<PageView>());
  pages->setSize({200, 200});
  for (int i = 0; i < 3; ++i) pages->addItem(make<Panel>());
  int settled = 0;
  pages->whenScrolled([&](ScrollEvent event) { settled += event == ScrollEvent::AutoScrollEnded; });
  const auto slowlyTo = [](float x) {
    // The whole distance is covered in the first move and the finger then rests for 18 more, so no
    // speed is left at release and only the distance decides.
    std::vector<Vec2> path(20, {x, 100});
    path.front().x = 190;
    return path;
  };

  // Pages are 200 wide. From page 1, a drag of 80 falls back and one of 140 passes the half and
  // goes on. The flick covers only 90 but is still moving at release, so it turns to page 0.
  const struct {
    const char* why;
    std::vector<Vec2> path;
    long page;
  } cases[] = {
      {"a little", slowlyTo(110), 1},
      {"over half", slowlyTo(50), 2},
      {"a flick", {{20, 100}, {60, 100}, {110, 100}}, 0},
  };
  for (const auto& c : cases) {
    pages->jumpToPage(1);
    stroke(pages, c.path);
    advance(1);
    EXPECT_EQ(pages->currentPage(), c.page) << c.why;
    EXPECT_EQ(pages->container()->position().x, -200 * c.page) << c.why;
  }
  // One end for each stroke; jumpToPage() reports none.
  EXPECT_EQ(settled, 3);
}

TEST_F(WidgetTest, ALayoutFollowsItsRootAndDrawsAlikeWhenCloned) {
  writePicture("red.png", Image({4, 4}, kRed));
  // In a root of 200 by 200, "top" becomes 200 * 1 - 100 = 100 wide and sits at y 200 - 20 = 180.
  // The bar reaches from y 140 to 200 but is clipped below 180, and half of its 80 is filled, up
  // to x 40.
  writeAsset("screen.csb", R"({"size": [100, 100], "children": [
    {"name": "top", "pin": [0, 1], "pos": [0, -20], "size": [-100, 20], "stretch": [1, 0], "clip": true, "children": [
      {"type": "bar", "file": "red.png", "anchor": [0, 0], "size": [80, 60], "pos": [0, -40], "percent": 50}]}]})");
  const Ref<Panel> root = loadLayout("screen.csb");
  root->setSize({200, 200});
  EXPECT_EQ(root->find("top")->size(), (Size{100, 20}));

  // The list holds counted references, so both layouts outlive their removal from the scene.
  for (Widget* widget : {Ref<Widget>(root), Ref<Widget>(root->clone())}) {
    show(widget);
    EXPECT_THAT(colorAt({35, 190}), IsColor(kRed));
    EXPECT_THAT(colorAt({45, 190}), IsColor(kBlack)) << "beyond the bar's percent";
    EXPECT_THAT(colorAt({35, 170}), IsColor(kBlack)) << "clipped";
    widget->removeFromParent();
  }
}

TEST_F(WidgetTest, ADamagedLayoutIsReportedAndAWrongKeyIgnored) {
  // Empty text, a root that is no object, text that breaks off, an unknown type and a root that is
  // no panel give no layout at all. Values of the wrong kind or out of range, as below, only lose
  // their own key.
  const char* damaged[] = {"", "[]", R"({"children": [)", R"({"children": [{"type": "dial"}]})",
                           R"({"type": "text"})"};
  for (const char* text : damaged) EXPECT_EQ(parseLayout(text), nullptr) << text;
  EXPECT_NE(parseLayout(R"({"size": "big", "pos": [1e300], "z": {}, "tint": "red", "children": 3})"),
            nullptr);

  EXPECT_EQ(loadLayout("absent.csb"), nullptr);
  EXPECT_THAT(missingResources(), testing::ElementsAre("absent.csb"));
}

TEST_F(WidgetTest, NestedStretchesDoNotOutgrowTheRoot) {
  std::string layout = R"({"type": "text", "name": "inmost", "text": "a", "stretch": [1, 0]})";
  // The last wrap is the root, which leaves nine nested factors of 1e5. Multiplied freely they
  // would make 1e45, beyond the range of a float, yet the innermost text must end up just as wide
  // as the root.
  for (int depth = 0; depth < 10; ++depth) layout = R"({"stretch": 1e5, "children": [)" + layout + "]}";
  Panel* root = parseLayout(layout);
  root->setSize({200, 200});
  EXPECT_EQ(root->find("inmost")->size(), (Size{200, 0}));
}

TEST_F(WidgetTest, ATextFollowsItsLabelUntilItHasABox) {
  useGameAssets();
  Text* text = show(make<Text>("Pelmora", "Amaranth-Bold.ttf", 20));
  const float narrow = text->width();
  // Changes the label behind the widget's back; the widget's width must follow all the same. The
  // tolerance allows for glyph widths that don't double exactly.
  text->label()->setFontSize(40);
  EXPECT_NEAR(text->width(), 2 * narrow, 4);

  // From here on the box decides: longer text has to fit into the width of 60 and no longer
  // changes the size.
  text->setSize({60, 30});
  text->setText("a rather longer text");
  EXPECT_EQ(text->size(), (Size{60, 30}));
  EXPECT_LE(text->label()->textSize().width, 60);
}

}  // namespace
}  // namespace engine
