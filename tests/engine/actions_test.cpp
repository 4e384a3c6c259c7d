/*
 * Pins down how actions divide up time. The tests start an action on a node, feed it frames of
 * chosen lengths, and compare the node's state or the letters that instant actions append to
 * notes. The start helper spends a frame of zero length, so the frames after it count in full.
 */
#include "engine/actions/actions.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using namespace act;

class ActionTest : public EngineTest {
 protected:
  Action* note(char letter) {
    return call([this, letter] { notes += letter; });
  }
  // Starts the action; the frame in which it starts counts no time.
  Node* start(Action* action) {
    Node* node = show(make<Node>());
    node->run(action);
    runFrame(0);
    return node;
  }

  std::string notes;
};

TEST_F(ActionTest, EveryInstantActionRunsOnceAndInOrderHoweverLongTheFrame) {
  // The chain lasts 0.1 + 0.15 + 0.2 + 0.2 = 0.65 seconds. A frame of 60 seconds swallows it
  // whole, while frames of 0.001 need about 650, and the letters must be the same.
  for (const float frame : {0.001f, 1.f / 60, 0.3f, 60.f}) {
    notes.clear();
    // The elastic ease swings past the end and back, which must not run g a second time.
    Node* node = start(
        sequence({note('a'), wait(0.1f), note('b'), note('c'), repeat(sequence({wait(0.05f), note('d')}), 3),
                  repeat(note('e'), 2), together({after(0.1f, note('f')), moveBy(0.2f, {1, 1})}),
                  eased(sequence({wait(0.2f), note('g')}), ease::elasticOut()), note('h')}));
    while (node->actionCount() > 0) runFrame(frame);
    EXPECT_EQ(notes, "abcdddeefgh") << frame;
  }
}

TEST_F(ActionTest, MotionsPassTheirMiddleAndLandExactly) {
  // Half a second into each case, the jump adds its full height to half the way, 20 + 30 = 50. The
  // curve's y is 0.375 * 80 + 0.375 * 80 + 0.125 * 40 = 65, and ease::in(2) turns 0.5 into 0.25.
  // The reversed sequence moves first and waits afterwards, so it has already arrived.
  const struct {
    const char* why;
    Ref<Action> action;
    Vec2 middle;
  } cases[] = {
      {"move", moveTo(1, {100, 40}), {50, 20}},
      {"jump", jumpTo(1, {100, 40}, 30, 1), {50, 50}},
      {"curve", curveTo(1, {0, 80}, {100, 80}, {100, 40}), {50, 65}},
      {"two moves add up", together({moveBy(1, {100, 0}), moveBy(0.5f, {0, 40})}), {50, 40}},
      {"eased in", eased(moveTo(1, {100, 40}), ease::in(2)), {25, 10}},
      {"bounced", eased(moveTo(1, {100, 40}), ease::bounceOut), {76.5625f, 30.625f}},
      {"cloned", sequence({wait(0.5f), moveBy(0.5f, {100, 40})})->clone(), {0, 0}},
      {"reversed", sequence({wait(0.5f), moveBy(0.5f, {-100, -40})})->reverse(), {100, 40}},
  };
  for (const auto& c : cases) {
    Node* node = start(c.action);
    runFrame(0.5f);
    EXPECT_THAT(node->position(), IsAt(c.middle)) << c.why;
    // This makes 1.2 seconds in all, so a motion that did not stop at its end would overshoot.
    runFrame(0.7f);
    EXPECT_THAT(node->position(), IsAt({100, 40}, 0.0001f)) << c.why;
    EXPECT_EQ(node->actionCount(), 0u) << c.why;
  }
  // A moveTo does not know where it will start, so it has no reverse, and neither has a sequence
  // that contains it.
  EXPECT_EQ(sequence({moveTo(1, {1, 1})})->reverse(), nullptr);
}

TEST_F(ActionTest, RotatesTheShortWayAndTiltsAllTheWay) {
  Node* node = show(make<Node>());
  node->setRotation(350);
  // From 350 to 10 the short way is 20 degrees and passes 0 at half time; the long way would pass
  // 180. The tilt covers its full 360 and stands at 180, which turns x = 10 into -10.
  node->run(together({rotateTo(1, 10), tiltTo(1, {0, 360})}));
  runFrame(0);
  runFrame(0.5f);
  EXPECT_NEAR(node->rotation(), 0, 0.01);
  EXPECT_THAT(node->toWorld({10, 10}), IsAt({-10, 10})) << "half a turn shows the mirror image";
}

TEST_F(ActionTest, ASequenceThatStopsItselfRunsOnlyTheInstantsRightBehind) {
  const auto stopAll = callWithNode([](Node* node) { node->stopAllActions(); });
  Node* node = start(sequence({wait(0.1f), stopAll, note('a'), moveBy(0.1f, {5, 5}), note('b')}));
  // Ten seconds would cover the whole sequence, so b is missing because of the stop and not for
  // lack of time.
  runFrame(10);
  EXPECT_EQ(notes, "a");
  EXPECT_THAT(node->position(), IsAt({0, 0}));
}

TEST_F(ActionTest, AnActionThatRestartsItselfRunsWholeEachTime) {
  for (const unsigned rounds : {0u, 5u}) {
    notes.clear();
    Action* whole = nullptr;
    // Captures whole by reference, because it is assigned only after these steps exist.
    Action* steps = sequence({wait(1), callWithNode([&](Node* node) { node->run(whole); }), note('a')});
    whole = rounds > 0 ? repeat(steps, rounds) : steps;
    Node* node = start(whole);
    // A restarted action counts no time in its first frame, so a round takes two frames: a is
    // noted in the first, third and fifth.
    for (int frame = 0; frame < 6; ++frame) runFrame(1);
    EXPECT_EQ(notes, "aaa") << rounds;
    node->removeFromParent();
  }
}

TEST_F(ActionTest, AnActionMovesToAnotherNodeAndOutlivesIt) {
  const Weak<Action> running = moveBy(1, {10, 0});
  const Node* first = start(running);
  make<Node>()->run(running);
  // Keeps the action alive when draining the pool frees the second node, which nothing else holds.
  // The target must then be null and not dangle.
  const Ref<Action> move = running.get();
  ASSERT_TRUE(move);
  EXPECT_EQ(first->actionCount(), 0u);
  drainPool();
  EXPECT_EQ(move->target(), nullptr);
}

TEST_F(ActionTest, AnEndlessActionKeepsItsBeatUntilItsTagIsStopped) {
  constexpr int kTag = 7;
  Node* node = show(make<Node>());
  node->run(after(1, forever(sequence({wait(0.5f), note('a')}))), kTag);
  node->run(forever(sequence({wait(1), note('b')})));
  runFrame(0);
  // Within 2.2 seconds a falls due at 1.5 and 2.0, b at 1 and 2. The letters come grouped because
  // each action uses up the whole frame before the next one runs.
  runFrame(2.2f);
  EXPECT_EQ(notes, "aabb");
  node->stopActionsTagged(kTag);
  runFrame(1);
  EXPECT_EQ(notes, "aabbb");
}

TEST_F(ActionTest, ABlinkOnAnotherNodeLeavesItAsItWasWhenStopped) {
  Node* other = show(make<Node>());
  Node* node = start(on(other, blink(1, 2)));
  // Stops the blink in a hidden phase, where the node would stay invisible if stopping did not
  // restore it.
  runFrame(0.1f);
  EXPECT_FALSE(other->isVisible());
  EXPECT_TRUE(node->isVisible());
  node->stopAllActions();
  EXPECT_TRUE(other->isVisible());
}

}  // namespace
}  // namespace engine
