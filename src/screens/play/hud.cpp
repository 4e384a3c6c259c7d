/*
 * Keeps the counters, stars and buttons of the play screen in step with the save record and the
 * level state. Setting a sum stores the target and a speed; the frame update then rolls the shown
 * value toward it and redraws. What the player owns is thus kept apart from what is shown, which
 * may lag behind. Coins and the stock of bombs and hints are read again when a coin event arrives
 * or a dialog closes.
 */
#include "screens/play/hud.h"

#include <algorithm>
#include <cmath>

#include "core/tools.h"
#include "core/truncate.h"
#include "data/constants.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "data/sounds.h"
#include "engine/actions/actions.h"
#include "engine/render/color_layer.h"
#include "engine/scene/stage.h"
#include "engine/ui/atlas_text.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "framework/motion_actions.h"
#include "framework/state_manager.h"
#include "framework/ui_dialog.h"
#include "play/game_play.h"
#include "screens/play/counter.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/ui_tools.h"

namespace act = engine::act;
using Common = SORVEK_CommonData;

namespace {

constexpr int kCoinPulseTag = 100;
constexpr float kWigglePause = 10;
// 204 of 255, or 80 per cent.
constexpr std::uint8_t kVeilOpacity = 204;
constexpr float kPaleSaturation = 0.4f;

// The characters of the star marks' atlas.
constexpr char kEarnedStar[] = "0";
constexpr char kMissingStar[] = "1";
constexpr char kScoreCaption[] = "Score:%d";
// Where the star bar stands at no score and just before each star.
constexpr float kStarBarStops[] = {0, 50, 70, 85};

}  // namespace

void SORVEK_UIGamePlay::listen() {
  // The free-reward ladder pays coins and bombs over the board, and may be closed before it says so.
  for (const char* event : {Common::m_sMessageUpCoin, Vantor::kDialogCloseEvent}) {
    SXAWRD_addLsardndEventListener(event,
                                   [this](Vantor::Kesto_Event*) { SXAWRD_upLsardndUserCoin(nullptr); });
  }
  SXAWRD_addLsardndEventListener(Common::m_sMessageGameOveerShowAds,
                                 [this](Vantor::Kesto_Event*) { grantVideoBomb(); });
}

// Runs on the m_sMessageGameOveerShowAds event. The use is counted in the level state and the bomb
// is handed over before the state manager is asked to go back to m_sGamePlaying.
void SORVEK_UIGamePlay::grantVideoBomb() {
  levelState().SXAWRD_addLsardndGameOverShowAdsCount(1);
  const engine::Rect visible = engine::stage().visibleRect();
  // Above the visible top, so the bomb starts out of sight.
  const engine::Vec2 aboveScreen{visible.centre().x, visible.top() + 300};
  m_pGamePlay->SXAWRD_rewardLsardndBox(BOX_TYPE_GENERAL, Card::Bomb, aboveScreen, 1, 0);
  m_pGamePlay->SXAWRD_upLsardndLightUpAnimation(0);
  m_pGamePlay->SXAWRD_getLsardndStateManager()->SXAWRD_changeLsardndState(m_pGamePlay->m_sGamePlaying, 0.5f);
}

void SORVEK_UIGamePlay::update(float seconds) {
  SXAWRD_upLsardndCoin(seconds);
  SXAWRD_upLsardndScore(seconds);
  // The countdown runs before the combo display is redrawn, so the ring shows this frame's time
  // and not the last one's.
  runComboCountdown(seconds);
  SXAWRD_upLsardndUIBatterCount();
}

void SORVEK_UIGamePlay::SXAWRD_playLsardndBackAnimaiton(float delay) {
  // Without the veil layer the background keeps its colours too.
  if (!m_pBgColorLayer) return;
  m_pBgColorLayer->run(act::after(delay, act::fadeTo(1.5f, kVeilOpacity)));
  Vantor::Kesto_Tools::SXAWRD_switchLsardndColorStaturation(m_pBgImage, true, kPaleSaturation);
}

void SORVEK_UIGamePlay::SXAWRD_addLsardndCoins(const int& delta, float /*unused*/) {
  // Adds to the target, not to the shown number, so a gain during a roll is not lost.
  int coins = m_nCoin;
  counting::add(coins, delta);
  SXAWRD_setLsardndCoins(coins, true);
}

void SORVEK_UIGamePlay::SXAWRD_setLsardndCoins(const int& value, bool animate) {
  m_nCoin = value;
  if (!animate) {
    m_nShowCoin = value;
    SXAWRD_setLsardndCoinUI(value);
  }
  // The speed equals the distance left, so a roll takes about a second: from 100 to 350 it runs at
  // 250 a second. A falling sum gets a negative speed, and one set without animation gets 0.
  m_nCoinSpeed = m_nCoin - m_nShowCoin;
}

void SORVEK_UIGamePlay::SXAWRD_upLsardndUserCoin(engine::Object* /*sender*/) {
  SXAWRD_setLsardndCoins(saveRecord().SXAWRD_getLsardndCurrentCoin(), true);
  SXAWRD_upLsardndGiveBombCoins();
  SXAWRD_upLsardndGivePromptCoins();
}

void SORVEK_UIGamePlay::SXAWRD_upLsardndCoin(float seconds) {
  // Also ends the pulsing: once the target is reached no new pulse is started.
  if (m_nShowCoin == m_nCoin) return;
  screens::keepPulsing(*m_pLabelCoin, kCoinPulseTag);
  m_nShowCoin = screens::rollToward(m_nShowCoin, m_nCoin, m_nCoinSpeed, seconds);
  SXAWRD_setLsardndCoinUI(m_nShowCoin);
}

void SORVEK_UIGamePlay::SXAWRD_setLsardndCoinUI(const int& value) {
  // A negative value leaves the last text standing.
  if (value < 0) return;
  // Separators count toward the length: up to 5 characters keep size 68, "12,345" gets 65 and
  // "1,234,567" gets 56.
  const std::string text = screens::withThousands(value);
  // Long sums shrink to fit the panel.
  m_pLabelCoin->label()->setFontSize(std::min<float>(68, 83.f - 3 * text.size()));
  m_pLabelCoin->setText(text);
}

void SORVEK_UIGamePlay::SXAWRD_initLsardndScoreStar(const std::array<int, kStarCount>& thresholds) {
  // The thresholds must not fall from one star to the next, since counting stops at the first one
  // not reached. The last is repeated to fill the fourth place.
  m_nStarScore = {thresholds[0], thresholds[1], thresholds[2], thresholds[2]};
}

// A score equal to a threshold earns that star.
int SORVEK_UIGamePlay::starsFor(int score) const {
  int stars = 0;
  while (stars < kStarCount && score >= m_nStarScore[stars]) ++stars;
  return stars;
}

float SORVEK_UIGamePlay::starBarPercent(int score) const {
  const int stars = starsFor(score);
  // The bar stops short of 85 until the last star is earned and then jumps to 100.
  if (stars == kStarCount) return 100;
  const float lastStar = stars > 0 ? m_nStarScore[stars - 1] : 0;
  // With thresholds 1000, 2000 and 3000, a score of 1500 has one star and is half way to the next,
  // so the bar stands half way between 50 and 70, at 60. For a score of 0 or more the divisor is
  // above 0, because the next threshold lies beyond the score and the last star does not.
  const float share = (score - lastStar) / (m_nStarScore[stars] - lastStar);
  return engine::mix(kStarBarStops[stars], kStarBarStops[stars + 1], share);
}

void SORVEK_UIGamePlay::SXAWRD_setLsardndScore(const int& value, bool animate) {
  m_nScore = value;
  // The level state gets the stars of the full score at once, while the stars on screen wait for
  // the rolling number.
  levelState().SXAWRD_setLsardndCurrentStarCount(starsFor(value));
  if (!animate) {
    m_nShowScore = value;
    SXAWRD_setLsardndScoreUI(value, value);
  }
  // Twice the distance a second, so the roll takes about half a second. The difference is taken in
  // double because it could overflow an int.
  m_nScoreSpeed = Vantor::truncateToInt(2 * (static_cast<double>(m_nScore) - m_nShowScore));
}

void SORVEK_UIGamePlay::SXAWRD_upLsardndScore(float seconds) {
  if (m_nShowScore == m_nScore) return;
  const int old = m_nShowScore;
  // Unlike the other counters, the score rounds its step up.
  const int step = Vantor::truncateToInt(std::ceil(m_nScoreSpeed * seconds));
  // The step is already one frame's share, hence the time of 1. A speed of 200 at 60 frames a
  // second gives 3.33, rounded up to 4. A falling score may round up to 0, and rollToward still
  // moves it by 1.
  m_nShowScore = screens::rollToward(old, m_nScore, step, 1);
  SXAWRD_setLsardndScoreUI(m_nShowScore, old);
}

void SORVEK_UIGamePlay::SXAWRD_setLsardndScoreUI(const int& score, const int& old) {
  if (score < 0) return;
  m_pLabelScore->setText(screens::formatOneNumber(kScoreCaption, score));
  const int stars = starsFor(score);
  for (int i = 0; i < kStarCount; ++i) m_pAtlasStar[i]->setText(i < stars ? kEarnedStar : kMissingStar);
  m_pProgressBarStar->setPercent(starBarPercent(score));
  // Sounds as the shown score passes a threshold. A score set without animation passes the same
  // value twice and stays silent.
  if (stars > starsFor(old)) screens::playSound(Sound::StarEarned);
}

void SORVEK_UIGamePlay::SXAWRD_setLsardndCanTouch(bool enable, engine::Widget* keep) {
  engine::Widget* const touchable[] = {m_pImageCoinBg,        m_pButtonBuyCoin,  m_pButtonSetting,
                                       m_pButtonReverse,      m_pButtonGiveBomb, m_pButtonGivePrompt,
                                       m_pButtonGiveReshuffle};
  // While touch is off, `keep` alone still answers; with null none of these widgets does.
  for (engine::Widget* widget : touchable) widget->setTouchEnabled(enable || widget == keep);
}

void SORVEK_UIGamePlay::SXAWRD_showLsardndReverseButton(const bool& show) {
  // Repeated calls with the same state would otherwise restart the fade.
  if (show == m_bIsRerveeBtnShow) return;
  m_bIsRerveeBtnShow = show;
  m_pButtonReverse->setTouchEnabled(show);
  // Hiding is done by opacity and touch, not by visibility, so that the fade out can be seen.
  m_pButtonReverse->setVisible(true);
  // The price fades along with its button.
  m_pButtonReverse->stopAllActions();
  // A fade cut short leaves a value in between, so the new one starts from its proper end.
  m_pButtonReverse->setOpacity(show ? 0 : 255);
  m_pButtonReverse->run(show ? act::fadeIn(0.2f) : act::fadeOut(0.2f));
}

void SORVEK_UIGamePlay::SXAWRD_upLsardndReverseCoins() {
  m_pLabelReversePrice->setText(std::to_string(levelState().SXAWRD_getLsardndBuyReverseCoins()));
}

// Shows either the badge with the count or the coin with the price. The price text itself is not
// set here.
void SORVEK_UIGamePlay::showStock(PropWidgets widgets, int stock) {
  const bool inStock = stock > 0;
  widgets.badge->setVisible(inStock);
  widgets.count->setVisible(inStock);
  widgets.coin->setVisible(!inStock);
  widgets.price->setVisible(!inStock);
  if (inStock) screens::dress(widgets.count, std::to_string(stock), {screens::Font::Numbers, nullptr, 40});
}

void SORVEK_UIGamePlay::SXAWRD_upLsardndGiveBombCoins() {
  showStock(bombWidgets(), saveRecord().SXAWRD_getLsardndPropsBombCount());
}

void SORVEK_UIGamePlay::SXAWRD_upLsardndGivePromptCoins() {
  showStock(hintWidgets(), saveRecord().SXAWRD_getLsardndPropsPromptCount());
}

void SORVEK_UIGamePlay::SXAWRD_upLsardndGiveShuffleCoins() {
  showStock(reshuffleWidgets(), saveRecord().SXAWRD_getLsardndPropsReshuffleCount());
}

void SORVEK_UIGamePlay::SXAWRD_upLsardndGameLanguage(engine::Object* /*sender*/) {
  for (engine::Text* number :
       {m_pLabelCoin, m_pLabelReversePrice, m_pLabelCountBomb, m_pLabelCountPrompt, m_pLabelCountReshuffle}) {
    number->label()->setFont(screens::fontFile(screens::Font::Numbers));
  }
}

void SORVEK_UIGamePlay::SXAWRD_upLsardndAdsInfo(engine::Object* /*sender*/) {
  // Raises the bottom panel by the height of the banner, so the two do not overlap.
  m_pPanelBottom->setPosition(0, SORVEK_UITools::SXAWRD_getLsardndBannerHeight());
}

void SORVEK_UIGamePlay::SXAWRD_playLsardndButtonAnimaiton(engine::Node* button, float delay) {
  // The last step calls this method again with a pause of 10 seconds, so the button wiggles about
  // every 11 seconds. Stopping the button's actions breaks the chain, and it has to be started
  // anew.
  button->run(act::sequence({
      act::wait(delay),
      screens::rockAction(10, 0.1f),
      act::wait(0.5f),
      Vantor::Kesto_JumpAttenuateTo::create(0.2f, button->position(), 50, 2),
      act::call([this, button] { SXAWRD_playLsardndButtonAnimaiton(button, kWigglePause); }),
  }));
}
