/*
 * Tests the rolling number widgets by the colours they draw and the values they report, and the
 * page view by the page found at given points. Cells are coloured by value and pages named by
 * index, so a pixel or a name tells what is showing. Time moves only when a test advances it,
 * which lets a test look at a widget in the middle of a movement as well as at rest.
 */
#include "engine/render/color_layer.h"
#include "framework/page_view.h"
#include "framework/rolling_number.h"
#include "framework/ui_manager.h"
#include "support/engine_test.h"

namespace {

using namespace Vantor;
using testing::ElementsAre;

constexpr engine::Size kCell{20, 30};

// Each value is a cell of its own shade of red.
engine::Color shadeOf(int value) { return {static_cast<uint8_t>(20 + 20 * value), 0, 0}; }
engine::Node* shadedCell(int value, int, int, const engine::Size& cell) {
  return engine::create<engine::ColorLayer>(shadeOf(value), cell);
}

using RollingNumber = PixelTest;

TEST_F(RollingNumber, AColumnRollsForwardEvenToASmallerValue) {
  for (const int turns : {1, 0}) {
    std::vector<int> heard;
    auto* column = show(Kesto_NumberColumn::create(0, 10, kCell, shadedCell));
    column->setUpFunction([&](int value) { heard.push_back(value); });
    column->setNumber(8, 0, 0);
    // From 8 to 3 the column has to pass 9 and wrap to 0, so zero turns and one turn give the same
    // run. The target is heard once at the outset and again on arrival.
    column->setNumber(3, 1, turns);
    advance(0.9f);
    EXPECT_THAT(heard, ElementsAre(3, 9, 0, 1, 2));
    advance(1);
    EXPECT_THAT(heard, ElementsAre(3, 9, 0, 1, 2, 3));
    EXPECT_THAT(colorAt(kCell.centre()), IsColor(shadeOf(3)));
    // The callback refers to a vector that ends with this pass, so the column must not stay in the
    // scene.
    column->removeFromParent();
  }
}

TEST_F(RollingNumber, AScrollerShowsOneRowOfDigits) {
  auto* scroller = show(Kesto_NumberScroller::create(4, 0, 10, kCell, shadedCell));
  const auto expectDigits = [&](std::initializer_list<int> digits) {
    engine::Vec2 point = kCell.centre();
    for (const int digit : digits) {
      EXPECT_THAT(colorAt(point), IsColor(shadeOf(digit)));
      // One cell height further on must be black, or a neighbouring digit is showing outside the
      // row.
      EXPECT_THAT(colorAt(point + engine::Vec2{0, kCell.height}), IsColor(engine::kBlack));
      point.x += kCell.width;
    }
  };
  scroller->setNumber(1234, 0, 0);
  expectDigits({1, 2, 3, 4});
  scroller->setNumber(56, 0.5f, 0);
  advance(1);
  expectDigits({0, 0, 5, 6});
}

TEST_F(RollingNumber, BuiltInCellsShowTheirValueInTheMiddle) {
  engine::Image digits({20, 10}, {255, 0, 0});
  // Paints the right half green. With '0' as the first character, that half is the glyph for 1.
  for (int i = 0; i < 100; ++i) digits.setPixel(10 + i % 10, i / 10, {0, 255, 0});
  writePicture("digits.png", digits);
  show(Kesto_NumberColumn::create(0, 2, kCell, "digits.png", 10, 10, '0'))->setNumber(1, 0, 0);
  EXPECT_THAT(colorAt(kCell.centre()), IsColor({0, 255, 0}));
  // An empty range of values yields no column.
  EXPECT_FALSE(Kesto_NumberColumn::create(0, 0, kCell, "any font", 20));
}

// Five pages, 500 points wide, on a page of their own.
class PageRing : public EngineTest {
 protected:
  PageRing() {
    view->setSize({500, 500});
    view->m_cFillCallback = [this](engine::Panel* layout, long index) {
      layout->setName("page " + std::to_string(index));
      ++fills;
    };
    view->setPageSize(5);
    view->scrollToPage(0);
    Kesto_UILayer* page = Kesto_UILayer::create();
    page->addChild(view);
    Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(page);
    step();
  }

  std::string pageAt(engine::Vec2 point) const {
    for (const engine::Node* layout : view->children()) {
      if (layout->bounds().contains(point) && !layout->name().empty()) return layout->name();
    }
    return "nothing";
  }

  void expectAtRestOn(long index) {
    EXPECT_EQ(view->currentPage(), index);
    EXPECT_EQ(pageAt({1, 1}), "page " + std::to_string(index));
    // Opposite corners show the same page only if none is caught between two positions.
    EXPECT_EQ(pageAt({499, 499}), pageAt({1, 1}));
  }

  Kesto_PageView* view = Kesto_PageView::create();
  int fills = 0;
};

// Each drag starts from the page the last one left. A move of 150 is under half of 500 and springs
// back, 300 turns the page, and the last two rows cross the ends of the ring.
TEST_F(PageRing, ADragSettlesOnThePageOfWhichMoreShows) {
  const struct {
    float from, to;
    long page;
  } drags[] = {{450, 300, 0}, {450, 150, 1}, {450, 20, 2}, {20, 450, 1},
               {50, 350, 0},  {50, 350, 4},  {450, 150, 0}};
  for (const auto& d : drags) {
    drag({d.from, 800}, {d.to, 800});
    advance(0.25f);
    expectAtRestOn(d.page);
  }
}

TEST_F(PageRing, ThePageThatComesIntoViewIsFilledInTime) {
  view->scrollToPage(-1);
  runFrame(0.05f);
  // Going back from page 0 brings page 4 in from the left while page 0 leaves on the right.
  EXPECT_EQ(pageAt({10, 10}), "page 4");
  EXPECT_EQ(pageAt({490, 10}), "page 0");
  runFrame(1);
  expectAtRestOn(4);

  view->setDirection(engine::Direction::Vertical);
  view->scrollToPage(1);
  runFrame(1);
  expectAtRestOn(1);
}

TEST_F(PageRing, ALayoutIsRefilledOnlyForAnotherPageOrByForce) {
  auto* layout = engine::make<engine::Panel>();
  fills = 0;
  view->updateShowLayout(5, layout);
  // With five pages, index 5 is page 0 again, so this call finds the layout already filled.
  view->updateShowLayout(0, layout);
  EXPECT_EQ(fills, 1);
  view->updateShowLayout(0, layout, true);
  EXPECT_EQ(fills, 2);
}

}  // namespace
