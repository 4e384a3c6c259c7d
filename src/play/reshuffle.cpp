// The reshuffle deals the general tiles again so that the board can be cleared: it picks the places two
// at a time among those that are free once the pairs before are gone, and gives each two the same face.

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "core/string_tools.h"
#include "data/sounds.h"
#include "play/chance.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"

using namespace play;
using Places = std::vector<SORVEK_BoxInfo*>;
using Tiles = std::vector<SORVEK_BaseBox*>;

namespace {

constexpr float kFlightHeight = 300;
constexpr float kFlightSeconds = 0.2f;
constexpr float kReturnAt = 0.5f;

bool holdsShut(const SORVEK_BaseBuffer* wrapper, const SORVEK_BoxInfo* place) {
  const bool beside =
      !place->SXAWRD_getLsardndLeftBoxInfos().empty() || !place->SXAWRD_getLsardndRightBoxInfos().empty();
  const bool aboveOrBelow =
      !place->SXAWRD_getLsardndUpBoxInfos().empty() || !place->SXAWRD_getLsardndDownBoxInfos().empty();
  const int variant = wrapper->SXAWRD_getLsardndPlaceID();
  return (beside && variant != OverlayId::WrapperUpDown) ||
         (aboveOrBelow && variant != OverlayId::WrapperLeftRight);
}

// The free-tile rule for an empty place on a board that is only imagined, where wrappers take no steps.
bool isFreePlace(const SORVEK_BoxInfo* place) {
  if (isCovered(place) || !hasOpenSide(place)) return false;
  const SORVEK_BaseBuffer* firefly = validOverlay(place, BUFFER_TYPE_FIREFLY);
  if (firefly && firefly->SXAWRD_getLsardndBufferValue() >= 0) return true;
  const SORVEK_BaseBuffer* butterfly = validOverlay(place, BUFFER_TYPE_BUTTERFLY);
  if (butterfly && butterfly->SXAWRD_getLsardndBufferValue() >= 1) return false;
  const SORVEK_BaseBuffer* wrapper = validOverlay(place, BUFFER_TYPE_WRAPPER);
  return !validOverlay(place, BUFFER_TYPE_LOCK) && !(wrapper && holdsShut(wrapper, place));
}

std::size_t depthOf(const SORVEK_BoxInfo* place) { return place->SXAWRD_getLsardndAfterBoxInfos().size(); }

bool drawWins() { return Vantor::Kesto_MathTools::SXAWRD_randLsardndIntNum(0, 1000) > 500; }

bool asDeep(const SORVEK_BoxInfo* place, const SORVEK_BoxInfo* choice) {
  return depthOf(place) == depthOf(choice);
}

// A place that ties `challenged` draws for it, and after a lost draw, if it ties `other` too, draws again
// for that one. A place that ties only `other` draws nothing.
void challenge(SORVEK_BoxInfo* place, SORVEK_BoxInfo*& challenged, SORVEK_BoxInfo*& other) {
  if (!asDeep(place, challenged)) return;
  if (drawWins()) {
    challenged = place;
  } else if (asDeep(place, other) && drawWins()) {
    other = place;
  }
}

// Which choice a place no deeper than either challenges first: free places the first, others the second.
enum class Challenges { First, Second };

// The two places with the most tiles under them, so that no tower is left for last, among the places
// offered one after another: the first choice, then the second.
class Ranking {
 public:
  explicit Ranking(Challenges challenges) : challenges_(challenges) {}

  void offer(SORVEK_BoxInfo* place) {
    if (!first_) {
      first_ = place;
    } else if (depthOf(place) > depthOf(first_)) {
      second_ = std::exchange(first_, place);
    } else if (!second_ || depthOf(place) > depthOf(second_)) {
      second_ = place;
    } else if (challenges_ == Challenges::First) {
      challenge(place, first_, second_);
    } else {
      challenge(place, second_, first_);
    }
  }

  Places choices() const {
    Places choices;
    for (SORVEK_BoxInfo* choice : {first_, second_}) {
      if (choice) choices.push_back(choice);
    }
    return choices;
  }

 private:
  Challenges challenges_;
  SORVEK_BoxInfo* first_ = nullptr;
  SORVEK_BoxInfo* second_ = nullptr;
};

// Both rankings are kept in one scan of the remaining places, the free one drawing first for each place,
// even when two free places make the other's draws moot: the draws then come in the same order whatever
// the pair turns out to be.
Places nextPair(const BoxInfoSet& remaining) {
  const auto freeCount = std::count_if(remaining.begin(), remaining.end(), isFreePlace);
  Ranking amongFree(Challenges::First);
  Ranking amongOthers(Challenges::Second);
  SORVEK_BoxInfo* soleFree = nullptr;
  for (SORVEK_BoxInfo* place : remaining) {
    const bool free = isFreePlace(place);
    if (free) amongFree.offer(place);
    if (free && freeCount == 1) {
      soleFree = place;
    } else {
      amongOthers.offer(place);
    }
  }
  if (freeCount >= 2) return amongFree.choices();
  Places pair = amongOthers.choices();
  if (soleFree) {
    pair.insert(pair.begin(), soleFree);
    pair.resize(std::min<std::size_t>(pair.size(), 2));
  }
  return pair;
}

// Leaves the places unlinked.
Places orderPlaces(BoxInfoSet remaining) {
  Places order;
  while (!remaining.empty()) {
    for (SORVEK_BoxInfo* place : nextPair(remaining)) {
      order.push_back(place);
      remaining.erase(place);
      place->SXAWRD_removeLsardndAllBoxInfos();
    }
  }
  return order;
}

// Face by face in a random order; tiles without a partner come last.
Tiles orderTiles(const std::map<int, Tiles>& tilesByCard) {
  std::vector<const Tiles*> groups;
  Tiles singles;
  for (const auto& [card, tiles] : tilesByCard) {
    if (tiles.size() == 1) {
      singles.push_back(tiles.front());
    } else {
      groups.push_back(&tiles);
    }
  }
  Tiles order;
  while (!groups.empty()) {
    const auto group = drawFrom(groups);
    order.insert(order.end(), (*group)->begin(), (*group)->end());
    groups.erase(group);
  }
  order.insert(order.end(), singles.begin(), singles.end());
  return order;
}

void deal(SORVEK_BaseBox* tile, SORVEK_BoxInfo* place, Vec2 flightPoint) {
  place->SXAWRD_setLsardndMySelfBaseBox(tile);
  tile->SXAWRD_addLsardndAction(
      act::sequence({act::moveTo(kFlightSeconds, flightPoint), act::wait(kReturnAt - kFlightSeconds),
                     act::moveTo(kFlightSeconds, place->SXAWRD_getLsardndBoxPlacePoint())}),
      false);
  handOverlaysToTile(place);
}

}  // namespace

float SORVEK_GamePlay::SXAWRD_reshuffleLsardnd() {
  playSound(Sound::Reshuffle);
  m_pGameRecord->beginStep();
  m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::ReshuffleBegan, nullptr);
  const Vec2 flightPoint = convert(aboveScreen(kFlightHeight), this, m_pCardLayer);
  const std::string flightText =
      Vantor::Kesto_StringTools::SXAWRD_formatLsardnd("%f,%f", flightPoint.x, flightPoint.y);

  std::map<int, Tiles> tilesByCard;
  BoxInfoSet emptyPlaces;
  for (SORVEK_BoxInfo* node : nodesTopDown()) {
    SORVEK_BaseBox* tile = tileOf(node);
    clearHighlights(tile);
    if (kindOf(node) != BOX_TYPE_GENERAL) continue;
    m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::TileReshuffled, node, flightText, tile);
    tile->setZ(tile->z() + layerZ(static_cast<int>(m_vecBoxLayers.size())));
    tile->SXAWRD_setLsardndIsLightUp(false);
    tilesByCard[cardOf(node)].push_back(tile);
    node->SXAWRD_setLsardndMySelfBaseBox(nullptr);
    emptyPlaces.insert(node);
  }

  const Places places = orderPlaces(std::move(emptyPlaces));
  const Tiles tiles = orderTiles(tilesByCard);
  for (std::size_t i = 0; i < places.size(); ++i) deal(tiles[i], places[i], flightPoint);

  SXAWRD_resetLsardndAllBoxPlaceRelation();
  SXAWRD_handleLsardndCardZOrder(false, false);
  run(act::after(kFlightSeconds, act::call([this] { applyDrawOrder(); })));
  m_pGameRecord->SXAWRD_flushLsardnd();
  return kReturnAt + kFlightSeconds;
}
