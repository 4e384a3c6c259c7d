// The board's keys, clicks and panels for developers. They act only with the debug switch on.

#include "core/string_tools.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/sounds.h"
#include "engine/render/color_layer.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "framework/state_manager.h"
#include "framework/ui_manager.h"
#include "play/effects.h"
#include "play/game_play.h"
#include "play/rules.h"
#include "screens/play/navigation.h"
#include "screens/play/win_dialog.h"

using namespace play;
using Strings = Vantor::Kesto_StringTools;

namespace {

constexpr const char* kLineName = "Show_Debug";
constexpr const char* kPanelName = "DebugShowCanNotClick";
constexpr float kPanelHeight = 400;
constexpr int kClicksToEndLevel = 5;
constexpr int kClicksToSwitchPanel = 3;

engine::Label* createLabel(const std::string& text, float size, Vec2 topLeft) {
  auto* label = engine::create<engine::Label>(text, gameData().SXAWRD_getLsardndNumFontName(), size);
  // Anchored at its upper left corner, so the position is where the text begins and longer text
  // grows to the right.
  label->setAnchor({0, 1});
  label->setPosition(topLeft);
  return label;
}

// A half-transparent strip across the full width, hanging from the upper edge of the visible area.
engine::Node* createPanel() {
  const engine::Rect visible = engine::stage().visibleRect();
  auto* panel = engine::create<engine::ColorLayer>(engine::Color{0, 0, 0, 128},
                                                   engine::Size{visible.size.width, kPanelHeight});
  panel->setPosition(visible.left(), visible.top() - kPanelHeight);
  return panel;
}

// Writes one line per tile under a heading for each set. The panel must come in empty, because the
// number of its children decides where the next line goes.
void listNeighbours(engine::Node& panel, const SORVEK_BoxInfo& node) {
  constexpr float kLineHeight = 40;
  const auto addLine = [&](const std::string& text, float indent, engine::Color color) {
    auto* label =
        createLabel(text, kLineHeight, {indent, kPanelHeight - kLineHeight * panel.children().size()});
    label->setTextColor(color);
    panel.addChild(label);
  };
  const auto addNode = [&](const SORVEK_BoxInfo& member) {
    addLine(member.SXAWRD_getLsardndBoxDebugInfo(), 50, {255, 255, 0});
  };
  // The title needs exactly one %d, for the size of the set.
  const auto addSet = [&](const char* title, const BoxInfoSet& members) {
    addLine(Strings::SXAWRD_formatLsardnd(title, static_cast<int>(members.size())), 0, engine::kWhite);
    for (const SORVEK_BoxInfo* member : members) addNode(*member);
  };
  addLine("Self Info", 0, engine::kWhite);
  addNode(node);
  addSet("Before Info: %d", node.SXAWRD_getLsardndBeforeBoxInfos());
  addSet("After Info: %d", node.SXAWRD_getLsardndAfterBoxInfos());
  addSet("Left Info: %d", node.SXAWRD_getLsardndLeftBoxInfos());
  addSet("Right Info: %d", node.SXAWRD_getLsardndRightBoxInfos());
}

}  // namespace

void SORVEK_GamePlay::handleDebugKey(Vantor::KEY_CODE key) {
  switch (key) {
    case Vantor::KEY_CODE_F3:
      SXAWRD_lightLsardndUp(false);
      return SXAWRD_upLsardndLightUpAnimation(0);
    case Vantor::KEY_CODE_F5:
      m_bIsAllWild = !m_bIsAllWild;
      return SXAWRD_showLsardndDebugInfo("AllWild", m_bIsAllWild);
    case Vantor::KEY_CODE_F6:
      return SXAWRD_promptLsardnd(true);
    case Vantor::KEY_CODE_F7:
      return m_pStateManager->SXAWRD_changeLsardndState(m_sGameOver);
    case Vantor::KEY_CODE_F8:
      // Only acts while a matched tile is set; the tile's own card is put on it again, without a
      // sound.
      if (m_pMatchBoxInfo)
        tileOf(m_pMatchBoxInfo)
            ->SXAWRD_changleLsardndBoxSpriteAnimate(cardOf(m_pMatchBoxInfo), 0, Sound::None);
      return;
    case Vantor::KEY_CODE_F9:
      return Vantor::Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(create());
    case Vantor::KEY_CODE_F10:
      screens::openDialogAtOnce(SORVEK_UIGameWin::create());
      return;
    default:
      return;
  }
}

// The line is created at the first call and found by its name afterwards, so a new message
// replaces the one before.
void SORVEK_GamePlay::SXAWRD_showLsardndDebugInfo(const std::string& text, bool value) {
  auto* line = static_cast<engine::Label*>(childNamed(kLineName));
  if (!line) {
    const engine::Rect visible = engine::stage().visibleRect();
    line = createLabel("", 80, {visible.left() + 50, visible.top() - 50});
    addChild(line, 5000, kLineName);
  }
  line->setText(Strings::SXAWRD_formatLsardnd("%s: %s", text.c_str(), value ? "true" : "false"));
  // Ends the fade of the message before, which would otherwise hide the new text. It also cancels
  // that message's reset of the counters, so a series of clicks goes on.
  line->stopAllActions();
  // A series of clicks lapses when no new message comes for 0.2 + 2 + 0.2 = 2.4 s, as all three
  // counters then return to 0.
  line->run(act::sequence({act::fadeIn(0.2f), act::wait(2), act::fadeOut(0.2f), act::call([this] {
                             m_nDebugWinClickCount = m_nDebugFalseClickCount = m_nDebugNoClickInfoClickCount =
                                 0;
                           })}));
}

// True at the last of the clicks that are needed; the ones before show how many are left.
bool SORVEK_GamePlay::countDebugClick(int& counter, int needed, const char* label) {
  // With 5 needed the counter runs 1, 2, 3, 4, 0. The messages say 4, 3, 2 and 1 left, and the
  // fifth click answers true with the counter ready for a new series.
  counter = (counter + 1) % needed;
  if (counter > 0) SXAWRD_showLsardndDebugInfo(Strings::SXAWRD_formatLsardnd(label, needed - counter), true);
  return counter == 0;
}

void SORVEK_GamePlay::SXAWRD_debugLsardndShowWin(engine::Object*) {
  // A click here breaks off the other two series.
  m_nDebugFalseClickCount = m_nDebugNoClickInfoClickCount = 0;
  if (!countDebugClick(m_nDebugWinClickCount, kClicksToEndLevel, "Win Click %d")) return;
  // Brings all targets to 0 before the state changes. SXAWRD_debugLsardndShowFalse goes to the
  // same state but leaves the targets as they are.
  for (const auto& [kind, target] : m_mapDestUIInfo) SXAWRD_setLsardndDestUI(kind, 0);
  m_pStateManager->SXAWRD_changeLsardndState(m_sGameOver);
}

void SORVEK_GamePlay::SXAWRD_debugLsardndShowFalse(engine::Object*) {
  m_nDebugWinClickCount = m_nDebugNoClickInfoClickCount = 0;
  if (countDebugClick(m_nDebugFalseClickCount, kClicksToEndLevel, "False Click %d")) {
    m_pStateManager->SXAWRD_changeLsardndState(m_sGameOver);
  }
}

void SORVEK_GamePlay::SXAWRD_debugLsardndIsShowNoClickInfo(engine::Object*) {
  m_nDebugWinClickCount = 0;
  // Names what the clicks will bring about, which is the opposite of the present setting.
  const char* label =
      m_bIsShowNoClickInfo ? "Close Show No Click Info Click %d" : "Open Show No Click Info Click %d";
  if (!countDebugClick(m_nDebugNoClickInfoClickCount, kClicksToSwitchPanel, label)) return;
  m_bIsShowNoClickInfo = !m_bIsShowNoClickInfo;
  // Must follow the flip of the switch: with the switch off, the call empties the panel and hides
  // it.
  if (!m_bIsShowNoClickInfo) SXAWRD_debugLsardndShowNoClickInfo(nullptr);
  SXAWRD_showLsardndDebugInfo(m_bIsShowNoClickInfo ? "Show No Click Info" : "Close No Click Info",
                              m_bIsShowNoClickInfo);
}

// Shows the given tile while the switch is on. A null tile empties the panel but leaves it
// visible, and with the switch off any call hides it.
void SORVEK_GamePlay::SXAWRD_debugLsardndShowNoClickInfo(const SORVEK_BoxInfo* node) {
  if (!SORVEK_CommonData::m_bIsDebug) return;
  const bool hasContent = m_bIsShowNoClickInfo && node;
  // The panel is created only when there is a first tile to show; until then the calls that clear
  // it find nothing and return.
  if (hasContent && !childNamed(kPanelName)) addChild(createPanel(), 50000, kPanelName);
  engine::Node* panel = childNamed(kPanelName);
  if (!panel) return;
  // Clears the lines of the tile before, which also lets listNeighbours start again at the top.
  panel->removeAllChildren();
  panel->setVisible(m_bIsShowNoClickInfo);
  if (hasContent) listNeighbours(*panel, *node);
}
