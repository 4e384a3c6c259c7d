// Questions about the board that hints, the tutorial, conversions and the judgement share.

#include <algorithm>

#include "play/chance.h"
#include "play/game_play.h"
#include "play/rules.h"

using namespace play;
using NodeList = SORVEK_GamePlay::NodeList;
using NodesByCard = SORVEK_GamePlay::NodesByCard;

namespace {

constexpr std::size_t kPair = 2;
constexpr std::size_t kQuad = 4;

// The ordinary tiles that `accepts` takes, each group in random order.
template <class Predicate>
NodesByCard shuffledGroups(const std::vector<SORVEK_BoxInfo*>& nodes, Predicate accepts) {
  NodesByCard groups;
  for (SORVEK_BoxInfo* node : nodes) {
    if (!isOrdinary(node) || !accepts(node)) continue;
    NodeList& group = groups[cardOf(node)];
    group.insert(group.begin() + drawIndex(group.size() + 1), node);
  }
  return groups;
}

// Leaves out the last of an odd group.
void appendPairs(const NodeList& group, NodeList& list) {
  list.insert(list.end(), group.begin(), group.end() - group.size() % kPair);
}

}  // namespace

// The uncovered tiles that can be tapped, by card.
NodesByCard SORVEK_GamePlay::SXAWRD_getLsardndTopPairedBoxs(bool freeOnly, bool evenGroups, bool dropSingles,
                                                            bool withSingleUse) const {
  NodesByCard groups;
  for (SORVEK_BoxInfo* node : nodesBottomUp()) {
    if (isCovered(node) || !isTouchable(node) || (isSingleUse(node) && !withSingleUse)) continue;
    if (!freeOnly || isFree(node)) groups[cardOf(node)].push_back(node);
  }
  for (auto entry = groups.begin(); entry != groups.end();) {
    NodeList& group = entry->second;
    const bool isAlone = group.size() < kPair;
    if (evenGroups && !isAlone && group.size() % kPair != 0) group.erase(drawFrom(group));
    const bool isDropped = (evenGroups || dropSingles) && isAlone && !isSingleUse(group.front());
    entry = isDropped ? groups.erase(entry) : std::next(entry);
  }
  return groups;
}

// Uncovered ordinary tiles, pair after pair in random order.
NodeList SORVEK_GamePlay::SXAWRD_getLsardndTopRandomPaireBoxs(bool freeOnly) const {
  const auto accepts = [freeOnly](auto* node) { return freeOnly ? isFree(node) : !isCovered(node); };
  NodeList pairs;
  for (const auto& [card, group] : shuffledGroups(nodesBottomUp(), accepts)) appendPairs(group, pairs);
  stir(pairs, kPair);
  return pairs;
}

// Ordinary tiles anywhere on the board, in an order whose every even beginning leaves the rest in pairs.
// With `quads`, whole sets of four come first.
NodeList SORVEK_GamePlay::SXAWRD_getLsardndRandomPaireBoxs(bool skipAnimalFace, bool quads) const {
  const auto accepts = [skipAnimalFace](auto* node) {
    return !skipAnimalFace || cardOf(node) != Card::Animal;
  };
  NodeList fours;
  NodeList pairs;
  for (const auto& [card, group] : shuffledGroups(nodesBottomUp(), accepts)) {
    appendPairs(group, quads && group.size() % kQuad == 0 ? fours : pairs);
  }
  stir(fours, kQuad);
  stir(pairs, kPair);
  fours.insert(fours.end(), pairs.begin(), pairs.end());
  return fours;
}

BoxInfoSet SORVEK_GamePlay::SXAWRD_getLsardndAllBeforeBoxInfos(const SORVEK_BoxInfo* node) {
  if (!node) return {};
  BoxInfoSet above = node->SXAWRD_getLsardndBeforeBoxInfos();
  for (const SORVEK_BoxInfo* cover : node->SXAWRD_getLsardndBeforeBoxInfos())
    above.merge(SXAWRD_getLsardndAllBeforeBoxInfos(cover));
  return above;
}
