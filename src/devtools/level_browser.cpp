/*
 * Lists the level files next to a marker file and starts the one the developer picks, with its
 * recorded debug scores shown beside the list. Picking a row stores the file name in
 * m_sSelectFile; the Start button or a second tap on the same row passes it to
 * SXAWRD_startLsardndGame(), which sets up the shared level state and opens the board. F5 reads
 * the folder again, and F6 to F8 switch boosters in that same level state. The selection is
 * remembered by file name, because the row widgets are thrown away at each listing.
 */
#include "devtools/level_browser.h"

#include <algorithm>
#include <filesystem>

#include "core/tools.h"
#include "data/constants.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "devtools/sound_tester.h"
#include "engine/io/files.h"
#include "engine/scene/stage.h"
#include "framework/ui_manager.h"
#include "play/game_play.h"

using namespace devtools;
using Vantor::Kesto_UIManager;

namespace {

// Lies beside the level files, and so tells where they are.
constexpr const char* kMarkerFile = "aaa.zip";
// These names are given to the captions of the score header and looked up again in its clones, so
// both uses must agree.
constexpr const char* kScoreLabel = "Label_Score";
constexpr const char* kStepLabel = "Label_Step";

using State = SORVEK_GamePlayData;

// Ties each key to a getter and setter of the level state, so a further switch needs just another
// row here.
const struct {
  Vantor::KEY_CODE key;
  const char* status;
  bool (State::*get)() const;
  void (State::*set)(bool);
} kBoosterKeys[] = {
    {Vantor::KEY_CODE_F6, "Inster Animal", &State::SXAWRD_getLsardndIsAddInsterAnimalInInit,
     &State::SXAWRD_setLsardndIsAddInsterAnimalInInit},
    {Vantor::KEY_CODE_F7, "Inster Bomb", &State::SXAWRD_getLsardndIsAddInsterBombInInit,
     &State::SXAWRD_setLsardndIsAddInsterBombInInit},
    {Vantor::KEY_CODE_F8, "Inster LightUp", &State::SXAWRD_getLsardndIsAddInsterLightUpInInit,
     &State::SXAWRD_setLsardndIsAddInsterLightUpInInit},
};

// The package names its files from above the asset folder.
std::string packagePathOf(const std::string& fullPath) {
  // Cuts by length alone, so the path has to begin with the asset folder: with "/g/a/" as the
  // folder, "/g/a/levels" becomes "assets/levels". The std::min keeps substr() from throwing when
  // the path is the shorter one.
  return "assets/" + fullPath.substr(std::min(fullPath.size(), engine::files().assetFolder().size()));
}

}  // namespace

bool SORVEK_BuildMap::init() {
  if (!Kesto_UILayer::init()) return false;
  levelState().SXAWRD_clearLsardndData();

  engine::Panel& root = *addRootPanel(*this);
  const float rightColumn = root.width() / 2 + kGutter;
  m_pLayoutFileItem = addLevelHeader(root);
  m_pLayoutScoreItem = addHeader(root, rightColumn);
  // Two rows are left free, one above the lists for the headers and one below for the buttons.
  const engine::Size listSize{m_pLayoutScoreItem->width(), root.height() - 2 * kRowHeight};
  addCaption(*m_pLayoutScoreItem, kScoreLabel, "Score", {listSize.width / 4, 55});
  addCaption(*m_pLayoutScoreItem, kStepLabel, "Step", {listSize.width * 3 / 4, 55});
  m_pListViewFile = addList(root, {{0, kRowHeight}, listSize});
  m_pListViewScore = addList(root, {{rightColumn, kRowHeight}, listSize});

  const float visibleWidth = engine::stage().visibleRect().size.width;
  m_pButtonStart = addButton(root, "Start", {visibleWidth / 2, kRowHeight / 2}, [this](engine::Widget*) {
    if (!m_sSelectFile.empty()) SXAWRD_startLsardndGame(m_sSelectFile);
  });
  addButton(root, "Music", {visibleWidth - 250, kRowHeight / 2}, [](engine::Widget*) {
    Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(SORVEK_BuildPlayMusic::create());
  });
  // Comes last, since it fills the file list from the row template, both of which are created
  // above.
  SXAWRD_refrashLsardnd();
  return true;
}

void SORVEK_BuildMap::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) {
  if (key == Vantor::KEY_CODE_F5) SXAWRD_refrashLsardnd();
  for (const auto& booster : kBoosterKeys) {
    if (booster.key != key) continue;
    // Reads the current value and stores its opposite, so the level state holds the switch and
    // this class keeps no copy that could differ.
    const bool on = !(levelState().*booster.get)();
    (levelState().*booster.set)(on);
    SXAWRD_showLsardndText(booster.status, on);
  }
}

void SORVEK_BuildMap::SXAWRD_refrashLsardnd() {
  m_pListViewFile->removeAllItems();
  // The row it pointed to has just been removed. m_sSelectFile is kept, so the listing can find
  // the selected row again.
  m_pSelectItem = nullptr;
  const std::string marker = engine::files().fullPath(kMarkerFile);
  // Without the marker there is no folder to search and the list stays empty. Cutting at the last
  // slash leaves the marker's folder.
  if (!marker.empty()) SXAWRD_dfsLsardndFolder(packagePathOf(marker.substr(0, marker.rfind('/'))));
}

void SORVEK_BuildMap::SXAWRD_dfsLsardndFolder(const std::string& folder) {
  auto paths = Vantor::Kesto_Tools::SXAWRD_getLsardndAllFolder(folder, SORVEK_CommonData::m_sLevelExtName);
  std::sort(paths.begin(), paths.end());
  for (const std::string& path : paths) SXAWRD_addLsardndListView(path);
}

void SORVEK_BuildMap::SXAWRD_addLsardndListView(const std::string& path) {
  const std::filesystem::path file(path);
  // Also guards the names below: the stem becomes the row's name and the full file name its user
  // text, and the score lookup puts the two parts together again.
  if (file.extension() != SORVEK_CommonData::m_sLevelExtName) return;
  engine::Panel* row = addRow(*m_pListViewFile, *m_pLayoutFileItem, file.stem(),
                              [this](engine::Panel* tapped) { tapRow(tapped); });
  row->setName(file.stem());
  row->setUserText(file.filename());
  // The selection outlasts a new listing.
  if (row->userText() == m_sSelectFile) paintRow(m_pSelectItem = row, m_cSelectColor);
}

void SORVEK_BuildMap::tapRow(engine::Panel* row) {
  // The second tap on a selected row starts its level.
  if (row->userText() == m_sSelectFile) return SXAWRD_startLsardndGame(m_sSelectFile);
  // The previous row is null before the first choice, and after a refresh that did not find the
  // selected file.
  paintRow(std::exchange(m_pSelectItem, row), m_cNormalColor);
  paintRow(row, m_cSelectColor);
  m_sSelectFile = row->userText();
  m_sSelectName = row->name();
  SXAWRD_showLsardndSelectUserData();
}

void SORVEK_BuildMap::SXAWRD_showLsardndSelectUserData() {
  m_pListViewScore->removeAllItems();
  const auto& histories = saveRecord().SXAWRD_getLsardndDebugHeightScores();
  // Scores are filed under the file name with its extension, while m_sSelectName holds the stem. A
  // level without any leaves the list empty.
  const auto history = histories.find(m_sSelectName + SORVEK_CommonData::m_sLevelExtName);
  if (history == histories.end()) return;
  for (const auto score : history->second) {
    // The header doubles as the template: its clone already has both labels in place, and just
    // their texts are replaced.
    engine::Widget* row = m_pLayoutScoreItem->clone();
    row->find<engine::Text>(kScoreLabel)->setText(std::to_string(score));
    row->find<engine::Text>(kStepLabel)->setText("0");
    m_pListViewScore->addItem(row);
  }
}

void SORVEK_BuildMap::SXAWRD_startLsardndGame(const std::string& fileName) {
  // Start and a tap on the row can both arrive before the scene changes; the flag lets the first
  // through and drops the rest.
  if (std::exchange(m_bIsStartGame, true)) return;
  levelState().SXAWRD_initLsardnd(fileName);
  if (SORVEK_GamePlay* board = SORVEK_GamePlay::create()) {
    Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(board);
  } else {
    // No board was created, so the browser stays open and has to accept another try. After a
    // success the flag remains set.
    m_bIsStartGame = false;
  }
}

void SORVEK_BuildMap::SXAWRD_showLsardndText(const std::string& text, bool value) {
  showStatus(*this, text, value);
}
