/*
 * Shows that a level was lost, reports it to the daily tasks, saves the record, and leads to the
 * hub or to another try. open creates the dialog; init looks up the widgets and settles the level,
 * and half a second later the result sheet starts to unfold. When the dialog cannot open, open
 * settles the level itself and goes straight to the hub.
 */
#include "screens/play/level_end_dialog.h"

#include "data/constants.h"
#include "data/game_data.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "data/sounds.h"
#include "data/task_manager.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "framework/ui_manager.h"
#include "play/game_play.h"
#include "screens/hub/scene_transition.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"
#include "services/advertise.h"

namespace act = engine::act;
using screens::ResultSheet;
using Common = SORVEK_CommonData;

namespace {

void leaveForHub() { SORVEK_UINext::open(SORVEK_NEXT_SCENE::HubAfterLevelEnd); }

// For whoever is building the map: the same file again, without the way through the hub.
void restartLevelFile() {
  // Taken as a copy before the state is cleared, so the name is still at hand for the fresh start.
  const std::string file = levelState().SXAWRD_getLsardndCurrentLevelName();
  levelState().SXAWRD_clearLsardndData();
  levelState().SXAWRD_initLsardnd(file);
  Vantor::Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(SORVEK_GamePlay::create());
}

void retry() {
  // Both flags are needed; debug alone still goes through the hub.
  if (Common::m_bIsDebug && Common::m_bIsBuildMap) {
    restartLevelFile();
  } else {
    SORVEK_UINext::open(SORVEK_NEXT_SCENE::HubAfterRetry);
  }
}

}  // namespace

bool SORVEK_UIGameEnd::init() {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(Common::m_sUIGameEndName);
  screens::LayoutFile layout("UIGameEnd.csb", *this, 0);
  SXAWRD_initLsardndInfo(layout);
  // Must stay ahead of settleLevel: open settles the level itself when no dialog opens, so
  // settling before a failure here would count the level twice.
  if (!layout.isComplete()) return false;

  screens::playSound(Sound::LevelFailed);
  settleLevel();
  if (Common::m_bIsDebug) SORVEK_Advertise::SXAWRD_showLsardndChaPinAds(false);
  return true;
}

void SORVEK_UIGameEnd::open() {
  if (screens::openDialogAtOnce(create())) return;
  settleLevel();
  leaveForHub();
}

void SORVEK_UIGameEnd::settleLevel() {
  dailyTasks().SXAWRD_playLsardndLevel();
  saveRecord().SXAWRD_savaLsardndData();
}

void SORVEK_UIGameEnd::SXAWRD_initLsardndInfo(screens::LayoutFile& layout) {
  closeButton_ = layout.find<engine::Button>("Button_Close");
  closeButton_->setVisible(false);
  screens::wire(closeButton_, leaveForHub);

  retryButton_ = layout.find<engine::Button>("Button_Replay");
  retryButton_->setVisible(false);
  screens::wire(retryButton_, retry);
  screens::dressCentred(retryButton_, gameData().text("retry"),
                        {screens::Font::Words, Common::m_sTextInfoIDButtonRetryInGameEnd});

  screens::dressLevelTitle(layout, Common::m_sTextInfoIDTileInGameEnd, 96, 96);
  sheet_.setUp(layout, Common::m_sTextInfoIDTextInfoInGameEnd, 70);
  run(act::after(0.5f, act::call([this] { SXAWRD_setLsardndInfos(0); })));
}

void SORVEK_UIGameEnd::SXAWRD_setLsardndInfos(int step) {
  // Step 0 starts the sheet, and its callback returns with kLastUnfoldingStep + 1. That fails this
  // test, so the sheet is revealed once and the chain ends.
  if (step <= ResultSheet::kLastUnfoldingStep)
    SXAWRD_playLsardndShowInfos(ResultSheet::kLastUnfoldingStep + 1);
}

void SORVEK_UIGameEnd::SXAWRD_playLsardndShowInfos(int nextStep) {
  screens::LevelCoins coins;
  coins.streak = levelState().SXAWRD_getLsardndStreakCoin();
  sheet_.reveal(coins, {retryButton_, closeButton_}, Sound::ComboMiddle,
                [this, nextStep] { SXAWRD_setLsardndInfos(nextStep); });
}

void SORVEK_UIGameEnd::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) {
  // Does not wait for the sheet: the key leaves for the hub even while both buttons are hidden.
  if (key == Vantor::KEY_CODE_BACK) leaveForHub();
}
