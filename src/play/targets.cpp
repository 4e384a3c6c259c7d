// The level's targets, their counters on the display, and the judgement of win and loss.

#include <algorithm>

#include "core/truncate.h"
#include "data/constants.h"
#include "data/counting.h"
#include "data/game_data.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "framework/state_manager.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "screens/play/dressing.h"
#include "screens/play/hud.h"
#include "screens/play/ui_tools.h"

using namespace play;

namespace {

constexpr float kPanelMargin = 40;
constexpr float kPanelTopInset = 25;
constexpr float kIconHeight = 144;
constexpr float kCounterFontSize = 48;
constexpr int kWidgetZ = 5;
constexpr int kPulseTag = 12365;

// A target kind needs a row here before a level can use it: the lookup is by at(), which throws
// for a missing key.
const std::map<SORVEK_LEVEL_DEST_TYPE, const char*> kIcons = {
    {LEVEL_DEST_GENERAL, "target01.png"},     {LEVEL_DEST_GOLD_MEDAL, "target04.png"},
    {LEVEL_DEST_YELLOW_CARD, "target04.png"}, {LEVEL_DEST_BEAR, "target05.png"},
    {LEVEL_DEST_CLOTHES, "target03.png"},     {LEVEL_DEST_BOWLING, "atarget02.png"},
};

engine::Text* createCounter() {
  auto* text = engine::make<engine::Text>("x0", gameData().SXAWRD_getLsardndNumFontName(), kCounterFontSize);
  const auto& style = gameData().SXAWRD_getLsardndTextInfo(SORVEK_CommonData::m_sTextInfoIDTargetInGamePlay);
  SORVEK_UITools::SXAWRD_setLsardndTextInfo(text, style, -1, 1);
  return text;
}

void showCount(const SORVEK_UIDestLevel& target, int count) {
  if (target.text) target.text->setText("x" + std::to_string(count));
}

// Moves shownCount down toward count, by at least one per call and never past it. With shownCount
// 10, count 7 and step -3, a frame of 1/60 s gives -0.05, which the min turns into -1, so
// shownCount becomes 9. The caller makes sure that the text exists and that shownCount is above
// count.
void catchUp(SORVEK_UIDestLevel& target, float seconds) {
  screens::keepPulsing(*target.text, kPulseTag);
  const int stride = std::min(Vantor::truncateToInt(target.step * seconds), -1);
  target.shownCount = std::max(target.shownCount + stride, target.count);
  if (target.shownCount == target.count) target.step = 0;
}

}  // namespace

// Can run more than once: it creates only the widgets that are missing and places all of them
// anew. The check for an empty map also keeps the slot width from a division by zero.
void SORVEK_GamePlay::SXAWRD_initLsardndDestUIInfo() {
  if (!m_pUIGamePlay || m_mapDestUIInfo.empty()) return;
  engine::Node* panel = m_pUIGamePlay->m_pImageTarget;
  const float slotWidth = (panel->width() - 2 * kPanelMargin) / m_mapDestUIInfo.size();
  const float top = panel->height() - kPanelTopInset;
  // The centre of the first slot. A panel 680 wide with two targets has slots of 300, so x is 190
  // and then 490.
  float x = kPanelMargin + slotWidth / 2;
  for (auto& [kind, target] : m_mapDestUIInfo) {
    if (!target.icon)
      panel->addChild(target.icon = screens::makePictureOfHeight(kIcons.at(kind), kIconHeight), kWidgetZ);
    if (!target.text) panel->addChild(target.text = createCounter(), kWidgetZ);
    showCount(target, target.shownCount);
    target.icon->setPosition(x, top - kIconHeight / 2);
    target.text->setPosition(x, top - kIconHeight - target.text->height() / 2);
    x += slotWidth;
  }
}

// Answers false, with nothing recorded or changed, when the level has no such target, so callers
// need not ask first.
bool SORVEK_GamePlay::SXAWRD_addLsardndNowLevelDestCountAndRecord(SORVEK_LEVEL_DEST_TYPE kind, int delta,
                                                                  bool record) {
  const auto found = m_mapDestUIInfo.find(kind);
  if (found == m_mapDestUIInfo.end()) return false;
  if (record) m_pGameRecord->SXAWRD_recordLsardnd(RecordKind::TargetChanged, nullptr, kind);
  SORVEK_UIDestLevel& target = found->second;
  counting::add(target.count, delta);
  // The whole gap is added at each change, so changes in quick succession speed up the count. From
  // 10, two changes of -1 before any update add -1 and then -2, which makes a step of -3.
  target.step += target.count - target.shownCount;
  return true;
}

// Skips the gradual count: shownCount equals count and no step is left, so the update passes this
// target over.
void SORVEK_GamePlay::SXAWRD_setLsardndDestUI(SORVEK_LEVEL_DEST_TYPE kind, int count) {
  const auto found = m_mapDestUIInfo.find(kind);
  if (found == m_mapDestUIInfo.end()) return;
  SORVEK_UIDestLevel& target = found->second;
  target.shownCount = target.count = count;
  target.step = 0;
  showCount(target, count);
}

void SORVEK_GamePlay::SXAWRD_upLsardndDestUI(float seconds) {
  for (auto& [kind, target] : m_mapDestUIInfo) {
    // A target whose widgets are not made yet keeps its gap until they are.
    if (target.shownCount == target.count || !target.text || !target.icon) continue;
    if (target.shownCount > target.count) catchUp(target, seconds);
    showCount(target, target.count);
  }
}

// True for an empty map, which is why resumePlay checks that there are targets before it asks for
// a judgement.
bool SORVEK_GamePlay::areTargetsMet() const {
  return std::all_of(m_mapDestUIInfo.begin(), m_mapDestUIInfo.end(),
                     [](const auto& entry) { return entry.second.count == 0; });
}

// Answers true while play can go on. Otherwise it asks for m_sGameOver itself, for met targets as
// well as for a board without a move, so a caller should ask for play only after true.
bool SORVEK_GamePlay::SXAWRD_judgeLsardndGameOver() {
  // In debug mode with m_bIsAllWild on, a board without a playable group does not end the level.
  const bool isWild = SORVEK_CommonData::m_bIsDebug && m_bIsAllWild;
  if (!areTargetsMet() && (isWild || !playableGroups().empty())) return true;
  m_pStateManager->SXAWRD_changeLsardndState(m_sGameOver);
  return false;
}
