// On the first level, bobbing arrows point at every tile that can be played.

#include "engine/render/sprite.h"
#include "engine/ui/image_view.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/rules.h"
#include "screens/play/spotlight.h"

using namespace play;

namespace {

engine::Node* createArrow(const SORVEK_BoxInfo* node) {
  constexpr float kSideways = -5;
  constexpr float kBob = 20;
  // From the node's place, as the tile itself may still be on its way there.
  const engine::Node* picture = tileOf(node)->SXAWRD_getLsardndRootView();
  const Vec2 top =
      node->SXAWRD_getLsardndBoxPlacePoint() + picture->position() + Vec2{kSideways, picture->height() / 2};
  return screens::makePointingArrow(top, kBob);
}

}  // namespace

void SORVEK_GamePlay::SXAWRD_createLsardndTutorialLayer() {
  if (m_pTutorialLayer) return;
  m_pTutorialLayer = engine::create<engine::Layer>();
  m_pTutorialLayer->setVisible(false);
  addChild(m_pTutorialLayer, m_pCardLayer->z());
}

void SORVEK_GamePlay::SXAWRD_showLsardndTutorial() {
  if (!m_pTutorialLayer) return;
  clearTutorial();
  m_pTutorialLayer->setVisible(true);
  for (const auto& [card, nodes] : playableGroups()) {
    for (const SORVEK_BoxInfo* node : nodes) m_pTutorialLayer->addChild(createArrow(node), 1);
  }
}

void SORVEK_GamePlay::advanceTutorial() {
  if (SXAWRD_getLsardndNowStateName() == m_sGameTutorialing) SXAWRD_showLsardndTutorial();
}

void SORVEK_GamePlay::clearTutorial() {
  if (m_pTutorialLayer) m_pTutorialLayer->removeAllChildren();
}
