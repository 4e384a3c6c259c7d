/*
 * Plays the hub's two chests, one opened by waiting and one by collecting stars, through the
 * buttons a player presses, and checks the save after each step. Payment falls at the moment a
 * chest opens, so coins are compared before Button_Claim is pressed. Videos are scripted on the
 * host ahead of the press that asks for them, and the clock is moved by stayAway.
 */
#include <map>

#include "core/math_tools.h"
#include "screens/hub/hub_journey.h"
#include "services/advertise.h"

using desktop::VideoOutcome;
using Reward = SORVEK_LotteryRewardType;

namespace {

constexpr double kFirstWait = 900;
constexpr double kLaterWait = 7200;

using TimedChest = HubJourney;

TEST_F(TimedChest, TheFirstIsPointedOutAndTheHubWorksAgainAfterIt) {
  awaitHub();
  click("Button_GetTimeReward");
  EXPECT_FALSE(dialog()) << "still counting down";
  // Leaves the main page, so that finding it settled there after the wait shows that the prompt
  // brought the hub back.
  click("Button_Select3");

  stayAway(kFirstWait);
  EXPECT_EQ(settledPage(), Hub::MainPage);
  EXPECT_TRUE(find("BgColor"));
  for (const char* other :
       {"Button_Start", "Button_Free", "Button_Seting", "Image_CoinBg", "Button_Select1"}) {
    click(other);
    EXPECT_EQ(settledPage(), Hub::MainPage) << other;
    EXPECT_FALSE(dialog()) << other;
  }

  click("Button_GetTimeReward");
  EXPECT_EQ(savedCoins(), 11000) << "paid as it opens";
  EXPECT_EQ(savedNumber("m_nFreeCount"), 5);
  EXPECT_FALSE(saved("m_bIsFirstGetTimeReward").asBool());
  awaitOpenChest();
  // The back key must not close the chest, as Button_Claim is still there to press after it.
  pressBack();
  click("Button_Claim");
  awaitHub();
  EXPECT_FALSE(find("BgColor"));
  advance(4);
  EXPECT_EQ(coinsShown(), "11,000");
  EXPECT_EQ(savedCoins(), 11000);
  swipe(-350);
  EXPECT_EQ(settledPage(), Hub::TaskPage);
}

TEST_F(TimedChest, AFingerThatIsDownWhenThePromptComesCannotDragItAway) {
  awaitHub();
  // Leaves half a second on the countdown, so the chest falls due during the drag. Its 460 pixels
  // to the left would otherwise turn the page, as 350 do in swipe(-350).
  saveRecord().SXAWRD_updateLsardndWithRealTime(saveRecord().SXAWRD_getLsardndGetTimeRewardCountDown() -
                                                0.5f);
  drag({500, 500}, {40, 500}, 120);
  EXPECT_EQ(settledPage(), Hub::MainPage);
  click("Button_GetTimeReward");
  await<SORVEK_UIGift>();
}

TEST_F(TimedChest, AVideoPaysOnceAndOnlyWhenItWasAskedForAndWatched) {
  saveRecord().SXAWRD_resetLsardndGetTimeReward();
  awaitHub();
  stayAway(kLaterWait);
  EXPECT_FALSE(find("BgColor")) << "only the first is pointed out";
  click("Button_GetTimeReward");
  awaitOpenChest();

  // A completion that no press asked for must pay nothing: the coins stay at the 11000 reached on
  // opening.
  SORVEK_Advertise::SXAWRD_showLsardndRewardVideoComplete(true);
  for (const VideoOutcome outcome : {VideoOutcome::Skip, VideoOutcome::NoneAvailable}) {
    host().scriptVideo(outcome);
    click("Button_Watch");
    advance(1);
    EXPECT_EQ(savedCoins(), 11000);
  }
  dismissHostAlert();

  host().scriptVideo(VideoOutcome::Reward);
  click("Button_Watch");
  step(3);
  // A second completion for the same video must add nothing. The first took 11000 to 13000, which
  // makes three times the chest's 1000 in all.
  SORVEK_Advertise::SXAWRD_showLsardndRewardVideoComplete(true);
  awaitHub();
  EXPECT_EQ(savedCoins(), 13000);
  EXPECT_EQ(savedNumber("m_nFreeCount"), 10);
  click("Button_GetTimeReward");
  EXPECT_FALSE(dialog());
}

using StarBox = HubJourney;

TEST_F(StarBox, OpensOnceForEveryTwentyStars) {
  saveRecord().SXAWRD_addLsardndCollectStarCount(41);
  int coins = 10000;
  for (const int starsLeft : {21, 1}) {
    awaitHub();
    click("Button_Star");
    const SORVEK_UIGift::Rewards rewards = awaitOpenChest().SXAWRD_getLsardndLotterRewards();
    EXPECT_EQ(rewards.size(), 3u);
    for (const SORVEK_LotteryReward& reward : rewards)
      coins += reward.type == Reward::Coins ? reward.value : 0;
    EXPECT_EQ(savedCoins(), coins);
    EXPECT_EQ(savedNumber("m_nCollectStarCount"), starsLeft);
    click("Button_Claim");
  }
  awaitHub();
  click("Button_Star");
  EXPECT_FALSE(dialog());
}

TEST_F(StarBox, DrawsEveryKindButCoinsAtMostOnceAndGrantsWhatItShows) {
  awaitHub();
  Vantor::Kesto_MathTools::SXAWRD_setLsardndTimeSeed(7);
  std::map<Reward, int> total;
  for (int chest = 0; chest < 100; ++chest) {
    const auto rewards = SORVEK_UIGift::create(SORVEK_GIFT_FROM::StarBox)->SXAWRD_getLsardndLotterRewards();
    EXPECT_EQ(rewards[0].type, Reward::Coins);
    // A second reward other than coins must differ from the third. If the second is coins, the
    // third may be of any kind, coins included.
    EXPECT_TRUE(rewards[1].type == Reward::Coins || rewards[1].type != rewards[2].type);
    for (const SORVEK_LotteryReward& reward : rewards) {
      total[reward.type] += reward.value;
      EXPECT_TRUE(reward.type == Reward::Coins ? reward.value >= 100 && reward.value <= 500
                                               : reward.value == 1);
    }
  }
  // Counted before the lines below, since operator[] adds an entry for a kind that was never
  // drawn.
  EXPECT_EQ(total.size(), 6u);
  EXPECT_EQ(savedCoins(), 10000 + total[Reward::Coins]);
  EXPECT_EQ(savedNumber("m_nFreeCount"), total[Reward::FreePlay]);
  EXPECT_EQ(savedNumber("m_nPropsBombCount"), 3 + total[Reward::BombProp]);
  EXPECT_EQ(savedNumber("m_nInsterBombCount"), 3 + total[Reward::BombBooster]);
  EXPECT_EQ(savedNumber("m_nInsterAnimalCount"), 3 + total[Reward::AnimalBooster]);
  EXPECT_EQ(savedNumber("m_nInsterLightUpCount"), 3 + total[Reward::LightUpBooster]);
}

}  // namespace
