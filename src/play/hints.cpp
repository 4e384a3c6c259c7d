// What helps the player to see a move: the hint, the light-up, and the dimming of tiles that are not free.

#include "data/constants.h"
#include "data/sounds.h"
#include "engine/render/color_layer.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"
#include "play/chance.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"

using namespace play;

namespace {

constexpr float kGlowDelay = 0.6f;
constexpr float kFlashDelay = 0.8f;
constexpr float kFlashSeconds = 0.3f;
constexpr int kSunZ = 100;
constexpr int kFlashZ = 5000;

// Every free tile of one face; or, when there is no pair, one tile that acts alone.
BoxInfoSet drawHint(const SORVEK_GamePlay::NodesByCard& groups) {
  // Needs at least one group, and no group may be empty: front() and the dereferenced draws have
  // nothing to fall back on.
  std::vector<const SORVEK_GamePlay::NodeList*> pairs;
  std::vector<const SORVEK_GamePlay::NodeList*> singles;
  for (const auto& [card, nodes] : groups) (isSingleUse(nodes.front()) ? singles : pairs).push_back(&nodes);
  if (pairs.empty()) return {*drawFrom(**drawFrom(singles))};
  // The whole drawn group is hinted, so four free tiles of one face give a hint of four.
  const SORVEK_GamePlay::NodeList& nodes = **drawFrom(pairs);
  return {nodes.begin(), nodes.end()};
}

// Gone after 0.7 seconds (0.3 + 0.2 + 0.2), just before the flash at 0.8. It has to remove itself,
// because the "GameBegin" state waits until the animation layer is empty.
engine::Node* createSun(const engine::Rect& view) {
  auto* sun = engine::Sprite::fromSheet("sun.png");
  sun->setScale(5);
  sun->setPosition(view.centre().x, aboveScreen(0).y);
  sun->run(act::sequence({act::moveTo(0.3f, focusOf(view)), act::wait(0.2f),
                          act::together({act::scaleTo(0.2f, 10), act::fadeOut(0.2f)}), act::removeSelf()}));
  return sun;
}

engine::Node* createFlash() {
  const engine::Rect visible = engine::stage().visibleRect();
  auto* flash = engine::create<engine::ColorLayer>(engine::Color{255, 255, 255, 0}, visible.size);
  flash->setPosition(visible.origin);
  // Transparent until the delay is over; fadeIn(0) then turns it fully white at once, together
  // with the sound.
  flash->run(act::sequence({act::wait(kFlashDelay), soundAction(Sound::LightUp), act::fadeIn(0),
                            act::fadeOut(kFlashSeconds), act::removeSelf()}));
  return flash;
}

}  // namespace

// Ends the hint on show first, whatever `show` is, so that asking again replaces the old tiles
// instead of adding to them.
void SORVEK_GamePlay::SXAWRD_promptLsardnd(bool show) {
  if (!m_setPromptBoxInfos.empty()) {
    // The flag is the state before the change: true as a hint ends, false below as one starts.
    m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::Hint, nullptr, true);
    for (const SORVEK_BoxInfo* node : m_setPromptBoxInfos)
      tileOf(node)->SXAWRD_playLsardndPromptEffect(false);
    m_setPromptBoxInfos.clear();
  }
  if (!show) return;
  const NodesByCard groups = playableGroups();
  if (groups.empty()) return;
  m_setPromptBoxInfos = drawHint(groups);
  for (const SORVEK_BoxInfo* node : m_setPromptBoxInfos) tileOf(node)->SXAWRD_playLsardndPromptEffect(true);
  m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::Hint, nullptr, false);
}

void SORVEK_GamePlay::setHintCounter(int count) {
  // Recorded before the assignment, because the record takes the old count.
  m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::HintCounter, nullptr, m_nPromptCount);
  m_nPromptCount = count;
}

// From a count of 2, two calls each draw a new hint, leaving 1 and then 0; the third finds 0 and
// just ends the hint.
void SORVEK_GamePlay::stepHintCounter() {
  const bool hasHintLeft = m_nPromptCount > 0;
  if (hasHintLeft) setHintCounter(m_nPromptCount - 1);
  SXAWRD_promptLsardnd(hasHintLeft);
}

// Brings the wobble in line with the hinted set: plays it on tiles in the set, stops it on tiles
// outside that still wobble, and leaves the rest alone.
void SORVEK_GamePlay::refreshHintWobble() {
  for (SORVEK_BoxInfo* node : nodesBottomUp()) {
    const bool isHinted = m_setPromptBoxInfos.count(node) > 0;
    if (isHinted || tileOf(node)->SXAWRD_getLsardndIsPlayPrompt())
      tileOf(node)->SXAWRD_playLsardndPromptEffect(isHinted);
  }
}

// `record` is for the light-up tile; the booster is no move.
float SORVEK_GamePlay::SXAWRD_lightLsardndUp(bool record) {
  playSound(record ? Sound::LightUp : Sound::LightUpBooster);
  for (SORVEK_BoxInfo* node : nodesBottomUp()) {
    if (isCovered(node) || !isTouchable(node) || hasRulingOverlay(node)) continue;
    SORVEK_BaseBox* tile = tileOf(node);
    // Read before the flag is set below, so that the record keeps its earlier value.
    if (record)
      m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::LitUp, node, tile->SXAWRD_getLsardndIsLightUp());
    tile->SXAWRD_setLsardndIsLightUp(true);
    tile->SXAWRD_playLsardndLightupAnimate(kGlowDelay);
  }
  m_pAnimateLayer->addChild(createSun(m_cViewRect), kSunZ);
  addChild(createFlash(), kFlashZ);
  // 0.8 + 0.3 = 1.1 seconds, the moment the flash has faded out.
  return kFlashDelay + kFlashSeconds;
}

void SORVEK_GamePlay::SXAWRD_upLsardndLightUpAnimation(float delay) {
  if (!SORVEK_CommonData::m_bIsShowCanClick) return;
  for (const SORVEK_BoxInfo* node : nodesBottomUp()) {
    if (isTouchable(node)) tileOf(node)->SXAWRD_setLsardndPlaceInfoPrompt(delay, !looksFree(node), true);
  }
}
