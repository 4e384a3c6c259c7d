/*
 * Asks the board directly for the pairs and groups it would offer, without playing them. The
 * fixture reduces the returned nodes to face numbers or group sizes, so that expectations can be
 * written as plain numbers.
 */
#include "play/level_test.h"
#include "play/rules.h"

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

class PairSearch : public LevelTest {
 public:
  // Keeps the order of the nodes, which lets a test check the order in which pairs are offered.
  static std::vector<int> cardsOf(const SORVEK_GamePlay::NodeList& nodes) {
    std::vector<int> cards;
    for (const SORVEK_BoxInfo* node : nodes) cards.push_back(play::cardOf(node));
    return cards;
  }

  static std::map<int, int> sizesOf(const SORVEK_GamePlay::NodesByCard& groups) {
    std::map<int, int> sizes;
    for (const auto& [card, nodes] : groups) sizes[card] = static_cast<int>(nodes.size());
    return sizes;
  }
};

TEST_F(PairSearch, TopGroupsFollowTheirFilters) {
  // Three free ones, two twos that are held, a free three, a bomb face, and a stone on the other three.
  start({{"A1 A2 A2 A1 / A1 . A3 . A101 / low=A3", ". / . / A45", ". / . / A45"}});
  const auto sizes = [this](bool freeOnly, bool even, bool dropSingles, bool withSingleUse) {
    return sizesOf(board()->SXAWRD_getLsardndTopPairedBoxs(freeOnly, even, dropSingles, withSingleUse));
  };
  EXPECT_THAT(sizes(false, false, false, true),
              ElementsAre(Pair(1, 3), Pair(2, 2), Pair(3, 1), Pair(Card::Bomb, 1)));
  // The twos are held and the lone three is dropped as a single, but the bomb stays, since it
  // needs no partner.
  EXPECT_THAT(sizes(true, false, true, true), ElementsAre(Pair(1, 3), Pair(Card::Bomb, 1)));
  // Even groups round down: three ones give 2, the single three gives none.
  EXPECT_THAT(sizes(false, true, false, false), ElementsAre(Pair(1, 2), Pair(2, 2)));

  EXPECT_THAT(cardsOf(board()->SXAWRD_getLsardndTopRandomPaireBoxs(true)), ElementsAre(1, 1));
  EXPECT_THAT(cardsOf(board()->SXAWRD_getLsardndTopRandomPaireBoxs(false)), UnorderedElementsAre(1, 1, 2, 2));
  // The two stones stacked on the tile.
  EXPECT_EQ(board()->SXAWRD_getLsardndAllBeforeBoxInfos(tile("low").node).size(), 2u);
}

TEST_F(PairSearch, ConversionsTakeWholeFoursBeforePairs) {
  start({{"A1 A1 A1 A1 A1 / A2 A2 A2 A2 A3 / A100 A39 A39 A101 A100"}});
  // The four 2s come first as a whole group, then four of the five 1s. The fifth 1 and the lone 3
  // are left out.
  EXPECT_THAT(cardsOf(board()->SXAWRD_getLsardndRandomPaireBoxs(true, true)),
              ElementsAre(2, 2, 2, 2, 1, 1, 1, 1));
  EXPECT_THAT(cardsOf(board()->SXAWRD_getLsardndRandomPaireBoxs(false, false)),
              testing::Contains(Card::Animal).Times(2));
}

}  // namespace
