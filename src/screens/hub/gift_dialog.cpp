/*
 * Takes a treasure chest from its source and rewards to the payout. While the dialog is being
 * built, the rewards are settled, turned into cards, charged against the player's progress and
 * granted, so the animation and the buttons merely follow what is already saved. The cards hold
 * the rewards that get granted, whereas the list they were made from answers how many coins there
 * are. A claim therefore just reports and closes, and a watched video grants from the same cards
 * again.
 */
#include "screens/hub/gift_dialog.h"

#include <algorithm>

#include "core/math_tools.h"
#include "core/truncate.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/save_record.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "screens/hub/gift_card.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "services/analytics.h"

using namespace engine;
using namespace screens;
using namespace Vantor;

// One row per source. An empty report id means that the coins of that payout are not reported.
struct SORVEK_UIGift::Chest {
  const char* closedPicture;
  const char* openPicture;
  float videoMultiple;
  std::optional<ANALYTICS_BONUS_ID> claimReport;
  std::optional<ANALYTICS_BONUS_ID> videoReport;
};

namespace {

using Type = SORVEK_LotteryRewardType;

constexpr int kFewestCoins = 100;
constexpr int kMostCoins = 500;

constexpr Size kButtonSize{300, 124};
constexpr float kButtonGap = 60;
constexpr int kButtonTitleSize = 40;
constexpr int kCardZ = 100;

void entitle(Button* button, const std::string& title, Font font, const char* style) {
  dressCentred(button, title, {font, style, kButtonTitleSize});
  // The title is placed at 68.2 in a button 124 high, a little above the middle at 62.
  button->title()->setY(kButtonSize.height * 0.55f);
}

void reportCoins(int coins, std::optional<ANALYTICS_BONUS_ID> source) {
  if (source) SORVEK_Analytics::SXAWRD_getLsardndCoinsBonus(coins, *source);
}

}  // namespace

const SORVEK_UIGift::Chest& SORVEK_UIGift::chest() const {
  using Id = ANALYTICS_BONUS_ID;
  // In the order of SORVEK_GIFT_FROM.
  static constexpr Chest kChests[] = {
      {"Treasure chest_2.png", "Open treasure chest_2.png", 2, Id::CompletedLevelsBox,
       Id::CompletedLevelsBox},
      {"Treasure chest_1.png", "Open treasure chest_1.png", 2, Id::StarBox, Id::StarBox},
      {"pushLvBox.png", "Open treasure chest_2.png", 2, std::nullopt, std::nullopt},
      {"pushLvBox.png", "Open treasure chest_2.png", 3, Id::TaskReward, Id::TaskReward},
      {"Treasure chest_2.png", "Open treasure chest_2.png", 3, Id::TimedChest, std::nullopt},
  };
  // The enum value is the row index, so a new source needs its row at the same position.
  return kChests[static_cast<int>(m_eGiftFrom)];
}

SORVEK_UIGift* SORVEK_UIGift::create(SORVEK_GIFT_FROM source, const Rewards& rewards) {
  return initialised(new SORVEK_UIGift(source, rewards));
}

bool SORVEK_UIGift::init() {
  if (!Kesto_UIDialog::init()) return false;
  m_dequeRewardTypes = {Type::Coins,       Type::FreePlay,       Type::BombProp,
                        Type::BombBooster, Type::LightUpBooster, Type::AnimalBooster};
  // These are running totals matched by index with the kinds above: coins take 50 per cent, free
  // plays 30 and the other four 5 each. They must keep rising, because the draw searches them as a
  // sorted range.
  m_dequeRewardWeights = {50, 80, 85, 90, 95, 100};
  m_fVedioMultiple = chest().videoMultiple;

  const Rect visible = stage().visibleRect();
  m_cShowPoint = visible.centre() - Vec2{0, 200};
  m_pImageChest = makePicture(chest().closedPicture, {285, 236});
  m_pImageChest->setPosition(m_cShowPoint.x, visible.top() + 300);
  addChild(m_pImageChest, 1);
  addButtons();

  // The order matters here. The cards must exist before they can be animated or granted, and the
  // progress is used up before the save, so that one write holds both the spent progress and the
  // rewards.
  SXAWRD_initLsardndGift();
  SXAWRD_playLsardndGiftAnimation();
  SXAWRD_completeLsardndProgress();
  SXAWRD_savaLsardndGiftData(1);
  playOpeningSoundOnEnter(*this);
  return true;
}

void SORVEK_UIGift::addButtons() {
  // Half of 300 plus 60 is 180, so the two buttons stand 180 to either side of the middle with a
  // gap of 60 between them.
  const float aside = (kButtonSize.width + kButtonGap) / 2;
  m_pButtonOpen = addButton("Button_Open", 0);
  entitle(m_pButtonOpen, gameData().text("open"), Font::Words,
          SORVEK_CommonData::m_sTextInfoIDButtonYesInGift);
  m_pButtonClaim = addButton("Button_Claim", -aside);
  entitle(m_pButtonClaim, gameData().text("claim"), Font::Words,
          SORVEK_CommonData::m_sTextInfoIDButtonGetInGift);
  m_pButtonWatch = addButton("Button_Watch", aside);
  entitle(m_pButtonWatch, "x2", Font::Numbers, SORVEK_CommonData::m_sTextInfoIDButtonWatchInGift);
  addVideoSign(m_pButtonWatch, 20);
}

Button* SORVEK_UIGift::addButton(const char* name, float offsetX) {
  auto* button = make<Button>(Picture::frame("button_2.png"));
  button->setSize(kButtonSize);
  button->setPosition(m_cShowPoint + Vec2{offsetX, -kButtonSize.height / 2});
  // At zero scale and without touch the button is out of play until popUp brings it in.
  button->setScale(0);
  wire(button, [this, button] { SXAWRD_clickLsardndButton(button); });
  button->setTouchEnabled(false);
  addChild(button, 1, name);
  return button;
}

void SORVEK_UIGift::openLid() {
  m_pImageChest->setPicture(Picture::frame(chest().openPicture));
  m_pImageChest->setSize({322, 270});
  m_pImageChest->renderer()->setFlippedX(true);
}

void SORVEK_UIGift::SXAWRD_initLsardndGift() {
  Rewards& rewards = m_dequeLotteryRewards;
  // Rewards handed in by the caller take precedence. Otherwise the timed chest pays two fixed
  // amounts, and the other sources get coins plus two random draws.
  if (rewards.empty() && m_eGiftFrom == SORVEK_GIFT_FROM::TimedChest) {
    rewards = {{Type::Coins, SORVEK_CommonData::m_nGetTimeCoinCount},
               {Type::FreePlay, SORVEK_CommonData::m_nGetTimeFreeCount}};
  } else if (rewards.empty()) {
    // The remainder lies below 400, so a draw of 1234 gives 34 and the card shows 134 coins. The
    // highest possible amount is 499.
    rewards.push_back({Type::Coins, kFewestCoins + Kesto_MathTools::SXAWRD_randLsardndIntNum() %
                                                       (kMostCoins - kFewestCoins)});
    rewards.push_back(SXAWRD_getLsardndRandomReward());
    rewards.push_back(SXAWRD_getLsardndRandomReward());
  }

  for (const SORVEK_LotteryReward& reward : rewards) {
    SORVEK_GiftSprite* card = SORVEK_GiftSprite::create();
    card->SXAWRD_initLsardndLotterySprite(reward);
    // Keeps the card out of sight until its flight scales it up.
    card->setScale(0);
    addChild(card, kCardZ);
    m_vecGiftSprites.push_back(card);
  }
}

// Draws a number from 0 to 99 and takes the first kind whose running total lies above it: 49 gives
// coins, 50 gives a free play. The drawn kind is then replaced by coins in the table, so its share
// passes to coins; after a free play, coins come up in 80 per cent of the draws.
SORVEK_LotteryReward SORVEK_UIGift::SXAWRD_getLsardndRandomReward() {
  const float draw = Kesto_MathTools::SXAWRD_randLsardndIntNum() % 100;
  const auto slot = std::upper_bound(m_dequeRewardWeights.begin(), m_dequeRewardWeights.end(), draw);
  // The last total is 100 and draws stay below it, so this is reached only when the table has not
  // been filled.
  if (slot == m_dequeRewardWeights.end()) return {};

  const Type type = std::exchange(m_dequeRewardTypes[slot - m_dequeRewardWeights.begin()], Type::Coins);
  return {type,
          type == Type::Coins ? Kesto_MathTools::SXAWRD_randLsardndIntNum(kFewestCoins, kMostCoins) : 1};
}

void SORVEK_UIGift::SXAWRD_savaLsardndGiftData(float coinFactor) {
  for (const SORVEK_GiftSprite* card : m_vecGiftSprites) {
    // This is a copy, so the card keeps its unscaled amount for a second payout. Kinds other than
    // coins ignore the factor and are granted in full on each call.
    SORVEK_LotteryReward reward = card->SXAWRD_getLsardndLotteryReward();
    if (reward.type == Type::Coins) reward.value = truncateToInt(reward.value * coinFactor);
    grant(reward);
  }
  saveRecord().SXAWRD_savaLsardndData();
}

void SORVEK_UIGift::SXAWRD_completeLsardndProgress() {
  SORVEK_UserData& record = saveRecord();
  switch (m_eGiftFrom) {
    case SORVEK_GIFT_FROM::LevelBox:
      // The goal is subtracted instead of the count being set to zero, so a surplus carries over:
      // 7 levels against a goal of 5 leave 2.
      return record.SXAWRD_addLsardndCompleteLevelCount(-record.SXAWRD_getLsardndCompleteLevelDestCount());
    case SORVEK_GIFT_FROM::StarBox:
      return record.SXAWRD_addLsardndCollectStarCount(-record.SXAWRD_getLsardndCollectStarDestCount());
    case SORVEK_GIFT_FROM::TimedChest:
      return record.SXAWRD_resetLsardndGetTimeReward();
    case SORVEK_GIFT_FROM::Present:
    // These two sources have no counter to use up here.
    case SORVEK_GIFT_FROM::Task:
      return;
  }
}

bool SORVEK_UIGift::hasCoins() const {
  return std::any_of(m_dequeLotteryRewards.begin(), m_dequeLotteryRewards.end(),
                     [](const SORVEK_LotteryReward& reward) { return reward.type == Type::Coins; });
}

int SORVEK_UIGift::coinsInside() const {
  int coins = 0;
  for (const SORVEK_LotteryReward& reward : m_dequeLotteryRewards) {
    if (reward.type == Type::Coins) counting::add(coins, reward.value);
  }
  return coins;
}

void SORVEK_UIGift::SXAWRD_clickLsardndButton(Object* sender) {
  if (sender == m_pButtonOpen) {
    SXAWRD_playLsardndShowGiftAnimation();
  } else if (sender == m_pButtonWatch) {
    // Both buttons go before the video starts, so neither can be clicked while its result is
    // pending. An unwatched video brings them back.
    SXAWRD_setLsardndGetButtonVisible(false);
    SXAWRD_showKjhgRewardVedio();
  } else if (sender == m_pButtonClaim) {
    // The coins were granted when the dialog was built; here they are only reported.
    reportCoins(coinsInside(), chest().claimReport);
    SXAWRD_setLsardndGetButtonVisible(false);
    SXAWRD_playLsardndGetGiftAnimate();
  }
}

// The report covers the whole sum, but the grant leaves out the share already paid. With 200 coins
// and a multiple of 3, 600 are reported and 400 more are granted. The claim report is not sent on
// this path, so the first 200 are not counted twice.
void SORVEK_UIGift::SXAWRD_onLsardndWatchVedioResult(bool watched) {
  if (!watched) return SXAWRD_setLsardndGetButtonVisible(true);
  reportCoins(truncateToInt(m_fVedioMultiple * coinsInside()), chest().videoReport);
  SXAWRD_savaLsardndGiftData(m_fVedioMultiple - 1);
  SXAWRD_playLsardndGetGiftAnimate();
}

void SORVEK_UIGift::SXAWRD_setLsardndGetButtonVisible(bool visible) {
  m_pButtonClaim->setVisible(visible);
  m_pButtonWatch->setVisible(visible);
}
