/*
 * Builds a reward card in two stages and lights it up later. The rays are made first, hidden and
 * at zero scale behind the card; the reward then adds its picture and amount, and a delayed action
 * finally makes the rays grow.
 */
#include "screens/hub/gift_card.h"

#include "core/string_tools.h"
#include "engine/actions/actions.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "screens/hub/ornaments.h"
#include "screens/play/dressing.h"

using namespace engine;
using namespace screens;

bool SORVEK_GiftSprite::init() {
  setSize(g_cCardSize);
  setCascadeOpacity(true);
  m_pImageLight = makeRays();
  m_pImageLight->setPosition(g_cCardSize.centre());
  m_pImageLight->setScale(0);
  m_pImageLight->setVisible(false);
  addChild(m_pImageLight, -1);
  return true;
}

// Meant to run once per card: each call adds another picture and label on top of those already
// there.
void SORVEK_GiftSprite::SXAWRD_initLsardndLotterySprite(const SORVEK_LotteryReward& reward) {
  m_cLotteryReward = reward;
  m_pImageReward = makePictureOfWidth(cardPictureOf(reward.type), 150);
  m_pImageReward->setPosition(g_cCardSize.centre());
  addChild(m_pImageReward);
  // A single item shows its picture alone, with no "x1" beneath it.
  if (reward.value <= 1) return;

  const std::string amount = Vantor::Kesto_StringTools::SXAWRD_toLsardndScienceString(reward.value, 1);
  Text* label = makeText("x" + amount, {Font::Numbers, nullptr, 68});
  label->setPosition(g_cCardSize.width / 2, 20);
  addChild(label);
}

void SORVEK_GiftSprite::SXAWRD_showLsardndLightSprite(float delay) {
  m_pImageLight->run(act::after(delay, act::together({act::show(), act::scaleTo(0.2f, 1)})));
}
