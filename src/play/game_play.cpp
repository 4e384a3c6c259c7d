/*
 * Puts together the page of one level and advances it frame by frame. init creates the layers, the
 * display, the view rectangles and the states, in that order, then reads the level's map and
 * starts the first state after a delay. Music and the analytics start wait for onShown. From then
 * on update passes the frame time on, with the state machine last, and the current state's name
 * decides what the back key does and whether the board is in play.
 */
#include "play/game_play.h"

#include "board/graph.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "engine/scene/stage.h"
#include "framework/music_manager.h"
#include "framework/state_manager.h"
#include "play/game_record.h"
#include "play/map_error.h"
#include "screens/play/hud.h"
#include "screens/play/navigation.h"
#include "screens/play/settings_dialog.h"
#include "screens/play/ui_tools.h"
#include "services/analytics.h"

namespace {

constexpr int kTutorialLevel = 1;
constexpr float kStartDelay = 1.0f;

// Tiles that have left the board lie behind the cards, and both animate layers lie in front of
// them.
constexpr int kSpentLayerZ = 5;
constexpr int kCardLayerZ = 10;
constexpr int kAnimateLayerZ = 100;
constexpr int kTopAnimateLayerZ = 200;

// What the screen's edges and the display's two panels leave to the board, in design points.
constexpr float kViewMargin = 15;
constexpr float kBottomPanelRoom = 320;
// This includes the bottom panel, so 700 - 320 = 380 points are left for the top one.
constexpr float kBothPanelsRoom = 700;

// Where the card layer lies until the view is first fitted.
constexpr engine::Vec2 kCardLayerOffset{-play::kGridLayers * play::kLayerShift.x, 120};

void playBoardMusic() {
  const int sceneSet = saveRecord().SXAWRD_getLsardndSelectScene();
  const int music = gameData().SXAWRD_getLsardndSceneSetInfo(sceneSet).m_nGameMusic;
  Vantor::Kesto_MusicManager::getInstance()->SXAWRD_playLsardndMusic(music, true);
}

// The nodes are copied out, so a caller can change the layers while it walks the result. The
// iterator type sets only the order of the layers: for layers {a, b} and {c}, forward iterators
// give a, b, c and reverse ones give c, a, b.
template <class LayerIterator>
std::vector<SORVEK_BoxInfo*> nodesOf(LayerIterator layer, LayerIterator end) {
  std::vector<SORVEK_BoxInfo*> nodes;
  for (; layer != end; ++layer) {
    const BoxInfoSet& members = (*layer)->SXAWRD_getLsardndSetBoxInfos();
    nodes.insert(nodes.end(), members.begin(), members.end());
  }
  return nodes;
}

}  // namespace

SORVEK_GamePlay* SORVEK_GamePlay::create() { return engine::create<SORVEK_GamePlay>(); }

SORVEK_GamePlay::SORVEK_GamePlay()
    : m_pStateManager(std::make_unique<Vantor::Kesto_StateManager>()),
      m_pBoxInfoManager(std::make_unique<SORVEK_BoxInfoManager>()),
      m_pGameRecord(std::make_unique<SORVEK_GameRecord>(this)),
      m_fAutoPromptTime(SORVEK_CommonData::m_fMaxAutoPromptTime) {
  fillFacePool();
}

// Defined here because the header only forward-declares the classes that the unique_ptr members
// own, and deleting them needs the full types.
SORVEK_GamePlay::~SORVEK_GamePlay() = default;

bool SORVEK_GamePlay::init() {
  if (!Kesto_UILayer::init()) return false;

  const int level = levelState().SXAWRD_getLsardndCurrentLevel();
  const bool isTutorial = level == kTutorialLevel;
  // The tutorial level gets no automatic hints, whatever the limit. With a limit of 10, level 9
  // has them and level 10 does not.
  m_bIsAutoPrompt = !isTutorial && level < SORVEK_CommonData::m_nUseAutoPromptStage;
  createLayers();
  if (!createDisplay()) return false;
  measureView();
  createStates();
  levelState().SXAWRD_setLsardndIsTutoriaStage(isTutorial);
  if (isTutorial) SXAWRD_createLsardndTutorialLayer();
  SXAWRD_initLsardndMapScene(levelState().SXAWRD_getLsardndCurrentLevelName());

  m_pStateManager->SXAWRD_startLsardndState(m_sGameInit, kStartDelay);
  setTouchEnabled(true);
  scheduleUpdate();
  // The ready dialog builds the board before the start is paid for, and may be closed instead.
  whenStarted([this] { onShown(); });
  return true;
}

void SORVEK_GamePlay::onShown() {
  // A board with tiles tells the map's mistakes once its faces are dealt, with those of the deal; one
  // without has no deal to wait for.
  if (!isPlayable()) m_mapErrors.tell();
  playBoardMusic();
  SORVEK_Analytics::SXAWRD_startLsardndALevel(saveRecord().SXAWRD_getLsardndCurrentStage());
}

void SORVEK_GamePlay::createLayers() {
  const auto addLayer = [this](int z) {
    auto* layer = engine::create<engine::Layer>();
    addChild(layer, z);
    return layer;
  };
  m_pCardLayer = addLayer(kCardLayerZ);
  m_pCardLayer->setPosition(engine::stage().visibleRect().origin + kCardLayerOffset);
  m_pNotUseBoxLayer = addLayer(kSpentLayerZ);
  m_pAnimateLayer = addLayer(kAnimateLayerZ);
  m_pTopAnimateLayer = addLayer(kTopAnimateLayerZ);
}

bool SORVEK_GamePlay::createDisplay() {
  m_pUIGamePlay = SORVEK_UIGamePlay::create(this);
  if (!m_pUIGamePlay) return false;
  m_pUIGamePlay->SXAWRD_initLsardndBatterRewards("");
  addChild(m_pUIGamePlay);
  return true;
}

void SORVEK_GamePlay::measureView() {
  const engine::Rect visible = engine::stage().visibleRect();
  const float banner = SORVEK_UITools::SXAWRD_getLsardndBannerHeight();
  const float notch = SORVEK_UITools::SXAWRD_getLsardndAdjustPoint().y;
  m_cViewRect = {
      visible.origin + engine::Vec2{kViewMargin, kBottomPanelRoom + banner},
      {visible.size.width - 3 * kViewMargin, visible.size.height - kBothPanelsRoom - banner - notch}};
  const engine::Size half = m_cViewRect.size * 0.5f;
  // The middle of the view, at half its width and height: a view of 600 by 800 gives a rectangle
  // of 300 by 400, moved in from the view's origin by 150 and 200.
  m_cCenterRect = {m_cViewRect.origin + half.centre(), half};
}

void SORVEK_GamePlay::showUndoButton(bool show) {
  if (m_pUIGamePlay) m_pUIGamePlay->SXAWRD_showLsardndReverseButton(show);
}

// Raises the combo, pays its coins and score, and counts a step toward its reward.
void SORVEK_GamePlay::payMove(engine::Vec2 coinStart, float delay) {
  if (!m_pUIGamePlay) return;
  m_pUIGamePlay->SXAWRD_addLsardndBatterCoin(coinStart, true, delay, false, true, true);
  m_pUIGamePlay->SXAWRD_addLsardndBatter(delay);
}

void SORVEK_GamePlay::update(float seconds) {
  SXAWRD_upLsardndDestUI(seconds);
  m_cActionManager.SXAWRD_updateLsardndAction(seconds);
  if (m_pUIGamePlay) m_pUIGamePlay->update(seconds);
  // Last, so that a state's step sees what the actions and the display have changed in this frame.
  m_pStateManager->SXAWRD_upLsardndState(seconds);
}

void SORVEK_GamePlay::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) {
  if (key != Vantor::KEY_CODE_BACK) {
    if (SORVEK_CommonData::m_bIsDebug) handleDebugKey(key);
    return;
  }
  const std::string state = SXAWRD_getLsardndNowStateName();
  // The back key does nothing in these three states; in any other it opens the settings, even
  // while tiles are still moving.
  if (state == m_sGameEnd || state == m_sGameWin || state == m_sGameOver) return;
  screens::openDialog(SORVEK_UIGameSetting2::create(), screens::Behind::Pauses);
}

std::string SORVEK_GamePlay::SXAWRD_getLsardndNowStateName() const {
  return m_pStateManager->SXAWRD_getLsardndNowStateName();
}

Vantor::Kesto_State* SORVEK_GamePlay::SXAWRD_getLsardndNowState() const {
  return m_pStateManager->SXAWRD_getLsardndNowState();
}

bool SORVEK_GamePlay::isInPlay() const {
  const std::string state = SXAWRD_getLsardndNowStateName();
  // The name stays that of the old state while a requested change waits, so the name alone would
  // still let input through.
  return (state == m_sGamePlaying || state == m_sGameTutorialing) && !m_pStateManager->hasRequest();
}

std::vector<SORVEK_BoxInfo*> SORVEK_GamePlay::nodesBottomUp() const {
  return nodesOf(m_vecBoxLayers.begin(), m_vecBoxLayers.end());
}

std::vector<SORVEK_BoxInfo*> SORVEK_GamePlay::nodesTopDown() const {
  return nodesOf(m_vecBoxLayers.rbegin(), m_vecBoxLayers.rend());
}
