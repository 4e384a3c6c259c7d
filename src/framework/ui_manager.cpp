/*
 * Keeps a stack of scenes in step with the stage's own, and passes dialog and shake requests on to
 * the current scene. Opening a scene reduces the stack to that one entry, pausing pushes another
 * on top, and resuming pops back and lifts the pause of the scene below. The manager holds scenes
 * weakly, so its pointers are tested for null before use. Any change to one stack needs its
 * counterpart on the stage.
 */
#include "framework/ui_manager.h"

#include "core/tools.h"
#include "engine/actions/actions.h"
#include "engine/render/color_layer.h"
#include "engine/render/sprite.h"
#include "engine/render/transition.h"
#include "engine/scene/stage.h"
#include "framework/motion_actions.h"
#include "framework/ui_scene.h"

namespace Vantor {
namespace {

using engine::stage;

constexpr int kBehind = -1;
constexpr int kPausingDialogZ = 1000;

// LEFT_OVER and UP_OVER reach the default branch, as would a value outside the enum.
engine::FlipDirection flipOf(Kesto_SceneTransitionInfo::EOrientation orientation) {
  switch (orientation) {
    case Kesto_SceneTransitionInfo::DEFAULT_OVER:
      return engine::FlipDirection::Default;
    case Kesto_SceneTransitionInfo::RIGHT_OVER:
    case Kesto_SceneTransitionInfo::DOWN_OVER:
      return engine::FlipDirection::Second;
    default:
      return engine::FlipDirection::First;
  }
}

// Zero gives null, meaning no effect. Other values are cast by number, so both enums must keep the
// same numbering.
engine::Transition* transitionOf(const Kesto_SceneTransitionInfo& info) {
  if (info.type == TRANSITION_NONE) return nullptr;
  return engine::makeTransition(static_cast<engine::TransitionKind>(info.type), info.duration,
                                {info.backwards, flipOf(info.orientation)});
}

}  // namespace

Kesto_UIManager::Kesto_UIManager() : m_cVisibleRect(stage().visibleRect()) {}

void Kesto_UIManager::SXAWRD_openLsardndScene(Kesto_UIScene* scene,
                                              const Kesto_SceneTransitionInfo& transition) {
  if (!scene) return;
  while (!m_cSceneStack.empty()) popStackedScene();
  // Popping the entries leaves m_pNowScene alone, so the comparison still tells whether a scene
  // was paused underneath. The stage then holds covered scenes, which go before the top one is
  // replaced.
  if (m_pNowScene != m_pRootScene) stage().dropCoveredScenes();
  m_pRootScene = scene;
  m_cSceneStack.push_back(scene);
  makeCurrent(scene);
  stage().replaceScene(scene, transitionOf(transition));
}

void Kesto_UIManager::SXAWRD_openLsardndScene(Kesto_UILayer* layer,
                                              const Kesto_SceneTransitionInfo& transition) {
  if (!layer) return;
  Kesto_UIScene* scene = Kesto_UIScene::create();
  // The page is a plain child at z 0 and not on the scene's layer stack, so popping layers cannot
  // take it away.
  scene->addChild(layer, 0);
  SXAWRD_openLsardndScene(scene, transition);
}

Kesto_UIScene* Kesto_UIManager::SXAWRD_getLsardndNowScene() const { return m_pNowScene; }

engine::Sprite* Kesto_UIManager::SXAWRD_getLsardndNowSceneTextureSprite() {
  if (!m_pNowScene) return nullptr;
  const engine::Size window = stage().designSize();
  // The scene gets the same size whose centre places the snapshot below.
  m_pNowScene->setSize(window);
  engine::Sprite* snapshot = Kesto_Tools::SXAWRD_getLsardndCaptureTextureSprite(m_pNowScene);
  if (snapshot) snapshot->setPosition(window.centre());
  return snapshot;
}

void Kesto_UIManager::SXAWRD_showLsardndDialog(Kesto_UIDialog* dialog, bool mask, bool pauseOthers,
                                               engine::Color maskColor) {
  if (!m_pNowScene || !dialog) return;
  // Nothing has to play first, so the dialog may take input at once.
  dialog->SXAWRD_setLsardndIsInitComplete(true);
  m_pNowScene->SXAWRD_pushLsardndDialog(dialog, mask, pauseOthers, maskColor);
}

void Kesto_UIManager::SXAWRD_showLsardndDialogWithAnimate(Kesto_UIDialog* dialog, engine::Node* playInNode,
                                                          bool mask, float duration, float delay,
                                                          bool pauseOthers, engine::Color maskColor) {
  if (!m_pNowScene || !dialog) return;
  // The push can pause the scene's children before it returns, and of the play-in nodes it spares
  // only those already on record, so the animation is set up first.
  m_pNowScene->SXAWRD_playLsardndShowDialogAnimation(dialog, playInNode, duration, delay);
  m_pNowScene->SXAWRD_pushLsardndDialog(dialog, mask, pauseOthers, maskColor);
}

void Kesto_UIManager::SXAWRD_replaceLsardndDialog(Kesto_UIDialog* oldDialog, Kesto_UIDialog* newDialog,
                                                  bool animate, engine::Node* playInNode, bool mask,
                                                  float duration, float delay, bool pauseOthers,
                                                  engine::Color maskColor) {
  if (!oldDialog || !newDialog) return;
  if (animate) {
    // Without a node of its own, the new dialog takes over the one that the old dialog enlarged.
    if (!playInNode) playInNode = oldDialog->SXAWRD_getLsardndDialogPlayInAnimatinoLayers();
    SXAWRD_showLsardndDialogWithAnimate(newDialog, playInNode, mask, duration, delay, pauseOthers, maskColor);
  } else {
    SXAWRD_showLsardndDialog(newDialog, mask, pauseOthers, maskColor);
  }
  // The new dialog is already on top here, so the old one has to be named; null would close the
  // wrong one. It starts to leave at once, whatever `delay` is, and takes `duration`, which is 0.5
  // seconds by default instead of the usual 0.2.
  SXAWRD_closeLsardndDialog(oldDialog, animate, duration);
}

void Kesto_UIManager::SXAWRD_closeLsardndDialog(Kesto_UIDialog* dialog, bool animate, float duration,
                                                float delay) {
  if (!m_pNowScene) return;
  // Ends input now, although the dialog may stay visible until its animation is over.
  if (dialog) dialog->SXAWRD_setLsardndIsInitComplete(false);
  if (animate) m_pNowScene->SXAWRD_playLsardndCloseDialogAnimation(dialog, duration, delay);
  // By default the pop waits 0.2 + 0 = 0.2 seconds, as long as the animation. Without animation
  // the delay is -1, which removes the dialog before the call returns.
  m_pNowScene->SXAWRD_popLsardndDialog(dialog, animate ? duration + delay : Kesto_UIScene::kAtOnce);
}

void Kesto_UIManager::SXAWRD_closeLsardndAllDialog() {
  if (m_pNowScene) m_pNowScene->SXAWRD_popLsardndAllDialog();
}

bool Kesto_UIManager::SXAWRD_getLsardndIsShowDialog() const {
  return m_pNowScene && m_pNowScene->SXAWRD_getLsardndIsShowDialog();
}

bool Kesto_UIManager::SXAWRD_getLsardndIsShowDialog(const Kesto_UIDialog* dialog) const {
  return m_pNowScene && m_pNowScene->SXAWRD_getLsardndIsShowDialog(dialog);
}

bool Kesto_UIManager::SXAWRD_getLsardndIsShowDialog(const std::string& name) const {
  return m_pNowScene && m_pNowScene->SXAWRD_getLsardndIsShowDialog(name);
}

void Kesto_UIManager::SXAWRD_pauseLsardndScene(Kesto_UIScene* scene, bool mask, engine::Color maskColor) {
  if (!m_pNowScene || !scene) return;
  auto* backdrop = engine::create<engine::Layer>();
  backdrop->setAnchor({0, 0});
  // The snapshot is taken from m_pNowScene, so this has to happen before that pointer moves to the
  // new scene. Within the backdrop the picture lies at -1, below the mask; the backdrop as a whole
  // lies at -1 below the new scene's content.
  backdrop->addChild(SXAWRD_getLsardndNowSceneTextureSprite(), kBehind);
  if (mask) backdrop->addChild(engine::create<engine::ColorLayer>(maskColor));
  scene->addChild(backdrop, kBehind);

  m_pNowScene->setGamePaused(true);
  m_cSceneStack.push_back(scene);
  m_pNowScene = scene;
  stage().pushScene(scene);
}

void Kesto_UIManager::SXAWRD_pauseLsardndScene(Kesto_UIDialog* dialog, bool mask, engine::Color maskColor) {
  if (!dialog) return;
  dialog->SXAWRD_setLsardndIsInitComplete(true);
  Kesto_UIScene* scene = Kesto_UIScene::create();
  // The dialog is a plain child here and does not enter the scene's dialog list, so
  // SXAWRD_getLsardndIsShowDialog does not count it. It leaves together with its scene on resume.
  scene->addChild(dialog, kPausingDialogZ);
  SXAWRD_pauseLsardndScene(scene, mask, maskColor);
}

void Kesto_UIManager::SXAWRD_pauseLsardndScene(Kesto_UILayer* layer, bool mask, engine::Color maskColor) {
  if (!layer) return;
  Kesto_UIScene* scene = Kesto_UIScene::create();
  scene->SXAWRD_pushLsardndLayer(layer);
  SXAWRD_pauseLsardndScene(scene, mask, maskColor);
}

void Kesto_UIManager::SXAWRD_resumeLsardndScene() {
  // The bottom entry is never popped here. With two entries one remains, so back() below is valid;
  // with one or none the call goes to the root scene instead.
  if (m_cSceneStack.size() <= 1) return SXAWRD_resumeLsardndToRootScene();
  popStackedScene();
  stage().popScene();
  makeCurrent(m_cSceneStack.back());
}

void Kesto_UIManager::SXAWRD_resumeLsardndToRootScene() {
  while (m_cSceneStack.size() > 1) popStackedScene();
  stage().popToRootScene();
  // Lifts the pause that was set when another scene covered the root. The root is null if no scene
  // was ever opened, which makeCurrent accepts.
  makeCurrent(m_pRootScene);
}

void Kesto_UIManager::SXAWRD_shakeLsardndScene(float duration, float strength, float frequency) {
  SXAWRD_shakeLsardndScene(duration, {strength, strength}, frequency);
}

void Kesto_UIManager::SXAWRD_shakeLsardndScene(float duration, engine::Size strength, float frequency) {
  // The shake itself is finite; repeating it forever is the only difference from the variants that
  // shake once.
  replaceShake(engine::act::forever(Kesto_Shake::create(duration, strength, frequency)));
}

void Kesto_UIManager::SXAWRD_shakeLsardndSceneOnly(float duration, float strength, float frequency) {
  replaceShake(Kesto_Shake::create(duration, strength, frequency));
}

void Kesto_UIManager::SXAWRD_shakeLsardndSceneOnly(float duration, engine::Size strength, float frequency) {
  replaceShake(Kesto_Shake::create(duration, strength, frequency));
}

void Kesto_UIManager::SXAWRD_unshakeLsardndScene() {
  replaceShake(nullptr);
  // A shake stopped halfway can leave the scene displaced, so it is put back at the origin.
  if (m_pNowScene) m_pNowScene->setPosition(0, 0);
}

void Kesto_UIManager::makeCurrent(Kesto_UIScene* scene) {
  m_pNowScene = scene;
  if (scene) scene->setGamePaused(false);
}

void Kesto_UIManager::popStackedScene() {
  // The entry may be null if its scene has been destroyed. A living one is released from its
  // pause, so it does not leave the stack still paused.
  if (Kesto_UIScene* scene = m_cSceneStack.back()) scene->setGamePaused(false);
  m_cSceneStack.pop_back();
}

void Kesto_UIManager::replaceShake(engine::Action* shake) {
  if (!m_pNowScene) return;
  // All shakes share one tag, so a new one replaces the one that is running instead of adding to
  // it.
  m_pNowScene->stopActionsTagged(g_nSceneShackActionTag);
  m_pNowScene->run(shake, g_nSceneShackActionTag);
}

}  // namespace Vantor
