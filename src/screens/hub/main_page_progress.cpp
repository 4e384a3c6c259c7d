// How the main page shows a won level: its stars fly into the star box, then the level number goes up.
#include <algorithm>

#include "core/tools.h"
#include "core/truncate.h"
#include "data/constants.h"
#include "data/save_record.h"
#include "data/sounds.h"
#include "engine/actions/actions.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "framework/value_actions.h"
#include "screens/hub/main_page.h"
#include "screens/hub/ornaments.h"
#include "screens/play/feedback.h"

using namespace engine;
using namespace screens;
using namespace Vantor;

namespace {

constexpr int kMostStars = 3;
constexpr float kStarSpacingSeconds = 0.2f;
// Covers flyStar's 0.5 seconds of rising and 0.5 of hovering; change it together with those steps.
constexpr float kStarRiseAndHoverSeconds = 1;
constexpr float kStarPitch = 300;
constexpr float kCountSeconds = 0.5f;
// The same length as squashAndStretch, whose five steps take 0.1 seconds each. The time returned
// to the caller relies on this match.
constexpr float kLevelUpSeconds = 0.5f;

// The active stage is the one to be played next, so the last level won is the stage before it. A
// saved value below 1 counts as 1.
int activeStage() { return std::max(1, saveRecord().SXAWRD_getLsardndActiveStage()); }

int starsOfLastLevel() {
  return std::clamp(saveRecord().SXAWRD_getLsardndHeightStarCount(activeStage() - 1), 0, kMostStars);
}

// The save already holds the last level's stars, so the earlier count is found by subtraction: 17
// saved with 3 just earned gives 14. The result does not go below 0.
int starsCollected(bool beforeLastLevel) {
  const int stars = std::max(0, saveRecord().SXAWRD_getLsardndCollectStarCount());
  return beforeLastLevel ? std::max(0, stars - starsOfLastLevel()) : stars;
}

int starsNeeded() { return saveRecord().SXAWRD_getLsardndCollectStarDestCount(); }

// Clones the count to take over its look and place. The clone starts at scale 0 and opacity 0, so
// it stays unseen during the delay, and it removes itself at the end.
void floatPlusOne(const Text& count, float delay) {
  auto* plusOne = static_cast<Text*>(count.clone());
  plusOne->setText("+1");
  plusOne->setScale(0);
  plusOne->setOpacity(0);
  count.parent()->addChild(plusOne, 1000);
  plusOne->run(act::sequence({
      act::wait(delay),
      act::together({soundAction(Sound::StarCounted), act::moveBy(0.5f, {0, 100}),
                     act::sequence({act::fadeIn(0.3f), act::fadeOut(0.2f)}), act::scaleTo(0.2f, 2)}),
      act::removeSelf(),
  }));
}

Action* squashAndStretch() {
  return act::sequence({act::scaleTo(0.1f, 1.12f, 0.88f), act::scaleTo(0.1f, 0.91f, 1.09f),
                        act::scaleTo(0.1f, 0.94f, 1.06f), act::scaleTo(0.1f, 1), act::wait(0.1f)});
}

}  // namespace

int SORVEK_WidgetMain::stageBeforeLastLevel() { return std::max(1, activeStage() - 1); }

void SORVEK_WidgetMain::showStage(int stage) {
  // The button's title is built from this member, so it has to be set before the button is
  // redrawn.
  m_nShowStage = stage;
  SXAWRD_setLsardndLevelButton();
}

// The cue selects one of three ways. kAsItIs shows the present state; another cue of 0 or less
// shows the state before the last level, without motion; a positive cue is the delay before the
// stars fly, and the level number goes up after them. The result is the time the caller should
// allow. When all levels are won there is no higher number to show, so the present stage is used
// from the start.
float SORVEK_WidgetMain::SXAWRD_playLsardndGotoNextLevelAnimation(float cue) {
  const float starSeconds = SXAWRD_playLsardndStarAnimate(cue);
  const bool allWon = activeStage() > SORVEK_CommonData::m_nMaxStage;
  showStage(cue == kAsItIs || allWon ? activeStage() : stageBeforeLastLevel());
  if (cue <= 0) {
    SXAWRD_checkLsardndBtnIsCanTouch(cue);
    return cue == kAsItIs ? 0 : kLevelUpSeconds;
  }

  // With no next level, a plain wait of the same length keeps the later steps on time.
  Action* rise = allWon ? act::wait(kLevelUpSeconds)
                        : act::sequence({act::call([this] { levelUp(); }), squashAndStretch()});
  // The buttons are unlocked last, after the stars and the level change have played.
  m_pButtonStart->run(act::sequence(
      {act::wait(starSeconds), rise, act::call([this, cue] { SXAWRD_checkLsardndBtnIsCanTouch(cue); })}));
  return starSeconds + kLevelUpSeconds + cue;
}

void SORVEK_WidgetMain::levelUp() {
  // Lifts the button above the bursts, which are added to the same parent at 4.
  m_pButtonStart->setZ(5);
  showStage(activeStage());
  for (const float upward : {1.f, -1.f}) {
    ParticleEffect* burst = ParticleEffect::fromFile("levelUp.plist");
    burst->setPosition(m_pButtonStart->position());
    // The second burst is the first one mirrored top to bottom, so the particles go both ways.
    burst->setScale(1, upward);
    m_pButtonStart->parent()->addChild(burst, 4);
    // Emission stops after 0.5 seconds, and the node stays for one more so that particles already
    // in the air can fade.
    burst->run(act::sequence(
        {act::wait(0.5f), act::call([burst] { burst->stop(); }), act::wait(1), act::removeSelf()}));
  }
}

// First puts the gauge into its starting state, then animates it if there is a positive cue and at
// least one star. With 14 stars before, 3 earned and 20 needed, the text goes from "14/20" to
// "17/20" and the bar from 70 to 85. Returns when the count ends, or 0 if nothing moves.
float SORVEK_WidgetMain::SXAWRD_playLsardndStarAnimate(float cue) {
  const int needed = starsNeeded();
  const int from = starsCollected(/*beforeLastLevel=*/cue != kAsItIs);
  starBox().showGauge(from < needed);
  m_pTextStar->setText(progressText(from, needed));
  m_pBarStar->setPercent(progressPercent(from, needed));
  const int earned = starsOfLastLevel();
  if (cue <= 0 || earned == 0) return 0;

  // For a cue of 0.5 and 3 stars this is 0.5 + 0.6 + 1 = 2.1 seconds, and the method returns 2.6.
  const float landing = cue + kStarSpacingSeconds * earned + kStarRiseAndHoverSeconds;
  for (int star = 0; star < earned; ++star) {
    flyStar(star, earned, cue + kStarSpacingSeconds * star);
    floatPlusOne(*m_pTextStar, landing + 0.1f * star);
  }

  const int to = starsCollected(/*beforeLastLevel=*/false);
  // The growing value has fractions on its way; cutting them off shows 14.6 as "14/20".
  const auto format = [needed](float stars) { return progressText(truncateToInt(stars), needed); };
  // The two waits add up to the landing time, with the sound between them at the cue. The bar
  // below waits equally long, so text and bar grow together.
  m_pTextStar->run(act::sequence({act::wait(cue), soundAction(Sound::StarsFlyIn), act::wait(landing - cue),
                                  Kesto_ContinuousGrowth::create(kCountSeconds, from, to, true, format)}));
  m_pBarStar->run(act::sequence(
      {act::wait(landing), Kesto_LoadingBarTo::create(kCountSeconds, progressPercent(to, needed)),
       act::wait(0.5f), act::call([this, cue] { SXAWRD_checkLsardndStarBtnIsCanTouch(cue); })}));
  return landing + kCountSeconds;
}

// Start and goal are converted to this widget's space, because the star becomes its child. They
// are read now and not after the delay, so button and gauge should stay in place until the star
// arrives.
void SORVEK_WidgetMain::flyStar(int index, int count, float delay) {
  Node* icon = m_pImageStarBar->childTagged(kGaugeIconTag);
  const Vec2 start = Kesto_Tools::SXAWRD_getLsardndRelativePosition(m_pButtonStart, this);
  // Spreads the stars evenly about the middle: three hover at -300, 0 and 300, two at -150 and
  // 150. The division has to be in floating point, or two stars would not be centred.
  const Vec2 hover{width() / 2 + kStarPitch * (index - (count - 1) / 2.f),
                   start.y + m_pButtonStart->height() / 2 + 300};
  const Vec2 goal = Kesto_Tools::SXAWRD_getLsardndRelativePosition(icon, this);

  Sprite* star = Sprite::fromSheet("bright_stars.png");
  star->setPosition(start);
  star->setScale(0);
  addChild(star, 100);
  // The shrinking starts 0.3 seconds into the last flight and ends with it. The icon pulses once
  // the star has arrived and is hidden.
  star->run(act::sequence({
      act::wait(delay),
      act::together(
          {act::fadeIn(0.2f), act::scaleTo(0.5f, 1), act::moveTo(0.5f, hover), act::rotateTo(0.5f, 180)}),
      act::wait(0.5f),
      act::together({act::after(0.3f, act::scaleTo(0.2f, 0.5f)), act::rotateBy(0.5f, 180),
                     act::eased(act::moveTo(0.5f, goal), ease::backIn)}),
      act::hide(),
      act::on(icon, pulseAction()),
      act::removeSelf(),
  }));
}

void SORVEK_WidgetMain::SXAWRD_checkLsardndBtnIsCanTouch(float cue) {
  SXAWRD_checkLsardndStarBtnIsCanTouch(cue);
  m_pButtonFree->setTouchEnabled(true);
}

void SORVEK_WidgetMain::SXAWRD_checkLsardndStarBtnIsCanTouch(float cue) {
  // A negative cue leaves out the last level's stars, so the box is judged by the same count that
  // its gauge shows.
  starBox().setFull(starsCollected(/*beforeLastLevel=*/cue < 0) >= starsNeeded());
}
