// Kesto_UIScene: how dialogs and their play-in nodes come and go.

#include <algorithm>

#include "core/tools.h"
#include "engine/actions/actions.h"
#include "framework/ui_scene.h"

namespace Vantor {
namespace {

namespace act = engine::act;

constexpr int kAnimationTag = 1000;
constexpr float kShrunkScale = 0.1f;
constexpr float kSpringPeriod = 0.8f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kPlayInGrowth = 2;

void replaceAnimation(engine::Node& node, float delay, engine::Action* animation) {
  node.stopActionsTagged(kAnimationTag);
  node.run(act::after(delay, animation), kAnimationTag);
}

engine::Vec2 positionScaledAboutCentre(const engine::Node& node, engine::Vec2 scale) {
  return Kesto_Tools::SXAWRD_getLsardndScaleNodePoint(&node, scale.x, scale.y, engine::kCentre);
}

engine::Action* moveAndScale(float seconds, engine::Vec2 position, engine::Vec2 scale) {
  return act::together({act::moveTo(seconds, position), act::scaleTo(seconds, scale.x, scale.y)});
}

}  // namespace

void Kesto_UIScene::SXAWRD_playLsardndShowDialogAnimation(Kesto_UIDialog* dialog, engine::Node* playInNode,
                                                          float duration, float delay) {
  if (!dialog) return;
  dialog->setPosition(positionScaledAboutCentre(*dialog, engine::Vec2(kShrunkScale)));
  dialog->setVisible(false);
  dialog->setScale(0);
  dialog->setOpacity(0);

  auto* spring = act::eased(moveAndScale(duration, {0, 0}, {1, 1}), engine::ease::elasticOut(kSpringPeriod));
  auto* complete = act::call([dialog] { dialog->SXAWRD_setLsardndIsInitComplete(true); });
  replaceAnimation(*dialog, delay,
                   act::sequence({act::show(), act::together({spring, act::fadeIn(duration)}),
                                  act::wait(kSettleSeconds), complete}));

  if (!playInNode) return;
  dialog->SXAWRD_setLsardndDialogPlayInAnimatinoLayers(playInNode);
  enlargePlayInNode(*playInNode, duration, delay);
}

void Kesto_UIScene::SXAWRD_playLsardndCloseDialogAnimation(Kesto_UIDialog* dialog, float duration,
                                                           float delay) {
  if (!dialog) return;
  releasePlayInNode(*dialog, duration / 2, duration / 2 + delay);

  const engine::Vec2 shrunk(kShrunkScale);
  auto* shrink = moveAndScale(duration, positionScaledAboutCentre(*dialog, shrunk), shrunk);
  replaceAnimation(*dialog, delay,
                   act::sequence({act::together({shrink, act::fadeOut(duration)}), act::hide()}));
}

Kesto_DialogMainInfo* Kesto_UIScene::playInRecordOf(const engine::Node* node) {
  const auto found = std::find_if(m_cPlayInRecords.begin(), m_cPlayInRecords.end(),
                                  [node](const auto& record) { return record.node == node; });
  return node && found != m_cPlayInRecords.end() ? &*found : nullptr;
}

void Kesto_UIScene::enlargePlayInNode(engine::Node& node, float duration, float delay) {
  if (!playInRecordOf(&node))
    m_cPlayInRecords.push_back({&node, {node.scaleX(), node.scaleY()}, node.position()});
  Kesto_DialogMainInfo& record = *playInRecordOf(&node);
  if (++record.users > 1) return;
  const engine::Vec2 scale = record.scale * kPlayInGrowth;
  replaceAnimation(node, delay, moveAndScale(duration, positionScaledAboutCentre(node, scale), scale));
}

void Kesto_UIScene::releasePlayInNode(Kesto_UIDialog& dialog, float duration, float delay) {
  Kesto_DialogMainInfo* record = playInRecordOf(dialog.SXAWRD_getLsardndDialogPlayInAnimatinoLayers());
  dialog.SXAWRD_setLsardndDialogPlayInAnimatinoLayers(nullptr);
  if (!record || record->users == 0 || --record->users > 0) return;
  replaceAnimation(*record->node, delay, moveAndScale(duration, record->position, record->scale));
}

}  // namespace Vantor
