/*
 * Checks the graph that lies under the board: links between nodes, membership of layers, ownership
 * of overlays, the order of node sets and how long removed pieces live. The nodes come mostly from
 * the fixture, which gives each one a real tile in the running scene. Links are counted from both
 * ends, so a link left on one side shows up in the totals.
 */
#include "board/board_test.h"
#include "engine/actions/actions.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Node = SORVEK_BoxInfo;

namespace {

using Graph = BoardTest;

// Counts the entries held by this node alone, so one mutual link adds one to the count of each of
// its two nodes.
int linkCount(const Node* node) {
  int count = 0;
  for (const Node::Side side : Node::kSides) count += node->neighbours(side).size();
  return count;
}

TEST_F(Graph, EveryLinkIsMutual) {
  const std::pair<Node::Side, Node::Side> opposites[] = {
      {Node::Up, Node::Down}, {Node::Left, Node::Right}, {Node::Before, Node::After}};
  for (const auto& [side, opposite] : opposites) {
    Node* a = node();
    Node* b = node();
    a->link(side, b);
    // The same link made again from the other end adds nothing: the total stays at one entry per
    // node.
    b->link(opposite, a);
    EXPECT_THAT(a->neighbours(side), ElementsAre(b));
    EXPECT_THAT(b->neighbours(opposite), ElementsAre(a));
    EXPECT_EQ(linkCount(a) + linkCount(b), 2);

    b->unlink(opposite, a);
    EXPECT_EQ(linkCount(a) + linkCount(b), 0);
  }
}

TEST_F(Graph, LeavingItsLayerDropsANodesLinksOnBothSides) {
  Node* centre = node();
  Node* other = node();
  for (const Node::Side side : Node::kSides) centre->link(side, other);
  // Without a layer the call changes nothing, even with true, so all six links remain.
  centre->SXAWRD_removeLsardndFromBoxLayer(true);
  EXPECT_EQ(linkCount(centre), 6) << "it had no layer";

  SORVEK_BoxLayer layer({centre, other});
  // False takes the node out of its layer but keeps its links; true, further down, drops them from
  // both nodes.
  other->SXAWRD_removeLsardndFromBoxLayer(false);
  EXPECT_EQ(linkCount(other), 6);
  EXPECT_THAT(layer.SXAWRD_getLsardndSetBoxInfos(), ElementsAre(centre));

  centre->SXAWRD_removeLsardndFromBoxLayer(true);
  EXPECT_EQ(linkCount(centre) + linkCount(other), 0);
  EXPECT_EQ(centre->SXAWRD_getLsardndBoxLayer(), nullptr);
}

TEST_F(Graph, SetsAreWalkedInOrderOfCreationWhateverTheAddresses) {
  std::optional<Node> slots[3];
  // The array fixes the addresses as 0, 1, 2 while the nodes are created as 1, 2, 0. A set ordered
  // by pointer would yield 0, 1, 2 and fail.
  for (const int i : {1, 2, 0}) slots[i].emplace(nullptr, 0);
  EXPECT_THAT(BoxInfoSet({&*slots[0], &*slots[1], &*slots[2]}),
              ElementsAre(&*slots[1], &*slots[2], &*slots[0]));
}

TEST_F(Graph, AnOverlayBelongsToOneNodeAtATime) {
  Node* first = node();
  Node* second = node();
  SORVEK_BaseBuffer* firefly = lay(first, BUFFER_TYPE_FIREFLY, OverlayId::Firefly);
  // No removal from the first node comes before this; adding the overlay to the second must detach
  // it there.
  second->SXAWRD_addLsardndBuffer(firefly);
  EXPECT_EQ(first->SXAWRD_getLsardndBuffer(BUFFER_TYPE_FIREFLY), nullptr);
  EXPECT_THAT(first->SXAWRD_getLsardndBuffers(), IsEmpty());
  EXPECT_EQ(second->SXAWRD_getLsardndBuffer(BUFFER_TYPE_FIREFLY), firefly);
  EXPECT_EQ(firefly->SXAWRD_getLsardndBoxInfo(), second);

  EXPECT_TRUE(firefly->SXAWRD_removeLsardndFromBoxInfo());
  EXPECT_FALSE(firefly->SXAWRD_removeLsardndFromBoxInfo());
  EXPECT_THAT(second->SXAWRD_getLsardndBuffers(), IsEmpty());
}

TEST_F(Graph, KeepsWhatLeftTheBoardForAnUndoAndFreesItWithTheLevel) {
  // A manager of its own, so that the test can end the level while the fixture lives on.
  auto level = std::make_unique<SORVEK_BoxInfoManager>();
  Node* gone = level->SXAWRD_createLsardndBoxInfo(tile(), 0);
  const engine::Weak<SORVEK_BaseBox> picture = gone->SXAWRD_getLsardndMySelfBaseBox();
  const engine::Weak<SORVEK_BaseBuffer> lock = lay(gone, BUFFER_TYPE_LOCK, OverlayId::Lock);
  lock->SXAWRD_removeLsardndFromBoxInfo();
  lock->removeFromParent();
  picture->removeFromParent(engine::Cleanup::No);
  picture->SXAWRD_addLsardndAction(engine::act::wait(1), false);
  step(2);
  // Neither piece has a parent or is in the scene now, so the level must be what holds them.
  EXPECT_TRUE(picture && lock);

  level.reset();
  EXPECT_FALSE(picture) << "a tile's queue must not keep it alive";
  EXPECT_FALSE(lock);
}

TEST_F(Graph, DescribesAndMeasuresItsNodes) {
  Node* small = nodes.SXAWRD_createLsardndBoxInfo(tile(BOX_TYPE_STONE), 7);
  Node* large = nodes.SXAWRD_createLsardndBoxInfo(tile(BOX_TYPE_BOWLING), 0);
  small->SXAWRD_setLsardndBaseIndex({2, 15, 0});
  large->SXAWRD_setLsardndBaseIndex({5, 9, 1});
  EXPECT_EQ(small->SXAWRD_getLsardndBoxDebugInfo(), "Stone bs(2,2,1), Index[2,15,0], ZO=7, LZO=0, GZO=0");
  EXPECT_EQ(Node(nullptr, 0).SXAWRD_getLsardndBoxDebugInfo(), "...");

  BoxInfoCompare box;
  for (const Node* each : {small, large}) box.SXAWRD_addLsardndFromBoxInfo(each);
  // The ends are exclusive and rows are counted downwards from the base. Stone covers 2x2x1 from
  // [2,15,0] and Bowling 6x4x2 from [5,9,1], which gives column end 5 + 6 = 11, row end 9 - 4 = 5
  // and layer end 1 + 2 = 3.
  EXPECT_EQ(std::tuple(box.minColumn, box.maxColumnEnd, box.maxRow, box.minRowEnd, box.maxLayerEnd),
            std::tuple(2, 11, 15, 5, 3));
}

}  // namespace
