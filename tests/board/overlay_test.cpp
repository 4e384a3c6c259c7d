/*
 * Checks the overlays that lie on a tile: how they change with each move, how an undo text brings
 * them back and where they sit. SXAWRD_nextLsardndLoopHandle plays one move and returns a text,
 * which SXAWRD_reverseLsardndLoopHandle takes to go back. An empty text comes from an overlay with
 * nothing to count or one that has given up.
 */
#include "board/board_test.h"
#include "engine/io/log.h"

using testing::ElementsAre;
using Node = SORVEK_BoxInfo;

namespace {

using Overlay = BoardTest;

TEST_F(Overlay, AnInsectSleepsUntilWokenAndThenLastsFourMoves) {
  for (const auto& [type, still] :
       {std::pair{BUFFER_TYPE_FIREFLY, "c1.png"}, {BUFFER_TYPE_BUTTERFLY, "c7.png"}}) {
    SORVEK_BaseBuffer* insect = lay(node(), type, 0);
    // The init capture makes a copy because a C++17 lambda cannot capture a structured binding by
    // itself.
    const auto isStill = [&, still = still] {
      return insect->frame() == engine::spriteFrames().frame(still);
    };
    // At -1 the insect sleeps: a move returns no text and its c8.png piece is visible.
    insect->SXAWRD_setLsardndBufferInitValue(-1);
    EXPECT_EQ(insect->SXAWRD_nextLsardndLoopHandle(), "");
    EXPECT_EQ(shown(insect, "c8.png"), 1);

    // Zero wakes it. The sleeping piece goes, and a single action changes the frame.
    insect->SXAWRD_setLsardndBufferInitValue(0);
    insect->SXAWRD_upLsardndSprite();
    advance(0.5f);
    EXPECT_FALSE(isStill());
    EXPECT_EQ(insect->actionCount(), 1u);
    EXPECT_EQ(shown(insect, "c8.png"), 0);

    // Four moves return the countdown and the fifth finds nothing left.
    std::vector<std::string> steps(5);
    for (std::string& text : steps) text = insect->SXAWRD_nextLsardndLoopHandle();
    EXPECT_THAT(steps, ElementsAre("4", "3", "2", "1", ""));

    insect->SXAWRD_reverseLsardndLoopHandle("2");
    // The undo has put the count back to 2, and asking for sleep now does not replace it with -1.
    // The insect shows its still frame and counts as invalid.
    insect->SXAWRD_setLsardndBufferInitValue(-1);
    step();
    EXPECT_EQ(insect->SXAWRD_getLsardndBufferValue(), 2);
    EXPECT_TRUE(insect->SXAWRD_getLsardndIsInvalid());
    EXPECT_TRUE(isStill());
  }
  EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

// Each flag text has one digit per watched side, 1 for a taken one, and a last digit that tells
// whether the wrapper holds. In "0_1_1" the left side is free, the right is taken and so it holds.
// A neighbour on a side that the variant does not watch, such as Up for WrapperLeftRight, leaves
// every digit at 0.
TEST_F(Overlay, AWrapperHoldsWhileASideThatItWatchesIsTaken) {
  const struct {
    int variant;
    Node::Side taken;
    const char* flags;
    const char* looseFrame;
    int loose;
  } cases[] = {
      {OverlayId::WrapperLeftRight, Node::Right, "0_1_1", "c2_1.png", 1},
      {OverlayId::WrapperLeftRight, Node::Up, "0_0_0", "c2_1.png", 2},
      {OverlayId::WrapperUpDown, Node::Up, "1_0_1", "c3_1.png", 1},
      {OverlayId::WrapperUpDown, Node::Left, "0_0_0", "c3_1.png", 2},
      {OverlayId::WrapperAllSides, Node::Down, "0_0_0_1_1", "c4_2.png", 1},
      {OverlayId::WrapperAllSides, Node::Before, "0_0_0_0_0", "c4_3.png", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.variant << " " << c.flags);
    Node* owner = node();
    owner->link(c.taken, node());
    SORVEK_BaseBuffer* wrapper = lay(owner, BUFFER_TYPE_WRAPPER, c.variant);
    const bool holds = std::string(c.flags).back() == '1';

    const std::string undo = wrapper->SXAWRD_nextLsardndLoopHandle();
    EXPECT_EQ(wrapper->SXAWRD_getLsardndIsInvalid(), !holds);
    EXPECT_EQ(shown(wrapper, "c2_2.png"), holds);
    // Clasps come loose on free sides: one for left and right with Right taken, two when neither
    // is.
    EXPECT_EQ(shown(wrapper, c.looseFrame), c.loose);
    // While the side stays taken, another move gives the same flags; a wrapper that has given up
    // returns nothing more.
    EXPECT_EQ(wrapper->SXAWRD_nextLsardndLoopHandle(), holds ? c.flags : "");

    wrapper->SXAWRD_reverseLsardndLoopHandle("1_1");
    EXPECT_EQ(shown(wrapper, c.looseFrame), c.loose) << "a short text is ignored";
    wrapper->SXAWRD_reverseLsardndLoopHandle(undo);
    EXPECT_EQ(shown(wrapper, "c2_2.png"), 1);
    EXPECT_EQ(shown(wrapper, c.looseFrame), 0);
    // The undo text restores the pictures but not the validity: a wrapper that gave up is still
    // invalid.
    EXPECT_EQ(wrapper->SXAWRD_getLsardndIsInvalid(), !holds);
  }
}

// With no node there are no sides to look at, so the first move ends it.
TEST_F(Overlay, AWrapperWithoutANodeGivesUp) {
  SORVEK_BaseBuffer* wrapper =
      SORVEK_BaseBuffer::SXAWRD_createLsardndBuffer(BUFFER_TYPE_WRAPPER, OverlayId::WrapperUpDown);
  EXPECT_EQ(wrapper->SXAWRD_nextLsardndLoopHandle(), "");
  EXPECT_TRUE(wrapper->SXAWRD_getLsardndIsInvalid());
}

TEST_F(Overlay, EachKindHasItsPlaceOnTheTile) {
  Node* owner = node();
  const engine::Size picture = view(owner->SXAWRD_getLsardndMySelfBaseBox())->size();
  const engine::Rect key = lay(owner, BUFFER_TYPE_KEY, OverlayId::Key)->bounds();

  // The y axis points up, so 5 below the top edge of the picture is its height minus 5. The lock
  // and firefly are measured from their lower left corner instead.
  EXPECT_THAT(engine::Vec2(key.left(), key.top()), IsAt({5, picture.height - 5}));
  EXPECT_THAT(lay(owner, BUFFER_TYPE_LOCK, OverlayId::Lock)->bounds().origin, IsAt({0, 10}));
  EXPECT_THAT(lay(owner, BUFFER_TYPE_FIREFLY, OverlayId::Firefly)->bounds().origin, IsAt({5, 15}));
  const SORVEK_BaseBuffer* wrapper = lay(owner, BUFFER_TYPE_WRAPPER, OverlayId::WrapperAllSides);
  EXPECT_THAT(wrapper->position(), IsAt(picture.centre() - engine::Vec2(10, 0)));
  // The lower clasp is the upper one turned over, at the same point.
  const std::vector<engine::Node*> ends = pieces(wrapper, "c4.png");
  // An assertion that stops the test, since the next lines index into the vector.
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[1]->scaleY(), -1);
  for (const engine::Node* end : ends) EXPECT_THAT(end->position(), IsAt({0, 7.5f}));
}

}  // namespace
