/*
 * Starts the whole game on different screens, without a network and on damaged files, and follows
 * the transitions between the hub and a board. The launch, loading and damaged install tests each
 * build a driver of their own, since they change its options or surroundings before the game
 * loads; the transition tests use the one from HubJourney. Game time moves only as a test steps
 * it. Waits are used to reach a page, and fixed steps where the state halfway through matters.
 */
#include <gmock/gmock.h>

#include "data/game_data.h"
#include "data/level_state.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "play/game_play.h"
#include "screens/hub/hub_journey.h"
#include "screens/hub/loading.h"
#include "screens/hub/scene_transition.h"
#include "screens/play/ready_dialog.h"
#include "screens/play/ui_tools.h"

using testing::Contains;
using testing::Not;

namespace {

// Width and height are the screen's pixels; visible is the part of the design shown on it, in
// design units.
struct Screen {
  int width, height;
  engine::Size visible;
  // How far the top panel sits below the visible top, in design units.
  float notch;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << 'x' << screen.height; }

class Launch : public testing::TestWithParam<Screen> {};

TEST_P(Launch, FitsTheDesignToTheScreenAndKeepsTheHubsButtonsOnIt) {
  engine::HeadlessOptions options;
  options.width = GetParam().width;
  options.height = GetParam().height;
  playtest::Driver game(options);
  game.load();

  const engine::Rect visible = engine::stage().visibleRect();
  // The half unit of tolerance covers rounded sizes such as 2133.3.
  EXPECT_NEAR(visible.size.width, GetParam().visible.width, 0.5f);
  EXPECT_NEAR(visible.size.height, GetParam().visible.height, 0.5f);
  EXPECT_NEAR(game.find("Panel_Top")->worldBounds().top(), visible.top() - GetParam().notch, 0.5f);
  for (const char* name : {"Image_CoinBg", "Button_Seting", "Button_Select1", "Button_Select3",
                           "Button_GetTimeReward", "Button_Star", "Button_Start"}) {
    const engine::Rect box = game.find(name)->worldBounds();
    // Two opposite corners inside the visible rectangle prove that the whole box is inside, as
    // both have upright sides.
    EXPECT_TRUE(visible.contains(box.origin) && visible.contains({box.right(), box.top()})) << name;
  }
}

// The design is 1200 wide and grows in height: 1080x1920 gives 1920 * 1200 / 1080 = 2133.3. Below
// a height of 2048 the width grows instead, so 1200x1920 gives 2048 * 1200 / 1920 = 1280. The
// width stops at 1536, as the landscape screen shows.
INSTANTIATE_TEST_SUITE_P(Screens, Launch,
                         testing::Values(Screen{1080, 1920, {1200, 2133.3f}, 0},
                                         Screen{1000, 1900, {1200, 2280}, 0},
                                         Screen{1080, 2340, {1200, 2600}, 60},
                                         Screen{1200, 1920, {1280, 2048}, 0},
                                         Screen{1920, 1080, {1536, 2048}, 0}));

TEST(Loading, ReachesTheHubWithoutANetwork) {
  playtest::Driver game;
  game.disconnect();
  ASSERT_TRUE(game.start());
  game.step(100);
  // Still loading after 100 steps, and at the hub within the short wait that follows: together
  // they bound how long loading takes offline.
  EXPECT_TRUE(game.page<SORVEK_UILoading>());
  EXPECT_TRUE(game.stepUntil([&] { return game.page<SORVEK_UISelectLevel>(); }, 1));
  EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

TEST(Loading, SpeaksTheSystemsLanguageAtFirstAndThenTheOneLastUsedButSaysLoadingInAll) {
  playtest::Driver game({}, {"", "de"});
  ASSERT_TRUE(game.start());
  // Builds a new loading page on each call, so the word is read under the language loaded at that
  // moment.
  const auto word = [] { return SORVEK_UILoading::create()->find<engine::Label>("Label_Loading")->text(); };
  EXPECT_EQ(word(), "Loading");
  EXPECT_EQ(gameData().text("play"), "Spielen");
  gameData().loadLanguage("zh");
  EXPECT_EQ(word(), "Loading");
  EXPECT_EQ(gameData().text("play"), "开始");
}

using Transition = HubJourney;

TEST_F(Transition, RunsOnceHoweverOftenItIsAskedForAndIgnoresTheBackKey) {
  useMap(1, "A1 A1");
  awaitHub();
  levelState().SXAWRD_initLsardnd(1);
  // A weak pointer, so it turns false when the old hub is destroyed and does not keep it alive.
  const engine::Weak<Hub> oldHub = &hub();

  SORVEK_UINext::open(SORVEK_GamePlay::create());
  // Asked while the first transition runs, so it must be ignored: the board comes below, not the
  // hub.
  SORVEK_UINext::open(SORVEK_NEXT_SCENE::Hub);
  step(2);
  pressBack();
  EXPECT_FALSE(oldHub) << "the old scene goes as the transition opens";
  // The two advances close in on the end of the transition: it still shows after the first and has
  // given way to the board after the second. A change to its length shows up here.
  advance(1.3f);
  EXPECT_TRUE(page<SORVEK_UINext>());
  advance(0.4f);
  EXPECT_TRUE(board());
  EXPECT_EQ(levelState().SXAWRD_getLsardndCurrentLevel(), 1);
  EXPECT_FALSE(engine::stage().wantsToQuit());

  SORVEK_UINext::open(SORVEK_NEXT_SCENE::HubAfterQuit);
  awaitHub();
  EXPECT_EQ(levelState().SXAWRD_getLsardndCurrentLevel(), 0);
}

// A board is handed to its transition; one asked for without it must not end the game.
TEST_F(Transition, ToABoardThatWasNotHandedOverGoesBackToTheHubWithAWord) {
  // The plus turns each lambda into a plain function pointer, which gives both the one type that
  // the list needs.
  for (const auto ask : {+[] { SORVEK_UINext::open(SORVEK_NEXT_SCENE::Board); },
                         +[] { SORVEK_UINext::open(static_cast<SORVEK_GamePlay*>(nullptr)); }}) {
    awaitHub();
    ask();
    step(2);
    ASSERT_TRUE(page<SORVEK_UINext>());
    awaitHub();
    EXPECT_FALSE(engine::stage().wantsToQuit());
  }
  // One message for each of the two ways of asking.
  expectedMessages.assign(2, "The game's files are damaged. Please install it again.");
}

TEST_F(Transition, AfterARetryTheHubOpensTheReadyDialog) {
  saveRecord().SXAWRD_setLsardndActiveStage(3);
  awaitHub();
  SORVEK_UINext::open(SORVEK_NEXT_SCENE::HubAfterRetry);
  await<SORVEK_UIGameReady>();
  EXPECT_EQ(textOf("Label_Level"), "3");
  pressBack();
  awaitHub();
}

TEST_F(Transition, ReloadingSwapsTheSceneSetsFolder) {
  awaitHub();
  // The matchers below heed case: the added folder must be gone, and exactly one path with "scene"
  // must remain.
  engine::files().addSearchPath("Old_SCENE");
  SORVEK_UINext::open(SORVEK_NEXT_SCENE::HubReloaded);
  step(2);
  awaitHub();
  EXPECT_THAT(engine::files().searchPaths(), Not(Contains(testing::HasSubstr("SCENE"))));
  EXPECT_THAT(engine::files().searchPaths(), Contains(testing::HasSubstr("scene")).Times(1));
}

TEST(DamagedInstall, AHubThatCannotBeBuiltEndsTheGameWithAMessage) {
  const engine::TemporaryFolder damaged;
  // The layout parses but lacks ListView_Task, so the hub fails over a missing part and not over
  // an unreadable file.
  ASSERT_TRUE(
      engine::writeFile(damaged.path() + "WidgetTask.csb", R"({"children": [{"name": "Panel_Item"}]})"));
  playtest::Driver game;
  // Added before start, so the damaged layout is already in the search paths when the hub is
  // built.
  engine::files().addSearchPath(damaged.path());
  ASSERT_TRUE(game.start());

  EXPECT_TRUE(game.stepUntil([] { return engine::stage().wantsToQuit(); }));
  EXPECT_EQ(game.messageBoxes().size(), 1u);
  EXPECT_THAT(engine::missingResources(),
              testing::ElementsAre(
                  testing::AllOf(testing::HasSubstr("WidgetTask.csb"), testing::HasSubstr("ListView_Task"))));
}

}  // namespace
