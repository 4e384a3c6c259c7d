// The main page's timed chest, and the prompt that points it out the first time it is ready.
#include "data/save_record.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "screens/hub/hub.h"
#include "screens/hub/main_page.h"
#include "screens/play/spotlight.h"
#include "screens/play/ui_tools.h"

using namespace engine;
using namespace screens;
using namespace Vantor;

namespace {

constexpr std::uint8_t kVeilOpacity = 200;
constexpr float kHoleAlphaThreshold = 0.1f;
constexpr int kSpotlightZ = 1000;
constexpr float kArrowBob = 20;

}  // namespace

// Both chest states and the choice between them use this one test, so they cannot disagree about a
// countdown of exactly 0, which counts as ready.
bool SORVEK_WidgetMain::isTimedRewardReady() {
  return saveRecord().SXAWRD_getLsardndGetTimeRewardCountDown() <= 0;
}

// Two states that hand over to each other: waiting polls the countdown until it runs out, and
// complete polls it until it has been started again. They have to be created before a change to
// either is asked for.
void SORVEK_WidgetMain::createChestStates() {
  using Self = SORVEK_WidgetMain;
  m_cStateManager.createState(m_sGetTimeRewardWait, this, &Self::SXAWRD_beginLsardndGetTimeRewardWait,
                              &Self::SXAWRD_updateLsardndGetTimeRewardWait,
                              &Self::SXAWRD_endLsardndGetTimeRewardWait);
  m_cStateManager.createState(m_sGetTimeRewardComplete, this, &Self::SXAWRD_beginLsardndGetTimeRewardComplete,
                              &Self::SXAWRD_updateLsardndGetTimeRewardComplete,
                              &Self::SXAWRD_endLsardndGetTimeRewardComplete);
}

// Drives the state updates below; without this call the countdown on the chest would stand still.
void SORVEK_WidgetMain::SXAWRD_updateLsardnd(float seconds) {
  m_cStateManager.SXAWRD_upLsardndState(seconds);
}

// Chooses the state from the saved countdown and not from the event, so it can be called at any
// time to bring the chest in line with the save.
void SORVEK_WidgetMain::SXAWRD_upLsardndGetRewardState(Kesto_Event* /*event*/) {
  m_cStateManager.SXAWRD_changeLsardndState(isTimedRewardReady() ? m_sGetTimeRewardComplete
                                                                 : m_sGetTimeRewardWait);
}

void SORVEK_WidgetMain::showCountdown() {
  const float left = saveRecord().SXAWRD_getLsardndGetTimeRewardCountDown();
  const float full = saveRecord().SXAWRD_getLsardndMaxGetTimeRewardCountDown();
  // The bar shows the share of time that has passed: with 900 of 3600 left it stands at (1 - 0.25)
  // * 100 = 75. A full time of 0 or less would make the division meaningless, so the bar is then
  // full.
  m_pBarTimeReward->setPercent(full > 0 ? (1 - left / full) * 100 : 100);
  m_pTextTimeReward->setText(SORVEK_UITools::SXAWRD_getLsardndTimeString(left, SORVEK_UITools::TIME_HOURS));
}

void SORVEK_WidgetMain::SXAWRD_beginLsardndGetTimeRewardWait(Kesto_State* /*state*/) {
  timedChest().setFull(false);
  // Fills in the text and the bar at once, so that the gauge does not show old values until the
  // first update.
  showCountdown();
}

void SORVEK_WidgetMain::SXAWRD_updateLsardndGetTimeRewardWait(Kesto_State* /*state*/, float /*seconds*/) {
  showCountdown();
  if (isTimedRewardReady()) m_cStateManager.SXAWRD_changeLsardndState(m_sGetTimeRewardComplete);
}

void SORVEK_WidgetMain::SXAWRD_beginLsardndGetTimeRewardComplete(Kesto_State* /*state*/) {
  timedChest().setFull(true);
}

// The countdown starting again is what ends this state; nothing has to tell the chest that its
// reward was taken.
void SORVEK_WidgetMain::SXAWRD_updateLsardndGetTimeRewardComplete(Kesto_State* /*state*/, float /*seconds*/) {
  if (isTimedRewardReady()) return;
  m_cStateManager.SXAWRD_changeLsardndState(m_sGetTimeRewardWait);
  // The member is cleared as the prompt is removed, so a later call of the prompt method does not
  // take it for one still on screen.
  if (m_pTimeRewardGuide) std::exchange(m_pTimeRewardGuide, nullptr)->removeFromParent();
}

// Does nothing unless the save still marks the first reward as pending, or while a prompt is
// already up, so repeated calls do not stack veils.
void SORVEK_WidgetMain::SXAWRD_showLsardndGetTimeRewardPrompt(float delay) {
  if (!saveRecord().SXAWRD_getLsardndIsFirstGetTimeReward() || m_pTimeRewardGuide) return;

  m_pSelectLevel->setTouchEnabled(false);
  m_pSelectLevel->SXAWRD_setLsardndTouchState(m_pButtonTimeReward, false);
  SXAWRD_setLsardndButtonTouch(false);
  // Comes after the calls that turn touch off, so that the chest itself can still be pressed.
  m_pButtonTimeReward->setTouchEnabled(true);

  m_pTimeRewardGuide = engine::create<Spotlight>(kVeilOpacity, kHoleAlphaThreshold);
  m_pSelectLevel->addChild(m_pTimeRewardGuide, kSpotlightZ);
  // The delay lets the main page slide into place. The spotlight runs it, so that it ends with the prompt.
  m_pTimeRewardGuide->run(act::after(delay, act::call([this] {
                                       // The chest is measured when the delay has run out, not
                                       // when the prompt is created, so the hole and the arrow fit
                                       // where the chest then is. The arrow's tip lies 20 above
                                       // the chest's top edge.
                                       const Rect chest = m_pTimeRewardGuide->shineOn(*m_pButtonTimeReward);
                                       const Vec2 tip{chest.centre().x, chest.top() + kArrowBob};
                                       m_pTimeRewardGuide->childNamed("BgColor")->addChild(
                                           makePointingArrow(tip, kArrowBob));
                                     })));
}
