// Which face each general tile gets when the level starts.

#include <algorithm>
#include <numeric>

#include "data/constants.h"
#include "play/chance.h"
#include "play/game_play.h"
#include "play/map_error.h"
#include "play/rules.h"

using namespace play;

namespace {

constexpr int kFaceCount = Card::Flowers;
constexpr int kTilesPerFace = 4;
// 36 faces with 4 tiles each make 144.
constexpr int kFullSet = kFaceCount * kTilesPerFace;
constexpr std::size_t kFreeTilesToForceAPair = 3;

void showFace(SORVEK_BoxInfo* node, int face) { tileOf(node)->SXAWRD_initLsardndBoxSprite(face); }

// Complains about an odd count only; a map without the card passes with 0.
void checkPairs(MapErrors& errors, const std::vector<SORVEK_BoxInfo*>& nodes, int card,
                const char* complaint) {
  const auto count =
      std::count_if(nodes.begin(), nodes.end(), [card](auto* node) { return cardOf(node) == card; });
  if (count % 2 != 0) errors.note(complaint, card, static_cast<int>(count));
}

void checkGroup(MapErrors& errors, int card, int count) {
  // The animal card needs pairs, not fours, and is checked even with the debug switch off.
  if (card == Card::Animal) {
    if (count % 2 != 0) errors.note("Card %d num is %d, count must is pairs times", card, count);
  } else if (SORVEK_CommonData::m_bIsDebug && count != kTilesPerFace) {
    // Group cards are numbered from GroupBase, so the message gives the group's own number:
    // GroupBase + 2 is reported as group 2.
    if (card >= Card::GroupBase)
      return errors.note("Group %d num is %d, count must is 4", card - Card::GroupBase, count);
    errors.note("Card %d num is %d, count must is 4", card, count);
  }
}

void checkTotals(MapErrors& errors, int fixedCount, int randomCount) {
  if (!SORVEK_CommonData::m_bIsDebug) return;
  // Exactly 144 passes; 100 fixed and 48 random tiles make 148 and are noted.
  if (fixedCount + randomCount > kFullSet) {
    errors.note("General Box Count is %d, is must be Less than 144", fixedCount + randomCount);
  }
  if (randomCount % kTilesPerFace != 0) errors.note("Random num is %d Must be 4 times", randomCount);
}

}  // namespace

// Puts each face from 1 to 36 into the pool once, so that draws do not repeat a face until the
// pool is empty.
void SORVEK_GamePlay::fillFacePool() {
  m_dequeRandomValues.resize(kFaceCount);
  std::iota(m_dequeRandomValues.begin(), m_dequeRandomValues.end(), 1);
  stir(m_dequeRandomValues);
}

// Serves two ends. A given face is returned as it is and taken out of the pool, so that no later
// draw repeats it; Undealt draws the face at the back.
int SORVEK_GamePlay::SXAWRD_getLsardndRadomValue(int face) {
  auto& pool = m_dequeRandomValues;
  if (face == Card::Undealt) {
    // With the pool used up, any face may come again.
    if (pool.empty()) return Vantor::Kesto_MathTools::SXAWRD_randLsardndIntNum(1, kFaceCount);
    face = pool.back();
  }
  pool.erase(std::remove(pool.begin(), pool.end(), face), pool.end());
  return face;
}

void SORVEK_GamePlay::dealFaces() {
  NodesByCard groups;
  NodeList undealt;
  NodeList undealtAndFree;
  const auto nodes = nodesBottomUp();
  for (SORVEK_BoxInfo* node : nodes) {
    // Tiles that are not ordinary show their own card and take nothing from the pool.
    if (!isOrdinary(node)) {
      showFace(node, cardOf(node));
    } else if (cardOf(node) != Card::Undealt) {
      groups[cardOf(node)].push_back(node);
    } else {
      undealt.push_back(node);
      if (!isCovered(node) && hasOpenSide(node)) undealtAndFree.push_back(node);
    }
  }
  checkPairs(m_mapErrors, nodes, Card::GoldMedal, "Gold Card Id:%d->num is %d");
  checkPairs(m_mapErrors, nodes, Card::YellowCard, "Yellow Card Id:%d->num is %d");
  stir(undealtAndFree);
  stir(undealt);
  // Must come before the random tiles, so that the faces chosen by the map have left the pool by
  // then.
  const int fixedCount = dealGroups(groups);
  checkTotals(m_mapErrors, fixedCount, static_cast<int>(undealt.size()));
  dealRandomFaces(std::move(undealt), undealtAndFree);
}

// Answers how many of the tiles have one of the 36 faces by the map's choice.
int SORVEK_GamePlay::dealGroups(const NodesByCard& groups) {
  int fixedCount = 0;
  for (const auto& [card, nodes] : groups) {
    const int count = static_cast<int>(nodes.size());
    // A group asks for one face from the pool and gives it to all its tiles; a plain card claims
    // its own.
    const int face = SXAWRD_getLsardndRadomValue(card >= Card::GroupBase ? Card::Undealt : card);
    checkGroup(m_mapErrors, card, count);
    if (card <= kFaceCount) fixedCount += count;
    for (SORVEK_BoxInfo* node : nodes) showFace(node, face);
  }
  return fixedCount;
}

// Each four in a row share a face. Two free tiles go first, so that the level opens with a move.
void SORVEK_GamePlay::dealRandomFaces(NodeList nodes, const NodeList& freeNodes) {
  if (freeNodes.size() >= kFreeTilesToForceAPair) {
    // Puts two free tiles at places 0 and 1, within the first four, so they get the same face.
    // Each free tile must also be in the list, or the search would end past its last element.
    for (std::size_t i : {0, 1}) std::swap(nodes[i], *std::find(nodes.begin(), nodes.end(), freeNodes[i]));
  }
  // Deals whole fours only: of 10 tiles the first 8 get two faces. checkTotals notes such a
  // remainder in debug mode.
  for (std::size_t first = 0; first + kTilesPerFace <= nodes.size(); first += kTilesPerFace) {
    const int face = SXAWRD_getLsardndRadomValue(Card::Undealt);
    for (std::size_t i = first; i < first + kTilesPerFace; ++i) showFace(nodes[i], face);
  }
}
