#pragma once

#include <deque>
#include <memory>
#include <stack>
#include <string>

#include "board/creation_order.h"
#include "engine/scene/geometry.h"
#include "play/grid.h"

class SORVEK_BoxLayer;
class SORVEK_GamePlay;

// The changes that an undo can take back, each with the payload that it is recorded with.
enum class GAME_RECORD_TYPE {
  None = 0,
  ViewFitted = 1,     // text: the card layer's former "x,y,scale"
  TargetChanged = 2,  // number: the kind of target
  TileMatched = 3,
  TileRemoved = 4,      // used, or released by the rule of its kind
  OverlayValidity = 5,  // object: the overlay; number: whether it was invalid
  OverlayStepped = 6,   // object: the overlay; text: its snapshot
  FlyerMoved = 7,       // object: a firefly or butterfly; number: its global z; node: the one it left
  FlyerQueue = 8,       // object: a firefly or butterfly
  TurnedToAnimal = 9,
  TurnedToBomb = 10,
  Hint = 11,         // number: whether an undo shows the hinted tiles again
  HintCounter = 12,  // number: the former count
  LitUp = 13,
  CrateHit = 14,          // number: the counter's former value
  ClothesDelivered = 15,  // likewise
  PinKnocked = 16,        // likewise
  TileSank = 17,
  SinkingBegan = 18,  // a marker
  Combo = 19,         // text: the display's snapshot
  RewardPlaced = 21,
  ReshuffleBegan = 22,  // a marker
  TileReshuffled = 23,  // object: the tile; text: the "x,y" that it flew through
  TrunkLid = 24,        // text: the former "lid_total"
};
using RecordKind = GAME_RECORD_TYPE;

// The payload handed to a record.
struct SORVEK_RecordUserdata {
  SORVEK_RecordUserdata() = default;
  SORVEK_RecordUserdata(void* object, std::string text, float number)
      : m_pUserPoint(object), m_sUserString(std::move(text)), m_fUserNumber(number) {}
  explicit SORVEK_RecordUserdata(void* object) : m_pUserPoint(object) {}
  explicit SORVEK_RecordUserdata(float number) : m_fUserNumber(number) {}
  SORVEK_RecordUserdata(void* object, float number) : m_pUserPoint(object), m_fUserNumber(number) {}

  void SXAWRD_setLsardndRecordUserdata(void* object, std::string text, float number) {
    *this = {object, std::move(text), number};
  }
  void SXAWRD_setLsardndRecordUserdata(const SORVEK_RecordUserdata& other) { *this = other; }
  void SXAWRD_clearLsardnd() { *this = {}; }

  void* m_pUserPoint = nullptr;  // a SORVEK_BaseBuffer* or a SORVEK_BaseBox*, as the kind says
  std::string m_sUserString;
  float m_fUserNumber = 0;
};

// One change to the board, written before the change is made, and how to take it back.
class SORVEK_RecordInfo {
 public:
  explicit SORVEK_RecordInfo(SORVEK_GamePlay* board) : m_pGamePlay(board) {}

  void SXAWRD_recordLsardnd(GAME_RECORD_TYPE kind, SORVEK_BoxInfo* node,
                            const SORVEK_RecordUserdata& payload);
  void SXAWRD_reverseLsardnd();
  // Gives the node back its links, layer, cells, draw order and place point.
  void SXAWRD_reverseLsardndPlace();
  void SXAWRD_clearLsardnd() { *this = SORVEK_RecordInfo(m_pGamePlay); }

 private:
  SORVEK_BaseBox* tile() const;
  SORVEK_BaseBuffer* overlay() const { return static_cast<SORVEK_BaseBuffer*>(m_pUserPoint); }
  int number() const { return static_cast<int>(m_fUserNumber); }
  void copyPlace();

  void reverseTileChange();
  void reverseFlyerMove();
  void reverseMatch();
  void reverseRemoval();
  void reverseValidity();
  void reverseSinking();
  void reverseReward();
  void reverseReshuffle();
  void reverseLid();

  GAME_RECORD_TYPE m_eRecordType = RecordKind::None;
  int m_nPlaceID = 0;
  void* m_pUserPoint = nullptr;
  std::string m_sUserString;
  float m_fUserNumber = 0;
  SORVEK_GamePlay* m_pGamePlay;
  bool m_bIsLightUp = false;
  SORVEK_BoxInfo* m_pBoxInfo = nullptr;
  int m_nZOrder = 0;
  engine::Vec2 m_cBoxPlacePoint{0, 0};
  play::Cell m_cBaseIndex;
  SORVEK_BoxLayer* m_pBoxLayer = nullptr;
  BoxInfoSet m_setUpBoxInfos;
  BoxInfoSet m_setDownBoxInfos;
  BoxInfoSet m_setLeftBoxInfos;
  BoxInfoSet m_setRightBoxInfos;
  BoxInfoSet m_setBeforeBoxInfos;
  BoxInfoSet m_setAfterBoxInfos;
  BoxInfoSet m_setPromptBoxInfos;
  OverlaySet m_setFireAndButters;
  int m_nSaveValue = 0;  // a target's count, an overlay's initial value or a tile's lit flag
};

// The undo history of one level. Records written between two flushes form a step; one undo takes
// back the last step and whatever was recorded after it. Owned by the board, which outlives every
// node that a record points to.
class SORVEK_GameRecord {
 public:
  explicit SORVEK_GameRecord(SORVEK_GamePlay* board) : m_pGamePlay(board) {}

  void SXAWRD_recordLsardnd(GAME_RECORD_TYPE kind, SORVEK_BoxInfo* node, int number = 0,
                            void* object = nullptr);
  void SXAWRD_recordLsardnd(GAME_RECORD_TYPE kind, SORVEK_BoxInfo* node, std::string text,
                            void* object = nullptr);

  // A player's action begins. What was recorded since the last flush is the aftermath of the step
  // before and joins it, so that undoing this action stops here. Does nothing within an action.
  void beginStep();
  void SXAWRD_flushLsardnd();
  void SXAWRD_reverseLsardnd();
  bool SXAWRD_getLsardndIsHavaReverse() const {
    return !m_dequeNowRecords.empty() || !m_stackRecords.empty();
  }
  std::size_t stepCount() const { return m_stackRecords.size(); }
  // Makes everything that has happened so far final.
  void forget();

 private:
  using Records = std::deque<std::unique_ptr<SORVEK_RecordInfo>>;

  void append(GAME_RECORD_TYPE kind, SORVEK_BoxInfo* node, const SORVEK_RecordUserdata& payload);
  void reverseAll(Records& records);

  SORVEK_GamePlay* m_pGamePlay;
  Records m_dequeNowRecords;   // since the last flush, oldest first
  Records m_dequeFreeRecords;  // for reuse
  std::stack<Records> m_stackRecords;
  bool isInStep_ = false;
};
