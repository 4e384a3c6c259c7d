/*
 * Checks the small helpers that the play screens share: reading colours, writing times and
 * numbers, lining up nodes, moving a node to another parent, and the counters that roll to a new
 * sum. The pure functions are tested on tables of cases, the layout on bare nodes, and the flying
 * icons and the top bar inside the loaded game, because they are added to its running scene.
 */
#include "data/save_record.h"
#include "engine/actions/actions.h"
#include "engine/ui/text.h"
#include "screens/journey.h"
#include "screens/play/counter.h"
#include "screens/play/dressing.h"
#include "screens/play/top_bar.h"
#include "screens/play/ui_tools.h"
#include "support/engine_test.h"

namespace {

using Tools = SORVEK_UITools;

// Digits are read in pairs as red, green, blue and alpha. ABC reads as FFFABC with full alpha,
// 1020304 as 1020304F, and digits after the eighth do not count.
TEST(UITools, ReadsColours) {
  const struct {
    const char* hex;
    engine::Color color;
  } cases[] = {{"FF0000", {255, 0, 0, 255}},  {" 80FF0000 ", {128, 255, 0, 0}}, {"ABC", {255, 250, 188, 255}},
               {"1020304", {16, 32, 48, 79}}, {"0102030405", {1, 2, 3, 4}},     {"  ", engine::kBlack}};
  for (const auto& c : cases) EXPECT_EQ(Tools::SXAWRD_getLsardndColor4B(c.hex), c.color) << c.hex;
}

// 3725 s are 1 h, 2 min and 5 s; without an hours field the hour goes into the minutes, 62:05.
// Fractions are cut off, not rounded.
TEST(UITools, TruncatesTimes) {
  EXPECT_EQ(Tools::SXAWRD_getLsardndTimeString(3725, 0), "01:02:05");
  EXPECT_EQ(Tools::SXAWRD_getLsardndTimeString(3599.5f, 3), "00:59:59");
  EXPECT_EQ(Tools::SXAWRD_getLsardndTimeString(3725, 2), "62:05");
  EXPECT_EQ(Tools::SXAWRD_getLsardndTimeString(7.9f, 1), "07");
}

// What cannot be filled stays as it is written: a second placeholder, another conversion, a huge
// width or a length prefix. A doubled percent sign becomes one and starts no placeholder.
TEST(FormatOneNumber, FillsTheFirstIntegerPlaceholderAndShowsTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"Video %d", "Video 7"}, {"%i%%", "7%"},           {"%03d %.2d", "007 %.2d"}, {"%s %n %d", "%s %n 7"},
      {"%%d %d", "%d 7"},      {"%999999d", "%999999d"}, {"%*d %lld", "%*d %lld"},  {"100%", "100%"},
  };
  for (const auto& [pattern, text] : cases) EXPECT_EQ(screens::formatOneNumber(pattern, 7), text);
}

using Helpers = EngineTest;

TEST_F(Helpers, RowIsCentredAndShrunkOnlyToItsLimit) {
  engine::Node* nodes[3];
  for (engine::Node*& node : nodes) {
    node = engine::make<engine::Node>();
    node->setSize({100, 20});
  }
  nodes[2]->setAnchor(engine::kCentre);
  const auto lineUp = [&](bool horizontal, float limit) {
    Tools::SXAWRD_setLsardndAdjustChildPoint({{0, 0}, {200, 100}}, horizontal, 10, limit,
                                             {nodes[0], nodes[1], nodes[2]});
  };

  // Three widths of 100 and two gaps of 10 make 320, centred on x = 100, so the row starts at 100
  // - 160 = -60. The third node starts at 160, but is placed by its centre, at 210.
  lineUp(true, 400);
  EXPECT_THAT(nodes[0]->position(), IsAt({-60, 40}));
  EXPECT_THAT(nodes[2]->position(), IsAt({210, 50}));
  lineUp(true, 200);
  // 200 / 320 = 0.625. The row now starts at 0, and the second node follows the first one's 62.5
  // and a full gap of 10.
  EXPECT_FLOAT_EQ(nodes[1]->scale(), 0.625f);
  EXPECT_THAT(nodes[1]->position(), IsAt({72.5f, 43.75f}));
  lineUp(false, 400);
  // Upright the row is 80 high and fits, so the nodes must be back at full scale for these
  // positions.
  EXPECT_THAT(nodes[0]->position(), IsAt({50, 10}));
  EXPECT_THAT(nodes[2]->position(), IsAt({100, 80}));
}

TEST_F(Helpers, NodeKeepsMovingUnderANewParent) {
  engine::Node* node = show(engine::make<engine::Node>());
  node->run(engine::act::moveBy(1, {100, 0}));
  advance(0.5f);
  Tools::SXAWRD_changeLsardndNodeParentNode(node, show(engine::make<engine::Node>()));
  advance(1);
  // A move that stopped with the change of parent would end at 50, and one that began again at
  // 150.
  EXPECT_THAT(node->position(), IsAt({100, 0}));
}

class Flights : public Journey {
 public:
  engine::Node* addToScene(engine::Node* node) {
    engine::stage().runningScene()->addChild(node);
    return node;
  }
};

TEST_F(Flights, AtMostTwentyIconsFlyAndTheLabelCountsTheWholeAmount) {
  awaitHub();
  engine::Node* parent = addToScene(engine::make<engine::Node>());
  auto* label = screens::makeText("0", {screens::Font::Numbers, nullptr, 40});
  addToScene(label);
  const engine::Rect place{{100, 100}, {50, 50}};
  EXPECT_EQ(Tools::SXAWRD_playLsardndGiveAnimation(parent, Tools::ADD_TYPE_FREE, place, place, 0, 0), 0);

  Tools::SXAWRD_playLsardndAddAnimation(parent, label, Tools::ADD_TYPE_COIN, place, place, 990, 50, 0.5f);
  EXPECT_EQ(parent->children().size(), 20u);
  advance(3.5f);
  EXPECT_TRUE(parent->children().empty());
  // The label ends at 50 + 990, though just twenty icons stand for the 990.
  EXPECT_EQ(label->text(), "1,040");
}

using TopBar = Flights;

TEST_F(TopBar, CountersStartFromTheSaveRecordAndRollExactlyToTheirSums) {
  awaitHub();
  auto* bar = SORVEK_UITopCommon::create();
  addToScene(bar);
  const auto shown = [bar] { return bar->SXAWRD_getLsardndTopLabelCoin()->text(); };
  UIInfo& coins = *bar->SXAWRD_getLsardndTopUIInfo(SHOW_INFO_COIN);
  EXPECT_EQ(shown(), "10,000");
  EXPECT_EQ(bar->SXAWRD_getLsardndTopLabelBomb()->text(), "3");

  coins.SXAWRD_addLsardndInfo(300, 1);
  coins.SXAWRD_addLsardndInfo(310, 1);
  step(30);
  // The second sum waits for the first to finish: 10,300 comes before 10,610.
  EXPECT_EQ(shown(), "10,300");
  advance(1);
  EXPECT_EQ(shown(), "10,610");

  coins.SXAWRD_setLsardndInfo(50, 2);
  coins.SXAWRD_addLsardndInfo(-3, 10);
  // The value that was set still stands at 1.9 s; by 2.1 s the subtraction queued behind it shows,
  // 50 - 3.
  advance(1.9f);
  EXPECT_EQ(shown(), "50");
  advance(0.2f);
  EXPECT_EQ(shown(), "47");
}

}  // namespace
