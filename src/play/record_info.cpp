// What each kind of undo record keeps, and how it is taken back.

#include "core/string_tools.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"
#include "screens/play/hud.h"

using namespace play;
using Strings = Vantor::Kesto_StringTools;

namespace {

constexpr float kReturnSeconds = 0.2f;
constexpr float kReshufflePause = 0.5f;

// Whatever flight or fade the overlay is in, it sits on the tile again as if it had never left.
void putBack(SORVEK_BaseBuffer* overlay, SORVEK_BaseBox* tile) {
  // Callers stop the overlay's actions first; a flight or fade still running would go on changing
  // these values.
  overlay->setScale(1);
  overlay->setTilt({0, 0});
  overlay->setOpacity(255);
  overlay->setVisible(true);
  tile->SXAWRD_addLsardndBuffer(overlay);
}

}  // namespace

// Null for a record made without a node, such as ReshuffleBegan, which is why the tile cases test
// it first.
SORVEK_BaseBox* SORVEK_RecordInfo::tile() const { return m_pBoxInfo ? tileOf(m_pBoxInfo) : nullptr; }

// Has to run before the change it records, since it copies the present state. The payload is
// stored ahead of the switch because the cases draw on it, as TileReshuffled does with
// m_pUserPoint.
void SORVEK_RecordInfo::SXAWRD_recordLsardnd(GAME_RECORD_TYPE kind, SORVEK_BoxInfo* node,
                                             const SORVEK_RecordUserdata& payload) {
  m_eRecordType = kind;
  m_pBoxInfo = node;
  m_pUserPoint = payload.m_pUserPoint;
  m_sUserString = payload.m_sUserString;
  m_fUserNumber = payload.m_fUserNumber;
  switch (kind) {
    case RecordKind::None:
    case RecordKind::FlyerMoved:
    case RecordKind::Combo:
    case RecordKind::ReshuffleBegan:
      break;
    case RecordKind::TargetChanged:
      // The count before the change. The target must be in the map already, as at() throws for a
      // missing one.
      m_nSaveValue = m_pGamePlay->m_mapDestUIInfo.at(static_cast<SORVEK_LEVEL_DEST_TYPE>(number())).count;
      break;
    case RecordKind::FlyerQueue:
      m_setFireAndButters = m_pGamePlay->m_setFireAndButters;
      m_nSaveValue = overlay()->SXAWRD_getLsardndBufferInitValue();
      break;
    case RecordKind::Hint:
      m_setPromptBoxInfos = m_pGamePlay->m_setPromptBoxInfos;
      break;
    case RecordKind::TileReshuffled:
      // Kept apart from the place because it belongs to the tile in the payload: by the time of
      // the undo the node may hold another tile. The fall through then copies the place too.
      m_nSaveValue = static_cast<SORVEK_BaseBox*>(m_pUserPoint)->SXAWRD_getLsardndIsLightUp();
      [[fallthrough]];
    default:
      if (tile()) copyPlace();
  }
}

// Copies the neighbour sets themselves, so unlinking the node later does not empty the record. The
// node must have a tile.
void SORVEK_RecordInfo::copyPlace() {
  const SORVEK_BoxInfo& node = *m_pBoxInfo;
  m_pBoxLayer = node.SXAWRD_getLsardndBoxLayer();
  m_setUpBoxInfos = node.SXAWRD_getLsardndUpBoxInfos();
  m_setDownBoxInfos = node.SXAWRD_getLsardndDownBoxInfos();
  m_setLeftBoxInfos = node.SXAWRD_getLsardndLeftBoxInfos();
  m_setRightBoxInfos = node.SXAWRD_getLsardndRightBoxInfos();
  m_setBeforeBoxInfos = node.SXAWRD_getLsardndBeforeBoxInfos();
  m_setAfterBoxInfos = node.SXAWRD_getLsardndAfterBoxInfos();
  m_nZOrder = node.SXAWRD_getLsardndZOrder();
  m_cBaseIndex = footprintOf(node).base;
  m_cBoxPlacePoint = node.SXAWRD_getLsardndBoxPlacePoint();
  m_nPlaceID = tile()->SXAWRD_getLsardndPlaceID();
  m_bIsLightUp = tile()->SXAWRD_getLsardndIsLightUp();
}

// The opposite of copyPlace(): it restores links, base, draw order, layer and grid cells, but does
// not move the tile on the screen; the callers do that.
void SORVEK_RecordInfo::SXAWRD_reverseLsardndPlace() {
  if (m_eRecordType == RecordKind::None || !tile()) return;
  SORVEK_BoxInfo& node = *m_pBoxInfo;
  // Links gained since the record are dropped first, or they would mix with the old ones.
  node.SXAWRD_removeLsardndAllBoxInfos();
  for (SORVEK_BoxInfo* other : m_setUpBoxInfos) node.SXAWRD_addLsardndUpBoxInfo(other);
  for (SORVEK_BoxInfo* other : m_setDownBoxInfos) node.SXAWRD_addLsardndDownBoxInfo(other);
  for (SORVEK_BoxInfo* other : m_setLeftBoxInfos) node.SXAWRD_addLsardndLeftBoxInfo(other);
  for (SORVEK_BoxInfo* other : m_setRightBoxInfos) node.SXAWRD_addLsardndRightBoxInfo(other);
  for (SORVEK_BoxInfo* other : m_setBeforeBoxInfos) node.SXAWRD_addLsardndBeforeBoxInfo(other);
  for (SORVEK_BoxInfo* other : m_setAfterBoxInfos) node.SXAWRD_addLsardndAfterBoxInfo(other);
  // The base must be set before the grid is filled below, because the cells are worked out from
  // the node's footprint.
  setBase(node, m_cBaseIndex);
  node.SXAWRD_setLsardndZOrder(m_nZOrder);
  m_pBoxLayer->SXAWRD_addLsardndBoxInfo(&node);
  m_pGamePlay->SXAWRD_addLsardndPlaceFromArray(&node);
}

// Handles the kinds that concern the whole board or an overlay in flight, and passes the rest to
// reverseTileChange() if the node has a tile.
void SORVEK_RecordInfo::SXAWRD_reverseLsardnd() {
  SORVEK_GamePlay& board = *m_pGamePlay;
  switch (m_eRecordType) {
    case RecordKind::ViewFitted:
      return board.restoreView(m_sUserString);
    case RecordKind::TargetChanged:
      return board.SXAWRD_setLsardndDestUI(static_cast<SORVEK_LEVEL_DEST_TYPE>(number()), m_nSaveValue);
    case RecordKind::FlyerMoved:
      return reverseFlyerMove();
    case RecordKind::FlyerQueue:
      board.m_setFireAndButters = m_setFireAndButters;
      return overlay()->SXAWRD_setLsardndBufferInitValue(m_nSaveValue);
    case RecordKind::Hint:
      // A payload of 0 empties the hint; any other number brings back the recorded set.
      board.m_setPromptBoxInfos = number() ? m_setPromptBoxInfos : BoxInfoSet{};
      return;
    case RecordKind::HintCounter:
      board.m_nPromptCount = number();
      return;
    case RecordKind::Combo:
      return board.m_pUIGamePlay->SXAWRD_reverseLsardndBatter(m_sUserString);
    case RecordKind::ReshuffleBegan:
      return board.SXAWRD_reverseLsardndReshuffle();
    default:
      if (tile()) reverseTileChange();
  }
}

void SORVEK_RecordInfo::reverseTileChange() {
  switch (m_eRecordType) {
    case RecordKind::TileMatched:
      return reverseMatch();
    case RecordKind::TileRemoved:
      return reverseRemoval();
    case RecordKind::OverlayValidity:
      return reverseValidity();
    case RecordKind::OverlayStepped:
      return overlay()->SXAWRD_reverseLsardndLoopHandle(m_sUserString);
    case RecordKind::TurnedToAnimal:
    case RecordKind::TurnedToBomb:
      // m_nPlaceID was copied before the tile turned, so this gives it back its earlier face.
      tile()->SXAWRD_initLsardndBoxSprite(m_nPlaceID);
      return;
    case RecordKind::LitUp:
      return tile()->SXAWRD_setLsardndIsLightUp(m_bIsLightUp);
    case RecordKind::CrateHit:
    case RecordKind::ClothesDelivered:
    case RecordKind::PinKnocked:
      return setCount(m_pBoxInfo, number(), 0);
    case RecordKind::TileSank:
      return reverseSinking();
    case RecordKind::RewardPlaced:
      return reverseReward();
    case RecordKind::TileReshuffled:
      return reverseReshuffle();
    case RecordKind::TrunkLid:
      return reverseLid();
    default:
      return;
  }
}

// Dispatched without the tile() test, so the record must name a node with a tile as well as the
// overlay. The payload's number is the overlay's global z.
void SORVEK_RecordInfo::reverseFlyerMove() {
  overlay()->stopAllActions();
  overlay()->SXAWRD_setLsardndIsInvalid(false);
  m_pBoxInfo->SXAWRD_addLsardndBuffer(overlay());
  putBack(overlay(), tile());
  overlay()->setGlobalZ(m_fUserNumber);
  overlay()->SXAWRD_upLsardndSprite();  // its wing beat was stopped with the flight
}

void SORVEK_RecordInfo::reverseMatch() {
  SXAWRD_reverseLsardndPlace();
  // The match may be undone in the middle of its clash, whose remaining moves would work against
  // the flight home.
  tile()->SXAWRD_clearLsardndAllActions();
  m_pGamePlay->SXAWRD_changeLsardndBaseBoxToCardLayer(tile(), 0);
  // Replaces the high z that playClash() gave the tile.
  tile()->setZ(m_nZOrder);
  tile()->SXAWRD_addLsardndAction(
      act::together({act::show(), act::scaleTo(0.1f, 1), act::moveTo(kReturnSeconds, m_cBoxPlacePoint)}),
      false);
}

void SORVEK_RecordInfo::reverseRemoval() {
  SXAWRD_reverseLsardndPlace();
  m_pGamePlay->SXAWRD_changeLsardndBaseBoxToCardLayer(tile(), 0);
  tile()->SXAWRD_releaseLsardndState(m_cBoxPlacePoint, m_nZOrder);
  // Kinds that are not watched have no set, and the pointer is null.
  if (BoxInfoSet* watched = m_pGamePlay->watchedSet(kindOf(m_pBoxInfo))) watched->insert(m_pBoxInfo);
}

// The number tells whether the overlay was invalid before the change. For 0 it becomes valid and
// returns to its tile; otherwise it stays off.
void SORVEK_RecordInfo::reverseValidity() {
  const bool wasInvalid = number() != 0;
  overlay()->stopAllActions();
  // A flying key takes itself off this list in the last part of its flight. Stopping its actions
  // cancels that call, so it is made here.
  m_pGamePlay->SXAWRD_removeLsardndPlayAnimate(overlay());
  overlay()->SXAWRD_setLsardndIsInvalid(wasInvalid);
  overlay()->SXAWRD_upLsardndSprite();
  if (!wasInvalid) putBack(overlay(), tile());
}

void SORVEK_RecordInfo::reverseSinking() {
  // Comes before the place is restored: the cells to clear are found from the base the tile sank
  // to, which the next call overwrites.
  m_pGamePlay->takeOffBoard(m_pBoxInfo);
  SXAWRD_reverseLsardndPlace();
  tile()->SXAWRD_releaseLsardndState(m_cBoxPlacePoint, m_nZOrder);
}

void SORVEK_RecordInfo::reverseReward() {
  // The node must still have its tile here, since clearing the grid skips a node without one and
  // the cells would stay taken.
  m_pGamePlay->takeOffBoard(m_pBoxInfo);
  tile()->removeFromParent();
  m_pBoxInfo->SXAWRD_setLsardndMySelfBaseBox(nullptr);
}

void SORVEK_RecordInfo::reverseReshuffle() {
  SXAWRD_reverseLsardndPlace();
  // From here on tile() answers the original tile, so the light, the flight and the overlays below
  // go to that one and not to the tile dealt in its stead.
  m_pBoxInfo->SXAWRD_setLsardndMySelfBaseBox(static_cast<SORVEK_BaseBox*>(m_pUserPoint));
  tile()->SXAWRD_setLsardndIsLightUp(m_nSaveValue != 0);
  const auto point = Strings::SXAWRD_splitLsardndToFloatArray(m_sUserString, ",");
  // The text is "x,y", the point above the screen that the reshuffle flew to. With fewer than two
  // numbers the tile goes straight to its place.
  const Vec2 flightPoint = point.size() < 2 ? m_cBoxPlacePoint : Vec2{point[0], point[1]};
  // 0.2 seconds out, 0.5 of waiting and 0.2 back make 0.9 in all.
  tile()->SXAWRD_addLsardndAction(
      act::sequence({act::moveTo(kReturnSeconds, flightPoint), act::wait(kReshufflePause),
                     act::moveTo(kReturnSeconds, m_cBoxPlacePoint)}),
      false);
  handOverlaysToTile(m_pBoxInfo);
}

void SORVEK_RecordInfo::reverseLid() {
  const auto lidAndTotal = Strings::SXAWRD_splitLsardndToIntArray(m_sUserString, "_");
  // The text "1_3" sets lid 1 of 3; a text with fewer than two numbers leaves the lid as it is.
  if (lidAndTotal.size() >= 2) setLid(m_pBoxInfo, lidAndTotal[0], lidAndTotal[1]);
}
