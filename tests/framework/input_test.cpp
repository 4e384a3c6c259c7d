#include "framework/key_codes.h"
#include "framework/key_control.h"
#include "framework/touch_control.h"
#include "support/engine_test.h"

namespace {

using namespace Vantor;
using Input = EngineTest;

TEST(KeyCodes, FollowThePlatformsKeyNumbers) {
  const std::pair<KEY_CODE, std::vector<int>> cases[] = {
      {KEY_CODE_UP, {28, 161}},       {KEY_CODE_DOWN, {29, 162}},
      {KEY_CODE_LEFT, {26, 159}},     {KEY_CODE_RIGHT, {27, 160}},
      {KEY_CODE_MENU, {18, 85, 136}}, {KEY_CODE_OK, {124, 163, 164}},
      {KEY_CODE_BACK, {6, 125}},      {KEY_CODE_F1, {47}},
      {KEY_CODE_F12, {58}},           {KEY_CODE_OTHER, {0, 46, 59, 126}},
  };
  for (const auto& [code, numbers] : cases) {
    for (const int number : numbers)
      EXPECT_EQ(Kesto_KeyDelegate::SXAWRD_getLsardndKeyCode(engine::Key{number}), code) << number;
  }
}

TEST_F(Input, ATouchDelegateSwallowsOnlyOneByOneAndWithACallback) {
  std::string heard;
  const auto noting = [&](char name) {
    return [&heard, name](TOUCH_TYPE type, const engine::Touches&, Kesto_TouchControlDelegate*) {
      if (type == TOUCH_TYPE::Ended) heard += name;
    };
  };
  const auto tapped = [&] {
    tapAt({5, 5});
    return std::exchange(heard, "");
  };
  Kesto_TouchControlDelegate back(scene(), 0);
  back.SXAWRD_addLsardndTouchListener(noting('b'));
  auto front = std::make_unique<Kesto_TouchControlDelegate>(nullptr, -1);
  EXPECT_EQ(tapped(), "b");
  front->SXAWRD_addLsardndTouchListener(noting('f'));
  EXPECT_EQ(tapped(), "f");
  front->SXAWRD_setLsardndTouchPriority(1);
  EXPECT_EQ(tapped(), "b");

  back.SXAWRD_setLsardndTouchMode(TOUCH_MODE::AllAtOnce);
  front->SXAWRD_setLsardndTouchMode(TOUCH_MODE::AllAtOnce);
  EXPECT_EQ(tapped(), "bf");
  back.SXAWRD_setLsardndTouchMode(TOUCH_MODE::None);
  front.reset();
  EXPECT_EQ(tapped(), "");
}

struct Clickable : engine::Node {
  void clicked(engine::Node* node) { lastClicked = node; }
  engine::Node* lastClicked = nullptr;
};

TEST_F(Input, AKeyItemClicksItsNodeAndUnlinksWhenItGoes) {
  auto* node = show(engine::create<Clickable>());
  auto* item = Kesto_KeyControlItem::create(node);
  item->SXAWRD_setLsardndKeyOkCallFunc(node, &Clickable::clicked);
  item->click();
  EXPECT_EQ(node->lastClicked, node);

  Kesto_KeyControlItem::create()->SXAWRD_setLsardndKeyControlItem(KEY_DIR_LEFT, item);
  item->SXAWRD_setLsardndKeyControlItem(KEY_DIR_RIGHT, item);
  item->SXAWRD_setLsardndKeyControlItem(KEY_DIR_UP, item);
  step();
  EXPECT_FALSE(item->SXAWRD_getLsardndKeyControlItem(KEY_DIR_RIGHT));
  EXPECT_TRUE(item->SXAWRD_getLsardndKeyControlItem(KEY_DIR_UP));
}

}  // namespace
