/*
 * Shows the result of a won level and leads back to the hub. init() sets up the widgets, settles
 * the level in the save record and, a second later, lets the sheet unfold the coins and the
 * buttons. From there the player goes on directly or first watches a video for more coins.
 * canTouch_ locks the buttons during a video request and while leaving, and videoPaid_ limits the
 * reward to one.
 */
#include "screens/play/win_dialog.h"

#include "core/tools.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "data/sounds.h"
#include "data/task_manager.h"
#include "engine/actions/actions.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/value_actions.h"
#include "screens/hub/scene_transition.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"
#include "services/advertise.h"

namespace act = engine::act;
using screens::Font;
using screens::ResultSheet;
using Common = SORVEK_CommonData;

namespace {

constexpr int kStars = 3;

void leaveForHub() { SORVEK_UINext::open(SORVEK_NEXT_SCENE::HubAfterWin); }

// The effect becomes a sibling of the star, so the star's position can be used unchanged and the
// lower z puts it behind. It removes itself after 0.8 seconds.
void sparkleBehind(engine::Node* star) {
  engine::Node* sparkle = engine::ParticleEffect::fromFile("starAppear.plist");
  sparkle->setPosition(star->position());
  star->parent()->addChild(sparkle, star->z() - 1);
  sparkle->run(act::after(0.8f, act::removeSelf()));
}

void popIn(engine::Node& star, float delay) {
  // The layout's scale is noted before the star shrinks, because it is the size to return to. A
  // star of scale 1 grows from 0.1 to 1.2 and settles at 1.
  const float scale = star.scale();
  star.setOpacity(0);
  star.setScale(0.1f);
  star.run(act::sequence({
      act::wait(delay),
      act::show(),
      act::callWithNode(sparkleBehind),
      act::together(
          {screens::soundAction(Sound::StarEarned), act::scaleTo(0.4f, scale + 0.2f), act::fadeIn(0.2f)}),
      act::scaleTo(0.2f, scale),
  }));
}

}  // namespace

bool SORVEK_UIGameWin::init() {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(Common::m_sUIGameWinName);
  screens::LayoutFile layout("UIGameWin.csb", *this, 1);
  setUpButtons(layout);
  setUpStars(layout);
  screens::dressLevelTitle(layout, Common::m_sTextInfoIDTextInfoInGameWin, 96, 96);
  sheet_.setUp(layout, Common::m_sTextInfoIDTextInfoInGameWin, 40);
  // A failed layout returns before settleLevel(), so open() can then settle the level itself
  // without counting it twice.
  if (!layout.isComplete()) return false;

  screens::playSound(Sound::LevelWon);
  // The amounts must be in place before the delayed reveal below reads them.
  coins_ = settleLevel();
  if (Common::m_bIsDebug) SORVEK_Advertise::SXAWRD_showLsardndChaPinAds(false);
  run(act::after(1, act::call([this] { SXAWRD_setLsardndInfos(0); })));
  return true;
}

// Without a dialog the level is still settled and the player still reaches the hub, so no win is
// lost.
void SORVEK_UIGameWin::open() {
  if (screens::openDialog(create())) return;
  settleLevel();
  leaveForHub();
}

screens::LevelCoins SORVEK_UIGameWin::settleLevel() {
  SORVEK_GamePlayData& level = levelState();
  // The amounts are read before the level is stored, and returned for display.
  const screens::LevelCoins coins{level.SXAWRD_getLsardndCompleteLevelCoin(),
                                  level.SXAWRD_getLsardndStarCoin(), level.SXAWRD_getLsardndStreakCoin()};
  dailyTasks().SXAWRD_completeLsardndLevel();
  // The level goes into the save record first and the record is saved after that; the other way
  // round, the save would miss this level.
  level.SXAWRD_savaLsardndtoUserData();
  saveRecord().SXAWRD_savaLsardndData();
  return coins;
}

void SORVEK_UIGameWin::setUpButtons(screens::LayoutFile& layout) {
  engine::Widget* bottom = layout.find("Panel_Bottom");
  closeButton_ = layout.find<engine::Button>("Button_Close");
  nextButton_ = layout.find<engine::Button>("Button_Next", bottom);
  for (engine::Button* button : {closeButton_, nextButton_}) {
    // These two stay hidden until the result sheet is given them to reveal; the watch button is
    // hidden by its opacity instead.
    button->setVisible(false);
    screens::wire(button, [this] {
      if (canTouch_) SXAWRD_playLsardndNextAnimaion();
    });
  }
  screens::dressCentred(nextButton_, gameData().text("next"),
                        {Font::Words, Common::m_sTextInfoIDButtonNextInGameWin});

  watchButton_ = layout.find<engine::Button>("Button_Watch", bottom);
  screens::dress(watchButton_, "x2", {Font::Numbers, Common::m_sTextInfoIDButtonWatchInGameWin});
  screens::centreTitle(watchButton_, 5 + gameData().reviseHeight());
  screens::addVideoSign(watchButton_, 10);
  watchButton_->setOpacity(0);
  screens::wire(watchButton_, [this] {
    // Once a video has paid, further taps do nothing, even though the buttons are switched on
    // again.
    if (videoPaid_) return;
    // Touches stay off until SXAWRD_onLsardndWatchVedioResult() reports back, whether or not the
    // video was rewarded.
    SXAWRD_setLsardndBtnCanTouch(false);
    SXAWRD_showKjhgRewardVedio();
  });
}

void SORVEK_UIGameWin::setUpStars(screens::LayoutFile& layout) {
  engine::Widget* panel = layout.find("Panel_Star");
  for (int i = 0; i < kStars; ++i) {
    engine::Widget* star = layout.find("Image_Star_" + std::to_string(i + 1), panel);
    star->setVisible(false);
    // Earned stars follow each other at 0.5, 0.7 and 0.9 seconds. A star that was not earned never
    // gets the action that shows it and stays invisible.
    if (i < levelState().SXAWRD_getLsardndCurrentStarCount()) popIn(*star, 0.5f + 0.2f * i);
  }
}

// Called with 0 it starts the reveal, which calls back with a step past the last one. That second
// call fails the test and ends the chain.
void SORVEK_UIGameWin::SXAWRD_setLsardndInfos(int step) {
  if (step <= ResultSheet::kLastUnfoldingStep)
    SXAWRD_playLsardndShowInfos(ResultSheet::kLastUnfoldingStep + 1);
}

void SORVEK_UIGameWin::SXAWRD_playLsardndShowInfos(int nextStep) {
  sheet_.reveal(coins_, {watchButton_, nextButton_, closeButton_}, Sound::None,
                [this, nextStep] { SXAWRD_setLsardndInfos(nextStep); });
}

void SORVEK_UIGameWin::SXAWRD_setLsardndBtnCanTouch(bool on) {
  canTouch_ = on;
  for (engine::Button* button : {watchButton_, closeButton_, nextButton_}) button->setTouchEnabled(on);
}

void SORVEK_UIGameWin::SXAWRD_onLsardndWatchVedioResult(bool rewarded) {
  if (rewarded) {
    videoPaid_ = true;
    // The streak coins are not paid again: 50 for completion and 30 for stars give 80, whatever
    // the streak was.
    const int coins = coins_.completion + coins_.stars;
    saveRecord().SXAWRD_addLsardndCurrentCoin(coins);
    // The coins are saved before the animation starts, so leaving early does not lose them.
    saveRecord().SXAWRD_savaLsardndData();
    showVideoCoins(coins);
  }
  SXAWRD_setLsardndBtnCanTouch(true);
}

// Only shows the coins, which are already in the record, and then starts the way out.
void SORVEK_UIGameWin::showVideoCoins(int coins) {
  engine::Text* total = sheet_.totalLabel();
  total->run(
      act::after(0.1f, Vantor::Kesto_ContinuousGrowth::create(0.4f, coins_.total(), coins_.total() + coins)));

  engine::Text* bonus = screens::makeText("+" + std::to_string(coins), {Font::Numbers, nullptr, 80});
  bonus->label()->setTextColor({240, 55, 60});
  bonus->setAnchor({1, 0.5f});
  // The label sits deeper in the layout while the bonus is a child of the dialog, so the position
  // has to be converted.
  bonus->setPosition(Vantor::Kesto_Tools::SXAWRD_getLsardndRelativePosition(total, this));
  bonus->setOpacity(0);
  addChild(bonus, 1000);
  // The text rises 50 points while fading in and 30 more while fading out. With the half second in
  // SXAWRD_playLsardndNextAnimaion(), the hub opens about one second after the start.
  bonus->run(act::sequence({
      act::together({act::fadeIn(0.3f), act::moveBy(0.3f, {0, 50})}),
      act::together({act::fadeOut(0.2f), act::moveBy(0.2f, {0, 30})}),
      act::call([this] { SXAWRD_playLsardndNextAnimaion(); }),
  }));
}

void SORVEK_UIGameWin::SXAWRD_playLsardndNextAnimaion() {
  // Locks the buttons for the half second of waiting, so a further tap then does not start another
  // departure.
  SXAWRD_setLsardndBtnCanTouch(false);
  run(act::after(0.5f, act::call(leaveForHub)));
}

void SORVEK_UIGameWin::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) {
  // Back is ignored while the buttons are locked. Otherwise it leaves at once, without the half
  // second that the buttons wait.
  if (key != Vantor::KEY_CODE_BACK || !canTouch_) return;
  SXAWRD_setLsardndBtnCanTouch(false);
  leaveForHub();
}
