/*
 * Shows the combo side of the play screen: how far the combo timer and the next reward have come,
 * which reward is next, and the coins that burst from the board or fly to the coin counter. Coin
 * animations run on the game's top animation layer, start after a delay and take their coins away
 * themselves. Counters are moved by an action that is built when the payment is made but runs with
 * its coin. Times returned by the animations leave out the delay that was passed in.
 */
#include <algorithm>

#include "core/math_tools.h"
#include "core/tools.h"
#include "data/constants.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "data/sounds.h"
#include "engine/actions/actions.h"
#include "engine/render/radial_progress.h"
#include "engine/scene/stage.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "play/game_play.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/hud.h"
#include "screens/play/swoop.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr char kCoinFrame[] = "level_coins.png";
constexpr int kAnnouncedComboLevel = 5;
constexpr char kComboCaption[] = "COMBO %d";
constexpr float kRewardPictureHeight = 100;

// Where the small coins of a burst fan out to.
constexpr Vec2 g_cBatterCoinDirs[] = {{0.5f, 0.866f}, {0.259f, 0.966f}, {-0.259f, 0.966f}, {-0.5f, 0.866f}};

// The coin starts invisible, transparent and at a tenth of its size, so it stays unseen through a
// delay until the caller's sequence shows, fades and scales it. Cascading opacity makes captions
// added to it fade along with it.
engine::Sprite* addHiddenCoin(engine::Node& layer, Vec2 position) {
  auto* coin = engine::Sprite::fromSheet(kCoinFrame);
  coin->setPosition(position);
  coin->setVisible(false);
  coin->setCascadeOpacity(true);
  coin->setOpacity(0);
  coin->setScale(0.1f);
  layer.addChild(coin);
  return coin;
}

// As a child of the coin the caption moves, scales and fades with it; `position` is in the coin's
// own space.
engine::Node* addCaption(engine::Node& coin, const std::string& text, int size, Vec2 anchor, Vec2 position) {
  engine::Text* caption = screens::makeText(text, {screens::Font::Numbers, nullptr, size});
  caption->label()->setTextColor({248, 219, 179});
  // Without the outline it is lost against the ivory tiles.
  caption->label()->setOutline({94, 52, 22}, 8);
  caption->setAnchor(anchor);
  caption->setPosition(position);
  coin.addChild(caption);
  return caption;
}

// How far something this wide, centred on `x` of the layer, must move sideways to show whole.
float shiftIntoView(const engine::Node& layer, float x, float width) {
  // The visible area is brought into the layer's space first, because `x` is given there. With a
  // view from 0 to 1080, something 400 wide at x 100 would start at -100, so the answer is 100; at
  // x 1000 it would end at 1200, so the answer is -120.
  const engine::Rect view = layer.toWorld().inverse().apply(engine::stage().visibleRect());
  return std::max(0.f, view.left() - (x - width / 2)) + std::min(0.f, view.right() - (x + width / 2));
}

// Takes holdSeconds + 0.5 in all.
engine::Action* glimpse(float holdSeconds) {
  return act::sequence({act::fadeIn(0.2f), act::wait(holdSeconds), act::fadeOut(0.3f)});
}

void fanOutCoins(engine::Node& layer, Vec2 from, float delay) {
  for (const Vec2& direction : g_cBatterCoinDirs) {
    // The directions have length 1, so the factor is the distance in layer units. For {0.5, 0.866}
    // and a distance of 300 the goal lies 150 to the right and about 260 up.
    const Vec2 goal = from + direction * Vantor::Kesto_MathTools::SXAWRD_randLsardndFloatNum(220, 350);
    addHiddenCoin(layer, from)
        ->run(act::sequence({
            // The glimpse takes 0.6 seconds and the move 0.5, so a coin has arrived before it is
            // fully faded and removed.
            act::wait(delay),
            act::together({act::show(), act::scaleTo(0.3f, 0.5f), act::moveTo(0.5f, goal), glimpse(0.1f)}),
            act::removeSelf(),
        }));
  }
}

void showRewardPicture(engine::ImageView& view, const std::string& frame) {
  view.setPicture(engine::Picture::frame(frame));
  // The picture's own size is needed before scaling, or the proportions of the picture shown
  // before would remain. A frame of 200 by 250 ends as 80 by 100; one without height is left
  // alone, as it would divide by zero.
  view.sizeToContent();
  if (view.height() > 0) view.setSize(view.size() * (kRewardPictureHeight / view.height()));
}

}  // namespace

void SORVEK_UIGamePlay::SXAWRD_upLsardndUIBatterCount() {
  // Level 0 means no combo, yet it must not index the table at -1. It is treated as level 1 for
  // the label, which reads "x1", while the ring is emptied below.
  const int level = std::clamp(m_nBatterLevel, 1, SORVEK_CommonData::m_nMaxBatterCount);
  const float share = m_fBatterTime / SORVEK_CommonData::m_nBatterValidTime[level - 1];
  m_pBatterTimer->setPercent(m_nBatterLevel == 0 ? 0 : share * 100);
  m_pLabelBatter->setText("x" + std::to_string(level));
}

void SORVEK_UIGamePlay::SXAWRD_upLsardndBatterRewardInfo() {
  // The reward's type must have been set by now: until then its move count is 0, and the count
  // divides below.
  const int steps = SXAWRD_getLsardndBatterRewardInfo(m_nBatterRewardIndex).SXAWRD_getLsardndBatterCount();
  for (int i = 0; i < kRewardLineCount; ++i) {
    m_pRewardLines[i]->setVisible(i < steps);
    // The marks split the ring evenly, one for each move: with 5 moves they stand at 0, -72, -144,
    // -216 and -288 degrees. After 2 of the 5 moves the ring is at 40 per cent.
    m_pRewardLines[i]->setRotation(-360.f / steps * i);
  }
  m_pRewardTimer->setPercent(100.f * m_nBatterRewardCount / steps);
}

std::string SORVEK_UIGamePlay::SXAWRD_getLsardndBatterRewardImage() {
  const SORVEK_BatterRewardInfo& reward = SXAWRD_getLsardndBatterRewardInfo(m_nBatterRewardIndex);
  // The type is used directly as an index, so the rows of kComboPrizes must keep the order of
  // SORVEK_BatterRewardType.
  return screens::kComboPrizes[reward.SXAWRD_getLsardndBatterRewardType()].picture;
}

float SORVEK_UIGamePlay::SXAWRD_playLsardndBatterImageMoveAnimation(float delay) {
  engine::ImageView* view = m_pImageBatterReward;
  // Looked up now rather than after the delay, so the picture belongs to the reward that is
  // current at the call even if the index moves on meanwhile.
  const std::string frame = SXAWRD_getLsardndBatterRewardImage();
  // An earlier swap still running would go on changing the same scale and opacity, and could put
  // its older picture back.
  view->stopAllActions();
  if (delay < 0) {
    showRewardPicture(*view, frame);
    // The swap just stopped may have left the view half shrunk or faded, so both are restored.
    view->setScale(1);
    view->setOpacity(255);
    return 0;
  }
  // The picture is exchanged while the view is at scale 0 and transparent, so the change itself is
  // not seen.
  view->run(act::sequence({
      act::wait(delay),
      act::together({act::fadeOut(0.2f), act::scaleTo(0.2f, 0)}),
      act::wait(0.2f),
      act::call([view, frame] { showRewardPicture(*view, frame); }),
      act::together({act::fadeIn(0.2f), act::scaleTo(0.2f, 1)}),
  }));
  // The swap takes 0.6 seconds once the delay is over; the result adds a tenth to that.
  return 0.7f;
}

// Moves the counters, later, to the sums as they are now, so that payments made at once still count up one
// by one. By then other payments may have shown, or an undo or a purchase may have lowered the sums: a
// counter neither goes back for an old payment nor shows more than the player has.
engine::Action* SORVEK_UIGamePlay::showPayment(bool withScore) {
  // Read when the action is built, so the payment must already be in the save record and the level
  // state by then.
  const int coins = saveRecord().SXAWRD_getLsardndCurrentCoin();
  const int score = levelState().SXAWRD_getLsardndCurrentScore();
  return act::call([this, coins, score, withScore] {
    // If the counter already aims at 120 and this payment stood at 110, it stays at 120; if the
    // player has 50 left by then, it goes to 50.
    SXAWRD_setLsardndCoinsPlayAnimation(
        std::min(std::max(m_nCoin, coins), saveRecord().SXAWRD_getLsardndCurrentCoin()));
    if (!withScore) return;
    SXAWRD_setLsardndScorePlayAnimation(
        std::min(std::max(m_nScore, score), levelState().SXAWRD_getLsardndCurrentScore()));
  });
}

float SORVEK_UIGamePlay::SXAWRD_playLsardndAddBatterAnimation(int coins, Vec2 from, const float& delay,
                                                              bool showScore, bool announceCombo) {
  constexpr float kRiseSeconds = 0.8f;
  engine::Node& layer = *m_pGamePlay->m_pTopAnimateLayer;
  engine::Sprite* coin = addHiddenCoin(layer, from);
  // Lower combos show the coins won but no combo caption.
  if (announceCombo && m_nBatterLevel >= kAnnouncedComboLevel) {
    const std::string text = screens::formatOneNumber(kComboCaption, m_nBatterLevel);
    engine::Node* caption = addCaption(*coin, text, 120, engine::kCentre, {60, coin->height() + 80});
    // The shift is measured in the layer but applied inside the coin; the two agree once the coin
    // has grown to scale 1.
    caption->setX(caption->position().x + shiftIntoView(layer, from.x, caption->width()));
  }
  // Anchored at its left edge, the sum grows to the right however many digits it has, overlapping
  // the coin by 5.
  addCaption(*coin, std::to_string(coins) + "!!", 80, {0, 0.5f}, {coin->width() - 5, coin->height() / 2});
  fanOutCoins(layer, from, delay);

  // The counters start to move in the same step in which the coin appears. The glimpse is matched
  // to the rise: 0.8 seconds for both with the score, 0.6 without, so the coin has just faded out
  // when it is removed.
  coin->run(act::sequence({
      act::wait(delay),
      act::together({showPayment(showScore), act::show(), act::scaleTo(0.2f, 1),
                     act::moveTo(showScore ? kRiseSeconds : 0.6f, from + Vec2{0, 200}),
                     glimpse(showScore ? 0.3f : 0.1f)}),
      act::removeSelf(),
  }));
  // The longer of the two rises, also when the coin took the shorter one.
  return kRiseSeconds;
}

float SORVEK_UIGamePlay::SXAWRD_playLsardndGiveCoinAnimation(Vec2 from, const int& count,
                                                             const float& delay) {
  const Vec2 counter = Vantor::Kesto_Tools::SXAWRD_getLsardndRelativePosition(m_pImageCoin, this);
  float firstArrival = 0;
  for (int i = 0; i < count; ++i) {
    engine::Sprite* coin = screens::addSwoopingIcon(*m_pGamePlay->m_pTopAnimateLayer, kCoinFrame, from);
    coin->setGlobalZ(100);
    engine::Action* way = screens::swoop(from, counter, 300);
    // Flights may differ in length, and the earliest arrival is wanted. The first coin sets the
    // value, since the starting 0 would win each comparison; without coins the answer stays 0.
    firstArrival = i == 0 ? way->duration() : std::min(firstArrival, way->duration());
    coin->run(act::sequence({
        act::wait(delay),
        act::together({act::fadeIn(0.5f), act::scaleTo(0.5f, 0.7f), way}),
        screens::soundAction(Sound::CoinArrive),
        act::removeSelf(),
    }));
  }
  return firstArrival;
}
