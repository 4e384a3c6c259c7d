/*
 * Climbs the ladder of rewarded videos in the free dialog: each watched video pays one step, some
 * steps start a wait, and the ladder begins again the next day. The tests share open, watch and
 * close, where watch and close need the dialog that open brings up, and read the step count from
 * the save. Videos succeed unless a test scripts another outcome.
 */
#include "screens/hub/free_ladder.h"

#include <climits>

#include "screens/hub/hub_journey.h"

using desktop::VideoOutcome;

namespace {

class Ladder : public HubJourney {
 protected:
  Ladder() {
    // Keeps the first chest's prompt out of the way of the long waits.
    saveRecord().SXAWRD_resetLsardndGetTimeReward();
    host().scriptVideo(VideoOutcome::Reward);
  }

  void open() {
    awaitHub();
    click("Button_Free");
    await<SORVEK_UIFree>();
  }
  void close() {
    tapAt(closeButton().worldBounds().centre());
    awaitHub();
  }
  // With a second tap, which must not count.
  void watch() {
    click("Button_Watch");
    press("Button_Watch");
    advance(4);
  }
  int savedSteps() const { return savedNumber("m_nPlayRewardVedioIndex"); }

 private:
  // The hidden top bar has a button of the same name.
  engine::Node& closeButton() const { return *find("Panel_1")->parent()->find("Button_Close"); }
};

TEST_F(Ladder, PaysTenStepsWithThreeWaitsAndStartsAfreshTheNextDay) {
  // Running totals after each step, from 10000 coins and 3 bombs: three times 200, three times
  // 250, three times 300, then 500, which makes 12750.
  const struct {
    int coins, freePlays, bombs;
    bool waits;
  } totals[] = {{10200, 0, 3, false}, {10400, 0, 3, false}, {10600, 1, 3, true},  {10850, 1, 3, false},
                {11100, 1, 3, false}, {11350, 2, 3, true},  {11650, 2, 3, false}, {11950, 2, 3, false},
                {12250, 3, 3, true},  {12750, 4, 4, false}};
  open();
  int steps = 0;
  for (const auto& total : totals) {
    SCOPED_TRACE(++steps);
    EXPECT_EQ(textOf("Button_Watch"), "Watch");
    watch();
    if (total.waits) {
      // A wait starts at 15 minutes, and the few seconds spent in watch leave 14:5x on the button.
      EXPECT_THAT(textOf("Button_Watch"), testing::StartsWith("14:5"));
      // Tried during the wait, where it must pay nothing; the totals below would show it.
      watch();
      stayAway(900);
    }
    EXPECT_EQ(savedSteps(), steps);
    EXPECT_EQ(savedCoins(), total.coins);
    EXPECT_EQ(savedNumber("m_nFreeCount"), total.freePlays);
    EXPECT_EQ(savedNumber("m_nPropsBombCount"), total.bombs);
    EXPECT_TRUE(find("Panel_Item" + std::to_string(steps) + "/TagHava"));
  }
  EXPECT_FALSE(find("Button_Watch"));
  close();
  EXPECT_EQ(coinsShown(), "12,750");

  open();
  EXPECT_FALSE(find("Button_Watch")) << "not twice in a day";
  close();
  stayAway(24 * 3600);
  open();
  EXPECT_FALSE(find("Panel_Item1/TagHava"));
  watch();
  EXPECT_EQ(savedSteps(), 1);
  EXPECT_EQ(savedCoins(), 12950);
}

TEST_F(Ladder, AVideoThatFailsPaysNothingAndTheBackKeyDoesNotClose) {
  open();
  for (const VideoOutcome outcome : {VideoOutcome::Skip, VideoOutcome::NoneAvailable}) {
    host().scriptVideo(outcome);
    watch();
    EXPECT_EQ(savedCoins(), 10000);
  }
  dismissHostAlert();
  // The watch below works without another open, so the dialog has outlived the back key.
  pressBack();
  host().scriptVideo(VideoOutcome::Reward);
  watch();
  EXPECT_EQ(savedCoins(), 10200);
}

TEST_F(Ladder, TheHubsDotIsOffDuringAWait) {
  open();
  for (int step = 0; step < 3; ++step) watch();
  close();
  EXPECT_FALSE(showsRemindDot("Button_Free"));
  stayAway(900);
  EXPECT_TRUE(showsRemindDot("Button_Free"));
}

TEST_F(Ladder, AStoredStepOutsideTheLadderCountsAsItsNearestEnd) {
  saveRecord().SXAWRD_updateLsardndPlayRewardVedio();
  saveRecord().SXAWRD_addLsardndPlayRewardVedioIndex(INT_MIN);
  open();
  watch();
  watch();
  EXPECT_EQ(savedCoins(), 10400) << "the first step, twice";
  EXPECT_EQ(savedSteps(), INT_MIN + 2);
  close();

  // From INT_MIN + 2 the first addition reaches only 1, a step inside the ladder. The second goes
  // past what an int can hold and must still end up beyond the last step.
  for (int twice = 0; twice < 2; ++twice) saveRecord().SXAWRD_addLsardndPlayRewardVedioIndex(INT_MAX);
  open();
  EXPECT_FALSE(find("Button_Watch"));
}

}  // namespace
