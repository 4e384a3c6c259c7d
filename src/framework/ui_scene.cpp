/*
 * Manages a scene's dialogs, their masks and its further pages, and holds the rest of the tree
 * still for dialogs that ask for it. A push lists the dialog, places it and announces it; a pop
 * unlists it at once, while the node may live on until its closing delay is over. Masks and pauses
 * are kept by dialog id, apart from the list, so each can end at its own time.
 */
#include "framework/ui_scene.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/io/log.h"
#include "engine/render/color_layer.h"
#include "framework/events.h"

namespace Vantor {
namespace {

namespace act = engine::act;

// The n-th entry of a stack stands at its base plus n; a mask lies just below its dialog.
constexpr int kLayerBaseZ = 10;
// The first dialog stands at 1001 with its mask at 1000, the second at 1002 with its mask at 1001.
// That mask ties with the first dialog and is added after it.
constexpr int kDialogBaseZ = 1000;
constexpr float kPlayInReturnSeconds = 0.2f;

void announce(const char* event, Kesto_UIDialog* dialog) {
  Kesto_EventManager::getInstance()->SXAWRD_sendLsardndEvent(event, dialog);
}

}  // namespace

bool Kesto_UIScene::init() {
  if (!Scene::init()) return false;
  whenEntered([this] { SXAWRD_onLsardndEnterHandler(); });
  whenExiting([this] { SXAWRD_onLsardndExitHandler(); });
  return true;
}

void Kesto_UIScene::cleanup() {
  Scene::cleanup();
  // The stack holds strong references, which would otherwise keep the pages alive after the
  // cleanup.
  m_stackLayers.clear();
}

void Kesto_UIScene::SXAWRD_pushLsardndDialog(Kesto_UIDialog* dialog, bool mask, bool pauseOthers,
                                             engine::Color maskColor) {
  if (!dialog) return;
  m_cDialogs.push_back(dialog);
  const int z = kDialogBaseZ + SXAWRD_getLsardndDialogSize();
  addChild(dialog, z);
  if (mask) {
    // A mask already stored under this id would be overwritten below and stay in the scene, so it
    // goes first.
    removeMask(*dialog);
    auto* shade = engine::create<engine::ColorLayer>(maskColor);
    addChild(shade, z - 1);
    m_mapMasks[dialog->SXAWRD_getLsardndUIID()] = shade;
  }
  if (pauseOthers) {
    // The id and the mask must be on record before the pause, or the new dialog and its mask would
    // be paused too.
    m_setKeepRunning.insert(dialog->SXAWRD_getLsardndUIID());
    SXAWRD_pauseLsardndSceneChild();
  }
  announce(kDialogOpenEvent, dialog);
}

bool Kesto_UIScene::SXAWRD_popLsardndDialog(Kesto_UIDialog* dialog, float delay) {
  if (!dialog && !m_cDialogs.empty()) dialog = m_cDialogs.back();
  // Also covers a second pop of the same dialog, which is no longer listed, and null with an empty
  // list.
  if (!SXAWRD_getLsardndIsShowDialog(dialog)) return false;
  // The list and the scene both give up the dialog below; this reference keeps it alive until the
  // return.
  const engine::Ref<Kesto_UIDialog> held = dialog;
  m_cDialogs.erase(std::remove(m_cDialogs.begin(), m_cDialogs.end(), dialog), m_cDialogs.end());
  removeMask(*dialog);
  releasePlayInNode(*dialog, kPlayInReturnSeconds, 0);

  if (delay < 0) {
    announce(kDialogCloseEvent, dialog);
    stopPausingFor(*dialog);
    removeChild(dialog);
    return true;
  }
  const auto close = [this, dialog] {
    stopPausingFor(*dialog);
    announce(kDialogCloseEvent, dialog);
  };
  // The dialog's id stays among those that keep running until the wait is over, so a pausing
  // dialog can still play its closing animation while the others stand still.
  dialog->run(act::sequence({act::wait(delay), act::call(close), act::removeSelf()}));
  return true;
}

void Kesto_UIScene::SXAWRD_popLsardndAllDialog() {
  while (!m_cDialogs.empty()) SXAWRD_popLsardndDialog(nullptr, kAtOnce);
}

bool Kesto_UIScene::SXAWRD_getLsardndIsShowDialog(const Kesto_UIDialog* dialog) const {
  return std::find(m_cDialogs.begin(), m_cDialogs.end(), dialog) != m_cDialogs.end();
}

bool Kesto_UIScene::SXAWRD_getLsardndIsShowDialog(const std::string& name) const {
  return std::any_of(m_cDialogs.begin(), m_cDialogs.end(),
                     [&](const Kesto_UIDialog* dialog) { return dialog->SXAWRD_getLsardndName() == name; });
}

void Kesto_UIScene::removeMask(const Kesto_UIDialog& dialog) {
  // Taking the entry out of the map keeps its reference until the mask has left its parent. A
  // dialog without a mask yields an empty handle.
  if (const auto mask = m_mapMasks.extract(dialog.SXAWRD_getLsardndUIID())) mask.mapped()->removeFromParent();
}

bool Kesto_UIScene::SXAWRD_getLsardndIsSceneChildCanRunning(const engine::Node* node) const {
  if (!node) return false;
  const auto* dialog = dynamic_cast<const Kesto_UIDialog*>(node);
  if (dialog && m_setKeepRunning.count(dialog->SXAWRD_getLsardndUIID())) return true;

  const bool isPlayInNode = std::any_of(m_cPlayInRecords.begin(), m_cPlayInRecords.end(),
                                        [node](const auto& record) { return record.node == node; });
  // A mask goes on with its own dialog. A play-in node goes on if any pausing dialog has a mask,
  // whether or not that dialog uses the node; if none has one, the node is paused.
  return std::any_of(m_setKeepRunning.begin(), m_setKeepRunning.end(), [&](ScreenId id) {
    const auto mask = m_mapMasks.find(id);
    return mask != m_mapMasks.end() && (mask->second == node || isPlayInNode);
  });
}

void Kesto_UIScene::SXAWRD_pauseLsardndChild(engine::Node* node) {
  if (!node) return;
  node->pause();
  forEachPausable(*node, &Kesto_UIScene::SXAWRD_pauseLsardndChild);
}

void Kesto_UIScene::SXAWRD_resumeLsardndChild(engine::Node* node) {
  if (!node) return;
  node->resume();
  forEachPausable(*node, &Kesto_UIScene::SXAWRD_resumeLsardndChild);
}

// Starts with the children, so the scene node itself is not paused.
void Kesto_UIScene::SXAWRD_pauseLsardndSceneChild() {
  forEachPausable(*this, &Kesto_UIScene::SXAWRD_pauseLsardndChild);
}

void Kesto_UIScene::SXAWRD_resumeLsardndSceneChild() {
  forEachPausable(*this, &Kesto_UIScene::SXAWRD_resumeLsardndChild);
}

void Kesto_UIScene::forEachPausable(const engine::Node& parent,
                                    void (Kesto_UIScene::*action)(engine::Node*)) {
  // A child that may go on is skipped with its whole subtree. The action must not add or remove
  // children during the loop.
  for (engine::Node* child : parent.children()) {
    if (!SXAWRD_getLsardndIsSceneChildCanRunning(child)) (this->*action)(child);
  }
}

void Kesto_UIScene::stopPausingFor(const Kesto_UIDialog& dialog) {
  // With two pausing dialogs, closing one leaves an id in the set and the scene stays still;
  // closing the other empties it and resumes. A dialog that never paused erases nothing and so
  // resumes nothing. The erase must come first, because resuming skips the nodes that the set
  // still spares.
  if (m_setKeepRunning.erase(dialog.SXAWRD_getLsardndUIID()) && m_setKeepRunning.empty())
    SXAWRD_resumeLsardndSceneChild();
}

void Kesto_UIScene::SXAWRD_pushLsardndLayer(Kesto_UILayer* layer) {
  m_stackLayers.push_back(layer);
  // Counted after the push, so the first page here stands at 11, above a page opened at 0.
  addChild(layer, kLayerBaseZ + static_cast<int>(m_stackLayers.size()));
}

void Kesto_UIScene::SXAWRD_popLsardndLayer() {
  if (m_stackLayers.empty()) return;
  const engine::Ref<Kesto_UILayer> layer = std::move(m_stackLayers.back());
  m_stackLayers.pop_back();
  if (!layer) return engine::logText("pLayer == nullptr or m_stackLayers is empty");
  removeChild(layer);
}

void Kesto_UIScene::SXAWRD_popLsardndAllLayer() {
  while (!m_stackLayers.empty()) SXAWRD_popLsardndLayer();
}

}  // namespace Vantor
