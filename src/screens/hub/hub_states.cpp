// What the hub does by itself, from its opening until the player has it.
#include <algorithm>

#include "data/constants.h"
#include "data/save_record.h"
#include "engine/ui/scroll_view.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/hub.h"
#include "screens/hub/main_page.h"
#include "screens/hub/save_warning.h"
#include "screens/play/navigation.h"
#include "screens/play/ready_dialog.h"
#include "screens/play/warning_dialog.h"
#include "services/hub.h"

using namespace screens;
using namespace Vantor;

namespace {

// Seconds that the player gets to see the hub before something is laid over it.
constexpr float kPauseBeforeDaily = 1;
// These pauses are added to the delay of the main page's opening animation, so with an animation
// of 0.4 seconds the retry starts after 0.9 and the daily check after 1.4.
constexpr float kPauseBeforeRetry = 0.5f;
// Unlike the two above, this goes to the main page's animation call and not to the state manager.
constexpr float kPauseBeforeStars = 0.5f;
constexpr float kPauseBeforePrompt = 1;

// Both halves must hold: the save record still marks the first timed reward as open, and the
// reward is ready by now. The second half changes with time, so callers ask again instead of
// keeping the answer.
bool isFirstTimedRewardDue() {
  return saveRecord().SXAWRD_getLsardndIsFirstGetTimeReward() && SORVEK_WidgetMain::isTimedRewardReady();
}

// Chooses what the daily state opens; null means there is nothing to show. The debug switch comes
// first and skips the level and time checks.
Kesto_UIDialog* makeDailyDialog() {
  if (SORVEK_CommonData::m_bIsDebug && SORVEK_CommonData::m_bIsTestDailyBouns) {
    return SORVEK_UIDailyBouns::create();
  }
  // Tested before the network time, so a player below the daily level is not shown a warning about
  // a bonus that is still out of reach.
  if (saveRecord().SXAWRD_getLsardndActiveStage() < SORVEK_CommonData::m_nShowDailyLevel) return nullptr;
  // The device's own date could be turned on for a bonus a minute.
  if (!Kesto_GameAbout::getInstance()->SXAWRD_getLsardndIsAsynNetTime()) return SORVEK_UIWarning::create();
  return saveRecord().SXAWRD_getLsardndIsCanGetDailyBonus() ? SORVEK_UIDailyBouns::create() : nullptr;
}

}  // namespace

// Registers a begin, update and end callback under each state's name. The rest of the hub starts
// and changes states by these names, so this has to run before startFirstState.
void SORVEK_UISelectLevel::createStates() {
  using Self = SORVEK_UISelectLevel;
  Kesto_StateManager& states = *m_pStateManager;
  states.createState(m_sSceneWait, this, &Self::SXAWRD_beginLsardndSceneWait,
                     &Self::SXAWRD_updateLsardndSceneWait, &Self::SXAWRD_endLsardndSceneWait);
  states.createState(m_sSceneShowDaily, this, &Self::SXAWRD_beginLsardndSceneShowDaily,
                     &Self::SXAWRD_updateLsardndSceneShowDaily, &Self::SXAWRD_endLsardndSceneShowDaily);
  states.createState(m_sSceneShowAddStar, this, &Self::SXAWRD_beginLsardndSceneShowAddStar,
                     &Self::SXAWRD_updateLsardndSceneShowAddStar, &Self::SXAWRD_endLsardndSceneShowAddStar);
  states.createState(m_sSceneShowRetryGame, this, &Self::SXAWRD_beginLsardndSceneShowRetryGame,
                     &Self::SXAWRD_updateLsardndSceneShowRetryGame,
                     &Self::SXAWRD_endLsardndSceneShowRetryGame);
  states.createState(m_sSceneGoToGame, this, &Self::SXAWRD_beginLsardndSceneGoToGame,
                     &Self::SXAWRD_updateLsardndSceneGoToGame, &Self::SXAWRD_endLsardndSceneGoToGame);
  states.createState(m_sSceneGetTimeReward, this, &Self::SXAWRD_beginLsardndSceneGetTimeReward,
                     &Self::SXAWRD_updateLsardndSceneGetTimeReward,
                     &Self::SXAWRD_endLsardndSceneGetTimeReward);
}

// Picks the way in by where the player comes from. A win goes through the stars, then the daily
// check, then the resting state; a start of the game enters at the daily check; Quit and LevelEnd
// go straight to the resting state.
void SORVEK_UISelectLevel::startFirstState() {
  const bool won = m_eSceneState == SelectLevelSceneState::Win;
  // After a win the main page is first set to how it was before the level, and ShowAddStar makes
  // the same call again to play the progress. The returned seconds hold back the first state until
  // this animation is over.
  const float delay = m_pWidgetMain->SXAWRD_playLsardndGotoNextLevelAnimation(
      won ? SORVEK_WidgetMain::kBeforeLastLevel : SORVEK_WidgetMain::kAsItIs);

  switch (m_eSceneState) {
    case SelectLevelSceneState::StartUp:
      return m_pStateManager->SXAWRD_startLsardndState(m_sSceneShowDaily, delay + kPauseBeforeDaily);
    case SelectLevelSceneState::Win:
      return m_pStateManager->SXAWRD_startLsardndState(m_sSceneShowAddStar, delay);
    case SelectLevelSceneState::Retry:
      return m_pStateManager->SXAWRD_startLsardndState(m_sSceneShowRetryGame, delay + kPauseBeforeRetry);
    case SelectLevelSceneState::Quit:
    case SelectLevelSceneState::LevelEnd:
      return m_pStateManager->SXAWRD_startLsardndState(restingState(), delay);
  }
}

// The state in which the hub comes to rest: the reward prompt if the first timed reward is due at
// this moment, else the player's turn.
const char* SORVEK_UISelectLevel::restingState() const {
  return isFirstTimedRewardDue() ? m_sSceneGetTimeReward : m_sSceneWait;
}

std::string SORVEK_UISelectLevel::SXAWRD_getLsardndNowStateName() const {
  return m_pStateManager->SXAWRD_getLsardndNowStateName();
}

Kesto_State* SORVEK_UISelectLevel::SXAWRD_getLsardndNowState() const {
  return m_pStateManager->SXAWRD_getLsardndNowState();
}

void SORVEK_UISelectLevel::SXAWRD_clickLsardndLevelButton(engine::Object* /*sender*/) {
  // A start drops a request that is still waiting, so two taps in one frame open one dialog.
  m_pStateManager->SXAWRD_startLsardndState(m_sSceneGoToGame);
}

// Gives back what other states took: the second `true` also switches on the bars' buttons, which
// the end of this state and the start of the reward prompt switch off.
void SORVEK_UISelectLevel::SXAWRD_beginLsardndSceneWait(Kesto_State* /*state*/) {
  SXAWRD_setLsardndPageViewCanTouch(true, true);
}

void SORVEK_UISelectLevel::SXAWRD_updateLsardndSceneWait(Kesto_State* /*state*/, float /*seconds*/) {
  // Every level leads back here, and no change of scene can take the warning away unread.
  warnIfSaveWasDamaged();
  warnIfUnableToSave();
  // A reward can ripen while the player idles here, so the check made on entry is repeated with
  // each update.
  if (isFirstTimedRewardDue()) m_pStateManager->SXAWRD_startLsardndState(m_sSceneGetTimeReward);
}

// Runs whichever state follows. Paging needs no switch here, because onTouchBegan refuses new
// touches outside SceneWait; a drag already under way does need ending, which abandonTouch does.
void SORVEK_UISelectLevel::SXAWRD_endLsardndSceneWait(Kesto_State* /*state*/) {
  SXAWRD_setLsardndTouchState(nullptr, false);
  abandonTouch();
}

void SORVEK_UISelectLevel::SXAWRD_beginLsardndSceneShowDaily(Kesto_State* /*state*/) {
  openDialog(makeDailyDialog());
}

// Waits for either dialog that makeDailyDialog can create. If neither is open, the hub moves on
// with the first update.
void SORVEK_UISelectLevel::SXAWRD_updateLsardndSceneShowDaily(Kesto_State* /*state*/, float /*seconds*/) {
  if (isDialogOpen(SORVEK_CommonData::m_sUIDailyBounsName)) return;
  if (isDialogOpen(SORVEK_CommonData::m_sUIGameWarningName)) return;
  // The resting state is chosen now and not when the dialog opened, so a reward that came due
  // behind the dialog is still noticed.
  m_pStateManager->SXAWRD_startLsardndState(restingState());
}

// The change is requested at once but delayed by the length of the animation, which is why this
// state's update and end are empty.
void SORVEK_UISelectLevel::SXAWRD_beginLsardndSceneShowAddStar(Kesto_State* /*state*/) {
  const float seconds = m_pWidgetMain->SXAWRD_playLsardndGotoNextLevelAnimation(kPauseBeforeStars);
  m_pStateManager->SXAWRD_changeLsardndState(m_sSceneShowDaily, seconds);
}

void SORVEK_UISelectLevel::SXAWRD_beginLsardndSceneShowRetryGame(Kesto_State* /*state*/) {
  // GoToGame opens the dialog when it begins, so a retry and a tap on the level button share one
  // path.
  m_pStateManager->SXAWRD_changeLsardndState(m_sSceneGoToGame);
}

void SORVEK_UISelectLevel::SXAWRD_updateLsardndSceneShowRetryGame(Kesto_State* /*state*/, float /*seconds*/) {
  if (isDialogOpen(SORVEK_CommonData::m_sUIGameReadyName)) {
    m_pStateManager->SXAWRD_changeLsardndState(m_sSceneWait);
  }
}

void SORVEK_UISelectLevel::SXAWRD_beginLsardndSceneGoToGame(Kesto_State* /*state*/) {
  // The active stage can run past the last level. With 100 levels, an active stage of 101 opens
  // the dialog for level 100.
  const int level = std::min(saveRecord().SXAWRD_getLsardndActiveStage(), SORVEK_CommonData::m_nMaxStage);
  openDialog(SORVEK_UIGameReady::create(level));
}

void SORVEK_UISelectLevel::SXAWRD_updateLsardndSceneGoToGame(Kesto_State* /*state*/, float /*seconds*/) {
  // Asks for any dialog and not for the ready dialog by name, so another dialog opened from it
  // keeps the hub in this state too.
  if (!isAnyDialogOpen()) m_pStateManager->SXAWRD_changeLsardndState(m_sSceneWait);
}

// Brings up the main page, which shows the prompt, and shuts out the hub's own touches and both
// bars. The main page's buttons are not switched here, so the reward can still be taken.
void SORVEK_UISelectLevel::SXAWRD_beginLsardndSceneGetTimeReward(Kesto_State* /*state*/) {
  m_pPageView->scrollToPage(MainPage);
  setTouchEnabled(false);
  SXAWRD_setLsardndTouchState(nullptr, false);
  m_pWidgetMain->SXAWRD_showLsardndGetTimeRewardPrompt(kPauseBeforePrompt);
}

void SORVEK_UISelectLevel::SXAWRD_updateLsardndSceneGetTimeReward(Kesto_State* /*state*/, float /*seconds*/) {
  // Readiness alone is watched: once the reward is taken it is no longer ready, and the player
  // gets the hub back.
  if (!SORVEK_WidgetMain::isTimedRewardReady()) m_pStateManager->SXAWRD_changeLsardndState(m_sSceneWait);
}

// Restores only the hub's touches; the bars' buttons return when SceneWait begins.
void SORVEK_UISelectLevel::SXAWRD_endLsardndSceneGetTimeReward(Kesto_State* /*state*/) {
  setTouchEnabled(true);
}
