#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/creation_order.h"
#include "board/kinds.h"
#include "framework/action_manager.h"
#include "framework/ui_layer.h"
#include "play/grid.h"
#include "play/level_target.h"
#include "play/map_error.h"

namespace Vantor {
class Kesto_State;
class Kesto_StateManager;
}  // namespace Vantor
namespace play {
struct Conversion;
struct Prop;
struct ReleaseRun;
}  // namespace play
class SORVEK_BoxInfoManager;
class SORVEK_BoxLayer;
class SORVEK_GameRecord;
class SORVEK_UIGamePlay;
enum class GAME_RECORD_TYPE;

// One entry of a jump list: a firefly or butterfly, and the seconds after which it starts.
struct SORVEK_FireButterInfo {
  SORVEK_BaseBuffer* overlay = nullptr;
  float delay = 0;

  bool operator<(const SORVEK_FireButterInfo& other) const;
};

// The board of one level, and the page of its scene: it builds the level that the level state names,
// runs the game states, turns taps into moves and judges win and loss. It lives until its scene is replaced.
//
// The logic of a move happens at once and the pictures follow. An operation that takes a `delay` starts
// its animations that many seconds from now, and its float result says how long they take. Every change
// that an undo must take back is recorded before it is made. The file named above each group holds it.
class SORVEK_GamePlay final : public Vantor::Kesto_UILayer {
 public:
  using BoardLayers = std::vector<std::unique_ptr<SORVEK_BoxLayer>>;
  using Targets = std::map<SORVEK_LEVEL_DEST_TYPE, SORVEK_UIDestLevel>;
  using NodeList = std::deque<SORVEK_BoxInfo*>;
  using NodesByCard = std::map<int, NodeList>;

  // game_play.cpp
  static SORVEK_GamePlay* create();
  SORVEK_GamePlay();
  ~SORVEK_GamePlay() override;
  bool init() override;
  void update(float seconds) override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;

  Vantor::Kesto_StateManager* SXAWRD_getLsardndStateManager() const { return m_pStateManager.get(); }
  std::string SXAWRD_getLsardndNowStateName() const;
  Vantor::Kesto_State* SXAWRD_getLsardndNowState() const;
  SORVEK_UIGamePlay* SXAWRD_getLsardndUIGamePlay() const { return m_pUIGamePlay; }
  // Whether taps and props are taken now: in play, with no change of state on its way.
  bool isInPlay() const;
  // The nodes on the board, from the lowest layer up or from the top one down; within a layer by age.
  std::vector<SORVEK_BoxInfo*> nodesBottomUp() const;
  std::vector<SORVEK_BoxInfo*> nodesTopDown() const;
  const Targets& targets() const { return m_mapDestUIInfo; }
  const SORVEK_GameRecord& history() const { return *m_pGameRecord; }
  const engine::Node& cardLayer() const { return *m_pCardLayer; }
  // Whether the build laid a tile on the board. One without is not worth a start.
  bool isPlayable() const { return !m_vecBoxLayers.empty(); }
  // Whether a tile or an overlay is still on its way off the board.
  bool isAnimatingLogic() const { return !m_setPlayAnimates.empty(); }

  // touch.cpp
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

  // props.cpp: the buttons of the display
  void SXAWRD_giveLsardndBombBtnCallBack(engine::Object* sender);
  void SXAWRD_giveLsardndPromptBtnCallBack(engine::Object* sender);
  void SXAWRD_giveLsardndReshuffleCallBack(engine::Object* sender);
  void SXAWRD_reverseLsardndBtnCallBack(engine::Object* sender);
  void SXAWRD_clickLsardndReshuffleBtn(engine::Object* sender);

  // hints.cpp. Dims the tiles that are not free and brightens the others.
  void SXAWRD_upLsardndLightUpAnimation(float delay);

  // reward_tile.cpp. Lays a new, lit tile on an uncovered one; it flies in from `from` in the display's
  // space.
  float SXAWRD_rewardLsardndBox(SORVEK_BOX_TYPE kind, int card, engine::Vec2 from, int rate, float delay);

  // pair_search.cpp
  NodesByCard SXAWRD_getLsardndTopPairedBoxs(bool freeOnly, bool evenGroups, bool dropSingles,
                                             bool withSingleUse) const;
  // The free tiles that have a free partner or act alone.
  NodesByCard playableGroups() const { return SXAWRD_getLsardndTopPairedBoxs(true, false, true, true); }
  NodeList SXAWRD_getLsardndTopRandomPaireBoxs(bool freeOnly) const;
  NodeList SXAWRD_getLsardndRandomPaireBoxs(bool skipAnimalFace, bool quads) const;
  static BoxInfoSet SXAWRD_getLsardndAllBeforeBoxInfos(const SORVEK_BoxInfo* node);

  // draw_order.cpp. Whether `a` is drawn above `b`.
  static bool SXAWRD_sortLsardndBoxInfo(const SORVEK_BoxInfo* a, const SORVEK_BoxInfo* b);

  // debug_aids.cpp
  void SXAWRD_showLsardndDebugInfo(const std::string& text, bool value);
  void SXAWRD_debugLsardndShowWin(engine::Object* sender);
  void SXAWRD_debugLsardndShowFalse(engine::Object* sender);
  void SXAWRD_debugLsardndIsShowNoClickInfo(engine::Object* sender);
  void SXAWRD_debugLsardndShowNoClickInfo(const SORVEK_BoxInfo* node);

 private:
  friend class SORVEK_GameRecord;
  friend class SORVEK_RecordInfo;
  friend class SORVEK_UIGameOver;
  friend class SORVEK_UIGamePlay;

  using State = Vantor::Kesto_State;
  using JumpList = std::set<SORVEK_FireButterInfo>;
  // What becomes of a key on a special tile that leaves.
  enum class Key { Opens, Lost };
  struct JumpResult {
    OverlaySet kept;
    float duration = 0;
  };

  // game_play.cpp
  void createLayers();
  // False when the display cannot be built, without which the board cannot be played.
  bool createDisplay();
  // Once, when the board's scene has entered: what only a board that is played does.
  void onShown();
  void measureView();
  void showUndoButton(bool show);
  void payMove(engine::Vec2 coinStart, float delay);

  // level_map.cpp: from the map file to cell codes, targets and star scores
  void SXAWRD_initLsardndMapScene(const std::string& fileName);
  void readTargets(const std::string& property);
  void readStarScores(const std::string& property);
  static SORVEK_BaseBox* SXAWRD_buildLsardndMahjong(const std::string& code);
  static SORVEK_BaseBuffer* SXAWRD_buildLsardndBuffer(const std::string& code);

  // level_build.cpp: from cell codes to tiles
  void SXAWRD_initLsardndMahjong();
  void buildTile(play::Cell base);
  bool hasRoomFor(const play::Footprint& footprint);
  void buildOverlays(SORVEK_BoxInfo& node);
  void prepareTrunks();
  void countTargets();
  bool SXAWRD_addLsardndLevelDestCount(SORVEK_LEVEL_DEST_TYPE kind, int count);

  // deal.cpp
  void fillFacePool();
  int SXAWRD_getLsardndRadomValue(int face);
  void dealFaces();
  int dealGroups(const NodesByCard& groups);
  void dealRandomFaces(NodeList nodes, const NodeList& freeNodes);

  // relations.cpp: the occupancy grid, the board layers and the neighbour sets
  static int SXAWRD_getLsardndBoxIndex(int layer, int row, int column);
  static int cellIndex(play::Cell cell) {
    return SXAWRD_getLsardndBoxIndex(cell.layer, cell.row, cell.column);
  }
  void SXAWRD_addLsardndPlaceFromArray(SORVEK_BoxInfo* node);
  void SXAWRD_removeLsardndPlaceFromArray(SORVEK_BoxInfo* node);
  void SXAWRD_setLsardndBoxPlaceRelation(SORVEK_BoxInfo* node);
  void SXAWRD_resetLsardndAllBoxPlaceRelation();
  void fillFootprint(const SORVEK_BoxInfo* node, SORVEK_BoxInfo* occupant);
  bool isVacant(const play::Footprint& space) const;
  SORVEK_BoxInfo* createNode(SORVEK_BaseBox* tile, play::Cell base);
  void putOnBoard(SORVEK_BoxInfo* node, play::Cell base);
  void takeOffBoard(SORVEK_BoxInfo* node);

  // states.cpp, level_start.cpp, auto_match.cpp, level_end.cpp
  void createStates();
  void SXAWRD_goLsardndToGameState(float delay);
  void SXAWRD_beginLsardndGameInit(State*);
  void SXAWRD_updateLsardndGameInit(State*, float) {}
  void SXAWRD_endLsardndGameInit(State*) {}
  void SXAWRD_beginLsardndGameBegin(State*);
  void SXAWRD_updateLsardndGameBegin(State*, float);
  void SXAWRD_endLsardndGameBegin(State*) {}
  void SXAWRD_beginLsardndGamePlaying(State*);
  void SXAWRD_updateLsardndGamePlaying(State*, float);
  void SXAWRD_endLsardndGamePlaying(State*) {}
  void SXAWRD_beginLsardndGameTutorialing(State*);
  void SXAWRD_updateLsardndGameTutorialing(State*, float) {}
  void SXAWRD_endLsardndGameTutorialing(State*) {}
  void SXAWRD_beginLsardndGameReverseing(State*);
  void SXAWRD_updateLsardndGameReverseing(State*, float) {}
  void SXAWRD_endLsardndGameReverseing(State*) {}
  void SXAWRD_beginLsardndGameAutoMatch(State*);
  void SXAWRD_updateLsardndGameAutoMatch(State*, float);
  void SXAWRD_endLsardndGameAutoMatch(State*);
  void SXAWRD_beginLsardndGameBuildAnimal(State*);
  void SXAWRD_updateLsardndGameBuildAnimal(State*, float) {}
  void SXAWRD_endLsardndGameBuildAnimal(State*);
  void SXAWRD_beginLsardndGameBuildBomb(State*);
  void SXAWRD_updateLsardndGameBuildBomb(State*, float) {}
  void SXAWRD_endLsardndGameBuildBomb(State*);
  void SXAWRD_beginLsardndGameReshuffle(State*);
  void SXAWRD_updateLsardndGameReshuffle(State*, float) {}
  void SXAWRD_endLsardndGameReshuffle(State*);
  void SXAWRD_beginLsardndGameOver(State*);
  void SXAWRD_updateLsardndGameOver(State*, float);
  void SXAWRD_endLsardndGameOver(State*) {}
  void SXAWRD_beginLsardndGameOverHandle(State*);
  void SXAWRD_updateLsardndGameOverHandle(State*, float);
  void SXAWRD_endLsardndGameOverHandle(State*) {}
  void SXAWRD_beginLsardndGameWin(State*);
  void SXAWRD_updateLsardndGameWin(State*, float) {}
  void SXAWRD_endLsardndGameWin(State*) {}
  void SXAWRD_beginLsardndGameEnd(State*);
  void SXAWRD_updateLsardndGameEnd(State*, float) {}
  void SXAWRD_endLsardndGameEnd(State*) {}
  void resumePlay();
  void convertTiles(const State& state, const play::Conversion& conversion);
  float dropTilesIn();
  void requestNextStartStep(const State& state, float delay);
  void startPlay();
  void showFallingBomb();
  void matchOnePair();
  void sweepBoard();

  // tutorial.cpp
  void SXAWRD_createLsardndTutorialLayer();
  void SXAWRD_showLsardndTutorial();
  void advanceTutorial();
  void clearTutorial();

  // touch.cpp
  SORVEK_BoxInfo* nodeAt(engine::Vec2 location) const;
  void refuseTap(SORVEK_BoxInfo* node);
  bool tapFreeTile(SORVEK_BoxInfo* node);
  void select(SORVEK_BoxInfo* node);
  void dropSelection();
  void SXAWRD_resetLsardndAutoPromptTime();
  static void SXAWRD_noClickLsardndPrompt(SORVEK_BoxInfo* node);

  // match.cpp, single_use.cpp: the two kinds of move
  void SXAWRD_handleLsardndMatch(bool fromAutoMatch);
  engine::Vec2 playClash(SORVEK_BaseBox* left, SORVEK_BaseBox* right);
  void SXAWRD_handleLsardndSingleBox();
  void applySingleUseEffect(SORVEK_BOX_TYPE kind);

  // locks.cpp
  SORVEK_BaseBuffer* takeKey(SORVEK_BoxInfo* node);
  void SXAWRD_unlockLsardnd(SORVEK_BaseBuffer* key, float delay);
  void SXAWRD_unlockLsardnd(const std::deque<SORVEK_BaseBuffer*>& keys, float delay);
  void flyKey(SORVEK_BaseBuffer* key, SORVEK_BaseBuffer* lock, float delay);

  // props.cpp, hints.cpp, reshuffle.cpp
  bool spend(const play::Prop& prop);
  void SXAWRD_promptLsardnd(bool show);
  void setHintCounter(int count);
  void stepHintCounter();
  void refreshHintWobble();
  float SXAWRD_lightLsardndUp(bool record);
  float SXAWRD_reshuffleLsardnd();
  void SXAWRD_reverseLsardndReshuffle() {}

  // after_move.cpp
  void SXAWRD_endLsardndLoopHandler(bool fromAutoMatch, float delay);
  float SXAWRD_upLsardndSpecialBoxInfo(float delay);
  float SXAWRD_resetLsardndPlace(float delay);
  bool sinkLayer(int layer, BoxInfoSet& sunk);
  float SXAWRD_loopLsardndBuffers(float delay);
  bool stepOverlay(SORVEK_BoxInfo* node, SORVEK_BaseBuffer* overlay);
  void invalidate(SORVEK_BoxInfo* node, SORVEK_BaseBuffer* overlay);

  // special_tiles.cpp, clothes.cpp
  BoxInfoSet* watchedSet(SORVEK_BOX_TYPE kind);
  bool SXAWRD_handleLsardndBowling(SORVEK_BoxInfo* a, SORVEK_BoxInfo* b);
  bool SXAWRD_handleLsardndWood(SORVEK_BoxInfo* a, SORVEK_BoxInfo* b);
  float SXAWRD_upLsardndSpecialBoxInfoBear(float delay);
  float SXAWRD_upLsardndSpecialBoxInfoWood(float delay);
  float SXAWRD_upLsardndSpecialBoxInfoClothes(float delay);
  float SXAWRD_upLsardndSpecialBoxInfoTrunk(float delay);
  float SXAWRD_upLsardndSpecialBoxInfoBowling(float delay);
  void countDown(SORVEK_BoxInfo* node, GAME_RECORD_TYPE record, float delay);
  bool endCounterAtZero(SORVEK_BoxInfo* node);
  void releaseIfSpent(SORVEK_BoxInfo* node, play::ReleaseRun& run);
  bool isHeld(SORVEK_BoxInfo* node, float delay);
  engine::Vec2 releaseTile(SORVEK_BoxInfo* node, play::ReleaseRun& run, float delay, Key key);
  void releaseAndClean(SORVEK_BoxInfo* node, play::ReleaseRun& run, float delay, Key key, int sound);
  float finishReleases(const play::ReleaseRun& run);
  void updateTrunkLids();
  void deliverClothes(SORVEK_BoxInfo* clothes, SORVEK_BoxInfo* trunk, play::ReleaseRun& run);

  // flyers.cpp: fireflies and butterflies
  bool SXAWRD_addLsardndBufferFireAndButter(SORVEK_BoxInfo* node);
  static bool SXAWRD_addLsardndFireButterInfo(JumpList& list, SORVEK_BoxInfo* node, float delay);
  float SXAWRD_upLsardndSpecialBoxInfoFireAndButters(OverlaySet& queue, float delay);
  JumpResult SXAWRD_upLsardndSpecialBoxInfoFireAndButters(const JumpList& list);
  void wakeFlyer(SORVEK_BoxInfo* node, SORVEK_BaseBuffer* flyer);
  void liftFlyer(SORVEK_BaseBuffer* flyer);
  void sendFlyerAway(SORVEK_BaseBuffer* flyer, float delay);
  void retireFlyer(SORVEK_BaseBuffer* flyer, float delay);

  // targets.cpp
  void SXAWRD_initLsardndDestUIInfo();
  bool SXAWRD_addLsardndNowLevelDestCountAndRecord(SORVEK_LEVEL_DEST_TYPE kind, int delta, bool record);
  void SXAWRD_setLsardndDestUI(SORVEK_LEVEL_DEST_TYPE kind, int count);
  void SXAWRD_upLsardndDestUI(float seconds);
  bool areTargetsMet() const;
  // False when it has requested "GameOver".
  bool SXAWRD_judgeLsardndGameOver();

  // draw_order.cpp, view_fit.cpp
  void SXAWRD_handleLsardndCardZOrder(bool unused, bool applyToNodes);
  void applyDrawOrder();
  void SXAWRD_upLsardndCardView(bool animate, float delay);
  void restoreView(const std::string& fit);
  void moveView(const std::string& fit, float delay, float seconds, bool replace);

  // tile_layers.cpp: a tile lies on the card layer, leaves over the animate layer and waits for an undo
  // on the layer of spent tiles
  engine::Vec2 SXAWRD_changeLsardndBaseBoxToAnimateLayer(SORVEK_BoxInfo* node, float delay);
  engine::Vec2 SXAWRD_changeLsardndBaseBoxToAnimateLayer(SORVEK_BaseBox* tile, engine::Vec2 point,
                                                         float delay);
  void SXAWRD_playLsardndCleanBaseBoxAnimate(SORVEK_BaseBox* tile, float delay, int sound);
  void SXAWRD_changeLsardndBaseBoxToNotUseBoxLayer(SORVEK_BaseBox* tile, float delay);
  void SXAWRD_changeLsardndBaseBoxToCardLayer(SORVEK_BaseBox* tile, float delay);
  void SXAWRD_addLsardndPlayAnimate(engine::Node* node) { m_setPlayAnimates.insert(node); }
  void SXAWRD_removeLsardndPlayAnimate(engine::Node* node) { m_setPlayAnimates.erase(node); }
  engine::Vec2 pickUp(SORVEK_BoxInfo* node);
  engine::Action* putAway(SORVEK_BaseBox* tile);

  // debug_aids.cpp
  void handleDebugKey(Vantor::KEY_CODE key);
  bool countDebugClick(int& counter, int needed, const char* label);

  std::unique_ptr<Vantor::Kesto_StateManager> m_pStateManager;
  const std::string m_sGameInit = "GameInit";
  const std::string m_sGameBegin = "GameBegin";
  const std::string m_sGamePlaying = "GamePlaying";
  const std::string m_sGameTutorialing = "GameTutorialing";
  const std::string m_sGameReverseing = "GameReverseing";
  const std::string m_sGameAutoMatch = "GameAutoMatch";
  const std::string m_sGameBuildAnimal = "GameBuildAnimal";
  const std::string m_sGameBuildBomb = "GameBuildBomb";
  const std::string m_sGameReshuffle = "GameReshuffle";
  const std::string m_sGameOver = "GameOver";
  const std::string m_sGameOverHandle = "GameOverHandle";
  const std::string m_sGameWin = "GameWin";
  const std::string m_sGameEnd = "GameEnd";

  engine::Layer* m_pCardLayer = nullptr;
  engine::Layer* m_pAnimateLayer = nullptr;   // has no child once the flights are over
  std::set<engine::Node*> m_setPlayAnimates;  // the end of a level waits until it is empty
  engine::Layer* m_pNotUseBoxLayer = nullptr;
  engine::Layer* m_pTopAnimateLayer = nullptr;  // flights between the board and the display
  std::unique_ptr<SORVEK_BoxInfoManager> m_pBoxInfoManager;
  std::unique_ptr<SORVEK_GameRecord> m_pGameRecord;
  BoxInfoSet m_setPromptBoxInfos;

  // By cell index: the map's tile and overlay codes, and the node whose tile covers the cell.
  std::array<std::string, play::kGridCells> m_sLayerValues;
  std::array<std::string, play::kGridCells> m_sBufferValues;
  std::array<SORVEK_BoxInfo*, play::kGridCells> m_pPlaceBoxInfos{};

  bool m_bIsAllWild = false;
  Vantor::Kesto_ActionManager m_cActionManager;
  float m_fAutoMatchTime = 0;
  std::deque<int> m_dequeRandomValues;  // the faces that have not been dealt
  engine::Rect m_cCenterRect;
  engine::Rect m_cViewRect;
  std::map<SORVEK_LEVEL_DEST_TYPE, int> m_mapLevelDestCount;  // as built
  play::MapErrors m_mapErrors;                                // since the build began, until they are told
  Targets m_mapDestUIInfo;
  bool m_bIsCanTouch = false;
  bool hasPlayBegun_ = false;
  SORVEK_BoxInfo* m_pSelectBoxInfo = nullptr;  // under the current tap
  SORVEK_BoxInfo* m_pMatchBoxInfo = nullptr;   // selected earlier, waiting for its partner
  int m_nPromptCount = 0;
  int m_nAutoMatchCount = 0;
  bool m_bIsAutoPrompt = false;
  BoardLayers m_vecBoxLayers;  // by grid layer, up to the highest that has held a tile
  BoxInfoSet m_setBearBoxInfos;
  BoxInfoSet m_setClothesBoxInfos;
  BoxInfoSet m_setTrunkBoxInfos;
  BoxInfoSet m_setBowlingBoxInfos;
  BoxInfoSet m_setWoodBoxInfos;
  OverlaySet m_setFireAndButters;  // awake: they jump after every move
  std::array<int, 3> m_arrStarScore{};
  int m_nDebugWinClickCount = 0;
  int m_nDebugFalseClickCount = 0;
  int m_nDebugNoClickInfoClickCount = 0;
  bool m_bIsShowNoClickInfo = false;
  SORVEK_UIGamePlay* m_pUIGamePlay = nullptr;  // null when its layout could not be loaded
  engine::Layer* m_pTutorialLayer = nullptr;   // on the first level only
  float m_fAutoPromptTime;
  int m_nAutoPromptShow = 0;
};
