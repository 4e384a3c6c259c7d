/*
 * Fills a list with the file names from the sound table and plays the chosen one. A tap stores the
 * row's text as the selection; the play buttons pass it to the music manager and do nothing while
 * it is empty. The header and the list must exist before the first refresh, so init refreshes
 * last.
 */
#include "devtools/sound_tester.h"

#include "data/level_state.h"
#include "devtools/level_browser.h"
#include "framework/music_manager.h"
#include "framework/ui_manager.h"

using namespace devtools;
using engine::Widget;

namespace {

Vantor::Kesto_MusicManager& music() { return *Vantor::Kesto_MusicManager::getInstance(); }

}  // namespace

bool SORVEK_BuildPlayMusic::init() {
  if (!Kesto_UILayer::init()) return false;
  levelState().SXAWRD_clearLsardndData();

  engine::Panel& root = *addRootPanel(*this);
  m_pLayoutSoundItem = addLevelHeader(root);
  // The list starts four rows above the bottom and ends one row below the top, where the header
  // begins: 400 + (height - 500) = height - 100.
  m_pListViewSound =
      addList(root, {{0, 4 * kRowHeight}, {0.7f * root.width(), root.height() - 5 * kRowHeight}});

  const auto slot = [&](float fromMiddle) {
    return engine::Vec2{root.width() / 2 + fromMiddle, kRowHeight / 2};
  };
  m_pButtonPlayMusic =
      addButton(root, "Play Music", slot(-450), [this](Widget* sender) { SXAWRD_playLsardndMusic(sender); });
  addButton(root, "Stop Music", slot(-150), [](Widget*) { music().SXAWRD_stopLsardndMusic(); });
  m_pButtonPlayEffect =
      addButton(root, "Play Effect", slot(150), [this](Widget* sender) { SXAWRD_playLsardndSound(sender); });
  addButton(root, "Stop Effect", slot(450), [](Widget*) { music().SXAWRD_stopLsardndAllSound(); });
  addButton(root, "Close", {root.width() - 100, root.height() - kRowHeight / 2}, [](Widget*) {
    Vantor::Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(SORVEK_BuildMap::create());
  });
  SXAWRD_refrashLsardnd();
  return true;
}

void SORVEK_BuildPlayMusic::SXAWRD_refrashLsardnd() {
  m_pListViewSound->removeAllItems();
  // The old rows have left the list, and selectRow would otherwise repaint one of them at the next
  // tap.
  m_pSelectItem = nullptr;
  const Vantor::Kesto_ConfigTable* table = music().SXAWRD_getLsardndResConfig();
  if (!table) return;
  for (const auto& [id, file] : table->iteratorField()) {
    addRow(*m_pListViewSound, *m_pLayoutSoundItem, file, [this](engine::Panel* row) {
      selectRow(row);
    })->setUserText(file);
  }
}

void SORVEK_BuildPlayMusic::selectRow(engine::Panel* row) {
  // The old row is painted first, so that a second tap on the selected row still ends in the
  // selection colour.
  paintRow(std::exchange(m_pSelectItem, row), m_cNormalColor);
  paintRow(row, m_cSelectColor);
  m_sSelectSound = row->userText();
}

void SORVEK_BuildPlayMusic::SXAWRD_playLsardndMusic(engine::Object*) {
  if (!m_sSelectSound.empty()) music().SXAWRD_playLsardndMusic(m_sSelectSound, true);
}

void SORVEK_BuildPlayMusic::SXAWRD_playLsardndSound(engine::Object*) {
  if (!m_sSelectSound.empty()) music().SXAWRD_playLsardndSound(m_sSelectSound, false);
}

void SORVEK_BuildPlayMusic::SXAWRD_showLsardndText(const std::string& text, bool value) {
  showStatus(*this, text, value);
}
