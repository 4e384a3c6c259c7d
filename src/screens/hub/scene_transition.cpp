/*
 * Moves the game from one scene to the next behind a cover. Opening a transition makes it a scene
 * of its own, which shows a snapshot of the old scene while the cover fades in. A state machine,
 * driven by update, then builds the next layer and, after a short pause, hands it with the cover
 * to a new scene, where the cover fades out. At launch there is no old scene to cover, so
 * resources are loaded and the building starts without that delay. Boards arrive already built,
 * while hubs are built on the way.
 */
#include "screens/hub/scene_transition.h"

#include <algorithm>
#include <optional>

#include "core/string_tools.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/level_state.h"
#include "devtools/level_browser.h"
#include "engine/actions/actions.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"
#include "engine/ui/image_view.h"
#include "framework/music_manager.h"
#include "framework/ui_manager.h"
#include "framework/ui_scene.h"
#include "play/game_play.h"
#include "screens/hub/app_shell.h"
#include "screens/hub/hub.h"
#include "screens/hub/theme.h"
#include "screens/play/damaged.h"
#include "screens/play/ui_tools.h"

using namespace engine;
using namespace Vantor;

namespace {

constexpr const char* sResName[] = {"UI", "bomb", "butterfly", "card", "common", "bee"};

// Also the delay before the next scene is built, so the long frame falls when the cover is opaque.
constexpr float kCoverFadeSeconds = 1;
// Lets the long frame in which the next scene was built pass before that scene starts.
constexpr float kSettleSeconds = 0.5f;
constexpr int kCoverZ = 1000;
constexpr int kCoverOverSceneZ = 10000;

// Translates the hub's variants into the state it opens in. An empty result means that the target
// is not a hub, so no hub is built for it.
std::optional<SelectLevelSceneState> hubEntryFor(SORVEK_NEXT_SCENE next) {
  switch (next) {
    case SORVEK_NEXT_SCENE::Launch:
    case SORVEK_NEXT_SCENE::HubReloaded:
    case SORVEK_NEXT_SCENE::Hub:
      return SelectLevelSceneState::StartUp;
    case SORVEK_NEXT_SCENE::HubAfterQuit:
      return SelectLevelSceneState::Quit;
    case SORVEK_NEXT_SCENE::HubAfterLevelEnd:
      return SelectLevelSceneState::LevelEnd;
    case SORVEK_NEXT_SCENE::HubAfterRetry:
      return SelectLevelSceneState::Retry;
    case SORVEK_NEXT_SCENE::HubAfterWin:
      return SelectLevelSceneState::Win;
    default:
      return std::nullopt;
  }
}

Kesto_UILayer* buildHub(SelectLevelSceneState entry) {
  // Level data is cleared before either layer is created, so neither starts with what the last
  // level left behind.
  levelState().SXAWRD_clearLsardndData();
  if (SORVEK_CommonData::m_bIsDebug && SORVEK_CommonData::m_bIsBuildMap) return SORVEK_BuildMap::create();
  return SORVEK_UISelectLevel::create(entry);
}

// Looks for a transition among the current scene's children. Both open methods use it to ignore a
// request made while one is running, which would otherwise replace it halfway. With no scene yet,
// the answer is no.
bool isTransitionUnderWay() {
  const Kesto_UIScene* scene = Kesto_UIManager::getInstance()->SXAWRD_getLsardndNowScene();
  return scene && std::any_of(scene->children().begin(), scene->children().end(),
                              [](Node* child) { return dynamic_cast<SORVEK_UINext*>(child); });
}

bool isSceneSetFolder(const std::string& path) {
  return Kesto_StringTools::SXAWRD_isLsardndContain(path, "scene", true);
}

}  // namespace

SORVEK_UINext* SORVEK_UINext::create(SORVEK_NEXT_SCENE next) { return initialised(new SORVEK_UINext(next)); }

// Takes a board that is already built, so the build step finds its layer in place and leaves it
// alone.
SORVEK_UINext::SORVEK_UINext(SORVEK_GamePlay* board)
    : m_eNextScene(SORVEK_NEXT_SCENE::Board), m_pNextLayer(board) {}

void SORVEK_UINext::open(SORVEK_NEXT_SCENE next) {
  if (!isTransitionUnderWay()) Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(create(next));
}

void SORVEK_UINext::open(SORVEK_GamePlay* board) {
  if (!isTransitionUnderWay())
    Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(initialised(new SORVEK_UINext(board)));
}

// The states are created before the first change to one of them. Launch enters the build state
// without a delay; the other targets wait for the cover to fade in.
bool SORVEK_UINext::init() {
  if (!Kesto_UILayer::init()) return false;

  using Self = SORVEK_UINext;
  m_pStateManager->createState(m_sInitNextScene, this, &Self::SXAWRD_beginLsardndInitNextScene,
                               &Self::SXAWRD_updateLsardndInitNextScene,
                               &Self::SXAWRD_endLsardndInitNextScene);
  m_pStateManager->createState(m_sGoNextScene, this, &Self::SXAWRD_beginLsardndGoNextScene,
                               &Self::SXAWRD_updateLsardndGoNextScene, &Self::SXAWRD_endLsardndGoNextScene);
  Kesto_MusicManager::getInstance()->SXAWRD_stopLsardndMusic();

  if (m_eNextScene == SORVEK_NEXT_SCENE::Launch) {
    SXAWRD_loadLsardndSceneRes();
    m_pStateManager->SXAWRD_changeLsardndState(m_sInitNextScene);
  } else {
    SXAWRD_initLsardndOldScene(true);
    m_pStateManager->SXAWRD_changeLsardndState(m_sInitNextScene, kCoverFadeSeconds);
  }
  // The state machine moves on through update, so without this the delayed changes would not come
  // and the cover would stay.
  scheduleUpdate();
  return true;
}

void SORVEK_UINext::update(float seconds) { m_pStateManager->SXAWRD_upLsardndState(seconds); }

std::string SORVEK_UINext::SXAWRD_getLsardndNowStateName() const {
  return m_pStateManager->SXAWRD_getLsardndNowStateName();
}

Kesto_State* SORVEK_UINext::SXAWRD_getLsardndNowState() const {
  return m_pStateManager->SXAWRD_getLsardndNowState();
}

// Building and switching are separate states, so that the pause between them can pass before the
// new scene runs.
void SORVEK_UINext::SXAWRD_beginLsardndInitNextScene(Kesto_State* /*state*/) {
  SXAWRD_initLsardndNextScene();
  m_pStateManager->SXAWRD_changeLsardndState(m_sGoNextScene, kSettleSeconds);
}

void SORVEK_UINext::SXAWRD_beginLsardndGoNextScene(Kesto_State* /*state*/) { SXAWRD_gotoLsardndNextScene(); }

// The snapshot is a still picture of the scene being left, and is skipped if there is none to
// take. The cover lies above it and starts out transparent.
void SORVEK_UINext::SXAWRD_initLsardndOldScene(bool cover) {
  const Rect visible = stage().visibleRect();
  if (Sprite* snapshot = Kesto_UIManager::getInstance()->SXAWRD_getLsardndNowSceneTextureSprite()) {
    snapshot->setPosition(visible.centre());
    addChild(snapshot);
  }
  if (!cover) return;

  m_pNextBg = screens::makeBackdrop(screens::themePicture("next_bg.jpg"), visible);
  m_pNextBg->setOpacity(0);
  m_pNextBg->run(act::fadeIn(kCoverFadeSeconds));
  addChild(m_pNextBg, kCoverZ);
}

// The order matters. Cached textures and frames go first, so that the same names are read afresh.
// The folders of the earlier scene set then leave the search paths before the selected one is
// added, as otherwise they could still be found first. The sheets are loaded after that, from the
// new paths.
void SORVEK_UINext::SXAWRD_loadLsardndSceneRes() {
  textures().clear();
  spriteFrames().clear();

  std::vector<std::string> paths = files().searchPaths();
  paths.erase(std::remove_if(paths.begin(), paths.end(), isSceneSetFolder), paths.end());
  files().setSearchPaths(std::move(paths));
  files().addSearchPath(screens::selectedSceneSet().m_sRes);

  for (const char* sheet : sResName) SORVEK_UITools::SXAWRD_addLsardndSpriteAndTexture(sheet);
  gameData().SXAWRD_initLsardndTextInfoConfig();
}

void SORVEK_UINext::SXAWRD_initLsardndNextScene() {
  // A changed scene set is loaded here, behind the cover and before the hub is built, so the hub
  // is made with the new pictures.
  if (m_eNextScene == SORVEK_NEXT_SCENE::HubReloaded) SXAWRD_loadLsardndSceneRes();

  if (const auto entry = hubEntryFor(m_eNextScene)) m_pNextLayer = buildHub(*entry);
  // A board comes built with its transition. Asked for one without it, the transition does not leave the
  // player behind the cover: it goes back to the hub and says that something is wrong.
  if (m_eNextScene == SORVEK_NEXT_SCENE::Board && !m_pNextLayer) {
    screens::tellDamagedFiles();
    m_pNextLayer = buildHub(SelectLevelSceneState::Quit);
  }
}

void SORVEK_UINext::SXAWRD_gotoLsardndNextScene() {
  // Neither a hub nor a board could be made, so there is nothing to show and the app gives up.
  if (!m_pNextLayer) {
    return SORVEK_AppShell::giveUp();
  }

  Kesto_UIScene* scene = Kesto_UIScene::create();
  scene->addChild(m_pNextLayer);
  // The cover goes along into the new scene and fades out above its layer, so the change of scenes
  // is not seen. Any action still running on it is stopped first, so that it does not work against
  // the fade. Clearing the member leaves the cover to the new scene, where it removes itself.
  if (m_pNextBg) {
    m_pNextBg->stopAllActions();
    m_pNextBg->run(act::sequence({act::fadeOut(kCoverFadeSeconds), act::removeSelf()}));
    scene->addChild(std::exchange(m_pNextBg, nullptr), kCoverOverSceneZ);
  }
  Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(scene);
  // The layer now belongs to the new scene, so the transition lets go of it.
  m_pNextLayer = nullptr;
}
