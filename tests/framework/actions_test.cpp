#include "engine/actions/actions.h"

#include <cmath>

#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "framework/action_manager.h"
#include "framework/callback_actions.h"
#include "framework/motion_actions.h"
#include "framework/value_actions.h"
#include "support/engine_test.h"

namespace {

using namespace Vantor;
namespace act = engine::act;
using engine::Node;
using engine::Vec2;
using testing::ElementsAre;

class Actions : public EngineTest {
 protected:
  // Starts the action and shows the state after that many seconds.
  void play(engine::Action* action, float seconds, Node* on = nullptr) {
    (on ? on : node)->run(action);
    runFrame(0);
    runFrame(seconds);
  }

  Node* node = show(engine::create<Node>());
};

TEST_F(Actions, AModifierChangesTheValueOfItsOwnActionOnly) {
  std::vector<double> values;
  auto* count = Kesto_CallFunc::create([&](double value) { values.push_back(value); }, 5,
                                       [](double& value) { ++value; });
  const engine::Ref<engine::Action> copy = count->clone();
  play(act::repeat(act::sequence({act::wait(0.1f), count}), 3), 1);
  play(copy, 0);
  EXPECT_THAT(values, ElementsAre(5, 6, 7, 5));
}

TEST_F(Actions, EveryFormRunsExceptWithTwoValues) {
  std::string calls;
  int number = 1;
  auto* both = Kesto_CallFuncN::create([&](Node*, double) { calls += "number "; }, 0);
  both->initWithFunction([&](Node* target, std::string text) { calls += target == node ? text : "?"; },
                         "text ");
  auto* pair =
      Kesto_TCallFunc2<int, int>::create([&](int a, int b) { calls += std::to_string(a + b); }, 2, 3);
  pair->initWithFunction([&](int*, int) { calls += "mixed"; }, &number, 0);
  auto* pointer = Kesto_TCallFunc<int>::create(nullptr, 0);
  pointer->initWithFunction([](int* value) { *value *= 10; }, &number, [](int* value) { ++*value; });

  play(act::sequence({both->reverse(), pair->clone(), pointer, Kesto_CallFuncString::create(nullptr, "")}),
       0);
  EXPECT_EQ(calls, "text number 5");
  EXPECT_EQ(number, 11);
  EXPECT_EQ(node->actionCount(), 0u);
}

TEST_F(Actions, ARollingNumberShowsItsValueAndStopsAtItsGoal) {
  const struct {
    engine::Ref<engine::Action> action;
    float seconds;
    const char* text;
  } cases[] = {
      {Kesto_ContinuousGrowth::create(1, 0, 100), 0.129f, "12"},
      {Kesto_ContinuousGrowth::create(1, 0, -10), 0.37f, "-3"},
      {Kesto_ContinuousGrowth::create(1, 100, 0), 5, "0"},
      {Kesto_ContinuousGrowth::create(0, 3, 8), 0, "8"},
      {Kesto_ContinuousGrowth::create(1, 0, 3, false), 0.5f, "1.500000"},
      {Kesto_ContinuousGrowth::create(1, 0, 4, true, [](float value) { return std::string(value, '*'); }),
       0.5f, "**"},
      {act::eased(Kesto_ContinuousGrowth::create(1, 0, 100), engine::ease::backOut), 0.7f, "100"},
  };
  for (const auto& c : cases) {
    auto* text = show(engine::make<engine::Text>());
    play(c.action, c.seconds, text);
    EXPECT_EQ(text->text(), c.text);
  }
}

TEST_F(Actions, ABarMovesFromWhereItStandsOrBetweenTwoMarks) {
  auto* bar = show(engine::make<engine::LoadingBar>());
  bar->setPercent(30);
  play(Kesto_LoadingBarTo::create(1, 80)->clone(), 0.5f, bar);
  EXPECT_FLOAT_EQ(bar->percent(), 55);
  bar->stopAllActions();
  play(Kesto_LoadingBarFromTo::create(1, 0, 40)->reverse(), 0.25f, bar);
  EXPECT_FLOAT_EQ(bar->percent(), 30);
}

TEST_F(Actions, AContinuousActionAppliesItsFirstValueAtOnce) {
  const auto between = [](Node*, float progress, float from, float to) {
    return engine::mix(from, to, progress);
  };
  node->run(Kesto_ContinuousAction<float>::create(1, 10, 20, between,
                                                  [](Node* target, float x) { target->setX(x); }));
  EXPECT_EQ(node->position().x, 10);
  play(Kesto_ContinuousAction<float>::create(1, 0, 1, between, nullptr), 2);
  EXPECT_EQ(node->position().x, 20);
}

TEST_F(Actions, JumpsDieAway) {
  const struct {
    const char* why;
    engine::Ref<engine::Action> jump;
    Vec2 halfway;
  } cases[] = {
      {"by e", Kesto_JumpAttenuateTo::create(1, {60, 0}, 100, 3), {30, 100 * std::exp(-0.5f)}},
      {"by a base", Kesto_JumpAttenuateBy::create(1, {0, 0}, 100, 1, 0, 4), {0, 50}},
      {"a negative base is flat", Kesto_JumpAttenuateBy::create(1, {0, 0}, 100, 1, 0, -2), {0, 0}},
      {"by a function",
       Kesto_JumpAttenuateBy::create(1, {0, 0}, 100, 1, [](float height) { return height / 10; }),
       {0, 10}},
      {"risen after one jump", Kesto_JumpAttenuateBy::create(1, {40, 40}, 100, 4, 1), {20, 40}},
      {"without jumps", Kesto_JumpAttenuateBy::create(1, {40, 40}, 100, 0), {20, 20}},
  };
  for (const auto& c : cases) {
    Node* jumper = show(engine::create<Node>());
    play(c.jump, 0.5f, jumper);
    EXPECT_THAT(jumper->position(), IsAt(c.halfway)) << c.why;
  }
  EXPECT_FALSE(Kesto_JumpAttenuateTo::create(1, {0, 0}, 1, -1));
}

TEST_F(Actions, AJumpLandsOnItsGoalPlusOtherMoves) {
  node->setPosition(5, 5);
  play(Kesto_JumpAttenuateTo::create(1, {60, 30}, 100, 3), 0.4f);
  node->setX(node->position().x + 7);
  advance(1);
  EXPECT_THAT(node->position(), IsAt({67, 30}));
}

TEST_F(Actions, AShakeSwingsToBothSidesAndReturns) {
  node->setPosition(50, 50);
  play(Kesto_Shake::create(1, {10, 4}, 0), 0);
  for (int frame = 0; frame < 20; ++frame) {
    const Vec2 before = node->position() - Vec2{50, 50};
    step();
    const Vec2 offset = node->position() - Vec2{50, 50};
    EXPECT_TRUE(offset.x * before.x < 0 && offset.y * before.y < 0);
    EXPECT_TRUE(std::abs(offset.x) <= 10 && std::abs(offset.y) <= 4);
  }
  advance(1);
  EXPECT_THAT(node->position(), IsAt({50, 50}));
}

TEST_F(Actions, AGroupShakeCarriesFurtherNodes) {
  Node* other = show(engine::create<Node>());
  node->setPosition(50, 50);
  auto* shake = Kesto_ShakeM::create(1, 10);
  shake->addTargetNode(other);
  play(shake, 0.5f);
  EXPECT_NE(node->position(), Vec2(50, 50));
  EXPECT_EQ(other->position(), node->position());
  node->stopAllActions();
  EXPECT_THAT(other->position(), IsAt({50, 50}));
}

TEST_F(Actions, AcceleratesThereAndBack) {
  const engine::Ref<Kesto_AccelBy> there = Kesto_AccelBy::create(100, {0, -400});
  play(there, 1);
  EXPECT_THAT(node->position(), IsAt({0, -100}));
  runFrame(1);
  EXPECT_TRUE(there->isDone());
  play(there->reverse(), 2);
  EXPECT_THAT(node->position(), IsAt({0, 0}));
}

TEST_F(Actions, GoesRoundAnEllipseOverTheTop) {
  play(Kesto_OvalMoveAction::create(1, {100, 100}, 50, 30), 0.25f);
  EXPECT_THAT(node->position(), IsAt({100, 140}));
  runFrame(0.25f);
  EXPECT_THAT(node->position(), IsAt({150, 100}));
}

TEST_F(Actions, ABlinkBeginsWithTheOppositeOfWhatWas) {
  for (const bool visible : {true, false}) {
    node->setVisible(visible);
    play(Kesto_BlinkM::create(1, 1), 0.25f);
    EXPECT_NE(node->isVisible(), visible);
    runFrame(0.5f);
    EXPECT_EQ(node->isVisible(), visible);
    runFrame(0.5f);
    EXPECT_EQ(node->isVisible(), visible);
  }
}

class ActionQueue : public Actions {
 protected:
  ActionQueue() {
    scene()->schedule("queue", [this](float seconds) { queue.SXAWRD_updateLsardndAction(seconds); });
  }

  Kesto_ActionManager queue;
};

TEST_F(ActionQueue, RunsActionsOneAfterAnother) {
  engine::Action* dropped = act::moveBy(0, {1000, 0});
  for (engine::Action* action : {dropped, act::moveBy(1, {10, 0}), dropped, act::moveBy(1, {0, 10})}) {
    EXPECT_TRUE(queue.SXAWRD_addLsardndAction(node, action));
  }
  EXPECT_TRUE(queue.SXAWRD_removeLsardndAction(node, dropped));
  advance(0.9f);
  EXPECT_EQ(node->position().y, 0);
  advance(1.3f);
  EXPECT_THAT(node->position(), IsAt({10, 10}));
}

TEST_F(ActionQueue, ClearingStopsEverythingOnAKnownNode) {
  node->run(act::fadeOut(10));
  queue.SXAWRD_addLsardndAction(node, act::wait(10), true);
  queue.SXAWRD_addLsardndAction(node, act::hide());
  step();
  EXPECT_EQ(node->actionCount(), 2u);
  queue.SXAWRD_addLsardndAction(node, act::place({3, 3}), true);
  step(5);
  EXPECT_EQ(node->actionCount(), 0u);
  EXPECT_THAT(node->position(), IsAt({3, 3}));
  EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionQueue, LetsGoOfAnAbandonedNodeAndNeverHoldsItsOwner) {
  struct Owner : Node {
    Kesto_ActionManager own{this};
  };
  const engine::Weak<Owner> owner = show(engine::create<Owner>());
  owner->own.SXAWRD_addLsardndAction(owner, act::wait(1));
  queue.SXAWRD_addLsardndAction(owner, act::wait(1));
  owner->removeFromParent();
  step(2);
  EXPECT_FALSE(owner);
}

}  // namespace
