/*
 * Checks when the daily bonus opens on entering the hub, what it pays and how a video raises it.
 * The plain bonus is saved as the dialog opens, and a watched video adds the rest. Offline, a
 * warning takes its place and nothing is paid or saved.
 */
#include "screens/hub/daily_bonus.h"

#include "screens/hub/hub_journey.h"
#include "screens/hub/scene_transition.h"
#include "screens/play/warning_dialog.h"

using desktop::VideoOutcome;

namespace {

class DailyBonus : public HubJourney {
 protected:
  DailyBonus() { saveRecord().SXAWRD_resetLsardndGetTimeReward(); }

  void enterHubAgain() {
    SORVEK_UINext::open(SORVEK_NEXT_SCENE::Hub);
    step(2);
  }
};

TEST_F(DailyBonus, ComesOnceADayFromLevelTen) {
  saveRecord().SXAWRD_setLsardndActiveStage(9);
  awaitHub();
  saveRecord().SXAWRD_setLsardndActiveStage(10);
  enterHubAgain();
  await<SORVEK_UIDailyBouns>();
  EXPECT_EQ(savedCoins(), 11000) << "paid as it opens";
  EXPECT_EQ(savedNumber("m_nFreeCount"), 2);
  EXPECT_EQ(textOf("Button_Props0"), "+1000");
  // In this dialog Button_Watch leaves with the plain bonus and Button_Claim plays the video, as
  // the next test shows.
  click("Button_Watch");
  awaitHub();
  EXPECT_EQ(coinsShown(), "11,000");

  enterHubAgain();
  awaitHub();
  EXPECT_EQ(savedCoins(), 11000);

  stayAway(24 * 3600);
  enterHubAgain();
  await<SORVEK_UIDailyBouns>();
  EXPECT_EQ(savedCoins(), 12000);
}

TEST_F(DailyBonus, AWatchedVideoTriplesTheCoinsAndDoublesTheStarts) {
  saveRecord().SXAWRD_setLsardndActiveStage(10);
  await<SORVEK_UIDailyBouns>();
  host().scriptVideo(VideoOutcome::Skip);
  click("Button_Claim");
  advance(1);
  EXPECT_EQ(savedCoins(), 11000);

  host().scriptVideo(VideoOutcome::Reward);
  click("Button_Claim");
  // This second press must not pay again: 11000 plus 2000 is 13000, and the starts go from 2 to 4.
  press("Button_Claim");
  awaitHub();
  EXPECT_EQ(savedCoins(), 13000);
  EXPECT_EQ(savedNumber("m_nFreeCount"), 4);
}

class DailyBonusOffline : public Journey {
 protected:
  DailyBonusOffline() : Journey([](Driver& game) { game.disconnect(); }) {}
};

TEST_F(DailyBonusOffline, TheWarningComesInItsPlaceAndLeavesTheBonusDue) {
  saveRecord().SXAWRD_setLsardndActiveStage(10);
  const int version = savedVersion();
  await<SORVEK_UIWarning>();
  click("Button_Yes");
  awaitHub();
  // An unchanged version shows that no save was made.
  EXPECT_EQ(savedVersion(), version);
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndCurrentCoin(), savedCoins());
  EXPECT_TRUE(saveRecord().SXAWRD_getLsardndIsCanGetDailyBonus());
}

}  // namespace
