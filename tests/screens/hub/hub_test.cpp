/*
 * Moves between the hub's pages by swipes, tabs, drags and the back key, and checks what they show
 * of the save: the level list, the coin counter, the start button and the star box. Wins are
 * written straight into the record instead of being played, and the hub is then opened or entered
 * again to pick them up. Some checks wait for movement to end, while others stop it midway to see
 * the state in between.
 */
#include "data/game_data.h"
#include "data/level_state.h"
#include "data/sounds.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "screens/hub/free_ladder.h"
#include "screens/hub/hub_journey.h"
#include "screens/hub/scene_transition.h"
#include "screens/play/feedback.h"
#include "screens/play/ready_dialog.h"

namespace {

void winLevels(int first, int last, int stars) {
  for (int level = first; level <= last; ++level) playtest::recordWin(level, 1000 * level, stars);
  // Marks the daily bonus as taken at the start time, since it would otherwise open over the hub
  // from level 10 on.
  saveRecord().SXAWRD_setLsardndLastGetDailyBounsTime(engine::HeadlessPlatform::kStartMillis);
}

using HubPages = HubJourney;

TEST_F(HubPages, FollowSwipesTabsAndTheBackKey) {
  awaitHub();
  swipe(-350);
  EXPECT_EQ(settledPage(), Hub::TaskPage);
  EXPECT_GT(find("Button_Select3")->position().y, find("Button_Select2")->position().y);
  swipe(350);
  EXPECT_EQ(settledPage(), Hub::MainPage);

  // One long frame takes the pages all the way, and the tab must still rise.
  click("Button_Select1");
  runFrame(1);
  EXPECT_EQ(settledPage(), Hub::LevelsPage);
  EXPECT_GT(find("Button_Select1")->position().y, find("Button_Select2")->position().y);
  EXPECT_TRUE(find("Label_Empty"));

  pressBack();
  EXPECT_EQ(settledPage(), Hub::MainPage);
  EXPECT_FALSE(engine::stage().wantsToQuit());
  pressBack();
  EXPECT_TRUE(engine::stage().wantsToQuit());
}

TEST_F(HubPages, ADragGoesToTheAxisThatItStartsAlong) {
  winLevels(1, 30, 2);
  awaitHub();
  click("Button_Select1");
  advance(1);
  const auto scrolled = [this] { return list("ListView_Levels").container()->position().y; };
  const float top = scrolled();

  // Moves 350 both ways, so neither axis leads.
  drag({450, 700}, {100, 350});
  EXPECT_EQ(settledPage(), Hub::LevelsPage) << "a diagonal decides nothing";
  EXPECT_EQ(scrolled(), top);

  // Moves 100 across and 400 along the list, so the list takes it. It travels more than 800, as it
  // runs on after the finger lifts.
  drag({300, 700}, {200, 300});
  EXPECT_EQ(settledPage(), Hub::LevelsPage);
  EXPECT_GT(scrolled(), top + 800);

  drag({450, 600}, {100, 500});
  EXPECT_EQ(settledPage(), Hub::MainPage);
  EXPECT_EQ(scrolled(), top) << "a list that was left starts from its top again";
}

TEST_F(HubPages, TheLevelsPageListsBestResultsLatestFirst) {
  winLevels(1, 11, 1);
  winLevels(12, 12, 2);
  awaitHub();
  click("Button_Select1");
  advance(1);
  EXPECT_FALSE(find("Label_Empty"));
  const auto& rows = list("ListView_Levels").items();
  // The results start at rows[1]. With 12 levels, level 12 stands there and level 1 at rows[12].
  const auto star = [&](const char* name) { return rows[1]->find<engine::ImageView>(name)->picture().name; };
  EXPECT_EQ(rows[1]->find<engine::Text>("Label_Level")->text(), "Level 12");
  EXPECT_EQ(rows[1]->find<engine::Text>("Label_Score")->text(), "12,000");
  EXPECT_EQ(star("Image_Star2"), "star_full.png");
  EXPECT_EQ(star("Image_Star3"), "star_empty.png");

  drag({270, 750}, {270, 150});
  advance(2);
  ASSERT_TRUE(rows[12]->isVisible());
  EXPECT_EQ(rows[12]->find<engine::Text>("Label_Level")->text(), "Level 1");
}

using HubCoins = HubJourney;

TEST_F(HubCoins, TheCounterLandsOnTheRecordAlsoWhenAPaymentInterruptsARise) {
  awaitHub();
  setCoins(11000);
  screens::announceCoins();
  step(10);
  EXPECT_EQ(coinsShown(), "10,160");
  step(45);
  // Drops the target from 11000 to 10500 while the counter is still rising, and it must end on the
  // new one.
  setCoins(10500);
  screens::announceCoins();
  advance(1.5f);
  EXPECT_EQ(coinsShown(), "10,500");

  click("Image_CoinBg");
  await<SORVEK_UIFree>();
}

using MainPage = HubJourney;

TEST_F(MainPage, AWinFliesItsStarsIntoTheBoxAndRaisesTheLevel) {
  awaitHub();
  // Seven wins of three stars make 21. The hub first shows level 7 and the 18 stars from before
  // the last win, then counts in the other three.
  winLevels(1, 7, 3);
  SORVEK_UINext::open(SORVEK_NEXT_SCENE::HubAfterWin);
  step();
  ASSERT_TRUE(stepUntil([this] { return page<Hub>(); }));
  const auto& box = *hub().find<engine::Button>("Button_Star");
  EXPECT_EQ(textOf("Button_Start"), "Level 7");
  EXPECT_FALSE(box.isEnabled()) << "18 of 20 stars, until the last three have landed";

  awaitHub();
  EXPECT_EQ(timesHeard(Sound::StarCounted), 3);
  EXPECT_EQ(textOf("Button_Start"), "Level 8");
  EXPECT_TRUE(box.isEnabled());
}

TEST_F(MainPage, AfterTheLastLevelItIsOfferedAgainAndADoubleTapOpensOneDialog) {
  winLevels(200, 200, 1);
  saveRecord().SXAWRD_setLsardndIsFirstInsterCard(false);
  gameData().loadLanguage("zh");
  awaitHub();
  EXPECT_EQ(textOf("Button_Start"), "Max 关卡 200") << "only the word for a level is translated";

  // Worked out once, so the two taps follow each other with no lookup in between.
  const engine::Vec2 pixel = engine::stage().view().toPixel(find("Button_Start")->worldBounds().centre());
  for (int tap = 0; tap < 2; ++tap) {
    touch(engine::TouchPhase::Began, pixel);
    touch(engine::TouchPhase::Ended, pixel);
  }
  await<SORVEK_UIGameReady>();
  EXPECT_EQ(textOf("Label_Level"), "200");
  // One press of the back key has to be enough; a second dialog would still stand in the way of
  // the hub.
  pressBack();
  awaitHub();
}

}  // namespace
