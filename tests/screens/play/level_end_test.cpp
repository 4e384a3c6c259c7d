// The ways out of a level: winning, running out of moves, and quitting.

#include "data/game_data.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "data/sounds.h"
#include "engine/io/log.h"
#include "framework/events.h"
#include "play/game_play.h"
#include "playtest/driver/board_state.h"
#include "screens/journey.h"
#include "screens/play/level_end_dialog.h"
#include "screens/play/no_moves_dialog.h"
#include "screens/play/quit_dialog.h"
#include "screens/play/ready_dialog.h"
#include "screens/play/settings_dialog.h"
#include "screens/play/win_dialog.h"
#include "services/event_names.h"

namespace {

using desktop::VideoOutcome;

// A new player has 10,000 coins, and a start takes 2,000.
constexpr int kCoinsAtStart = 8000;
// Rows of "task.txt".
constexpr int kPlayTask = 1;
constexpr int kWinTask = 2;
// Counts coins spent: the start brings it to 2000, and a bomb bought for 5,000 leaves it there.
constexpr int kSpendTask = 4;

// Sends the completion event straight through the event manager with no request behind it, so a
// test can show that the dialog does not pay for a video it did not ask for.
void broadcastWatchedVideo() {
  Vantor::Kesto_EventManager::getInstance()->SXAWRD_sendLsardndEvent(Vantor::kWatchCompleteEvent, true);
}

// Two moves in a row pay 2 and 3 coins and 300 points, which is two stars.
class Win : public Journey {
 public:
  // 1400 for completion and 700 for two stars make 2100. The 5 coins earned by the moves stay out
  // of it, because a watched video pays this sum again without them.
  static constexpr int kReward = 1400 + 700;
  static constexpr int kCoins = kCoinsAtStart + 5 + kReward;

  // Runs before each test body, so a Win test begins with the dialog just opened and its count-up
  // still ahead.
  Win() {
    useMap(1, "A1 A1 / A2 A2");
    startLevel();
    makeMove();
    makeMove();
    await<SORVEK_UIGameWin>();
  }
};

// The record is read before time advances, so the 8000 + 5 + 2100 = 10105 coins must be saved
// before the labels are counted up. Leaving by Button_Next adds nothing more.
TEST_F(Win, IsSavedAtOnceAndThenCountedUp) {
  EXPECT_EQ(savedCoins(), kCoins);
  EXPECT_EQ(saved("m_nActiveStage"), 2);
  EXPECT_EQ(saved("m_nCollectStarCount"), 2);
  EXPECT_EQ(savedTaskProgress(kPlayTask), 1);
  EXPECT_EQ(savedTaskProgress(kWinTask), 1);

  advance(3);
  EXPECT_TRUE(find("Image_Star_2"));
  EXPECT_FALSE(find("Image_Star_3"));
  EXPECT_EQ(textOf("Panel_GetCompletion/Label_Count"), "1400");
  EXPECT_EQ(textOf("Panel_GetStar/Label_Count"), "700");
  EXPECT_EQ(textOf("Panel_GetStreaks/Label_Count"), "5");
  EXPECT_EQ(textOf("Panel_GetWon/Label_Count"), "2105");

  click("Button_Next");
  awaitHub();
  EXPECT_EQ(savedCoins(), kCoins);
}

// Three things must not pay: an event without a request, a skipped video, and the extra taps and
// event around a rewarded one. The total ends at 10105 + 2100 = 12205.
TEST_F(Win, VideoPaysOnceAndOnlyWhenAskedForAndWatched) {
  advance(3);
  broadcastWatchedVideo();
  host().scriptVideo(VideoOutcome::Skip);
  click("Button_Watch");
  advance(1.5f);
  EXPECT_EQ(savedCoins(), kCoins);

  host().scriptVideo(VideoOutcome::Reward);
  for (int tap = 0; tap < 5; ++tap) click("Button_Watch");
  broadcastWatchedVideo();
  awaitHub();
  EXPECT_EQ(savedCoins(), kCoins + kReward);
}

// Longer than the wait for a video whose result never comes.
constexpr float kNoAnswerSeconds = 301;

TEST_F(Win, AVideoThatNeverAnswersCountsAsFailedAfterAWhile) {
  advance(3);
  host().scriptVideo(VideoOutcome::NoAnswer);
  click("Button_Watch");
  advance(kNoAnswerSeconds);
  EXPECT_FALSE(dialog<SORVEK_UIGameWin>()->isAwaitingVideo());
  host().scriptVideo(VideoOutcome::Reward);
  click("Button_Watch");
  awaitHub();
  EXPECT_EQ(savedCoins(), kCoins + kReward);
}

TEST_F(Win, BackKeyLeavesDuringTheReveal) {
  // No time is advanced between the dialog's opening and this key, so leaving cuts the reveal
  // short. The reward is kept because it was saved already.
  pressBack();
  EXPECT_FALSE(board());
  awaitHub();
  EXPECT_EQ(savedCoins(), kCoins);
}

// After its one move, which pays 2 coins, the two free tiles differ.
class NoMoves : public Journey {
 public:
  static constexpr int kCoins = kCoinsAtStart + 2;

  // Removing the A1 pair leaves the row A2 A3 A2 A3, whose free ends are A2 and A3. Stocks and
  // language have to be set before this call if the dialog is to open with them.
  void getStuck() {
    useMap(1, "A1 A1 / A2 A3 A2 A3");
    startLevel();
    makeMove();
    await<SORVEK_UIGameOver>();
  }

  // A new record holds three of each, so minus three leaves none, and the bomb button then shows a
  // price instead of a count.
  static void emptyStocks() {
    saveRecord().SXAWRD_addLsardndPropsBombCount(-3);
    saveRecord().SXAWRD_addLsardndPropsReshuffleCount(-3);
  }
};

TEST_F(NoMoves, SaysSoInTheLayoutsOwnWordsInEveryLanguage) {
  saveRecord().SXAWRD_setLsardndSelectLanagerName("de");
  gameData().loadLanguage("de");
  getStuck();
  EXPECT_EQ(textOf("Label_Title"), "No more moves");
  EXPECT_EQ(textOf("Label_Content"), "Use a bomb or reshuffle the tiles to play on.");
}

TEST_F(NoMoves, BombComesFromTheStockAndPlaysOn) {
  getStuck();
  EXPECT_EQ(textOf("Button_UseBomb"), "x3");
  click("Button_UseBomb");
  pressBack();
  EXPECT_EQ(saved("m_nPropsBombCount"), 2);
  EXPECT_EQ(savedCoins(), kCoins);
  EXPECT_FALSE(dialog<SORVEK_UIGameEnd>());
}

TEST_F(NoMoves, BombIsBoughtWhenThereIsNone) {
  emptyStocks();
  getStuck();
  EXPECT_EQ(textOf("Button_UseBomb"), "5,000");
  click("Button_UseBomb");
  EXPECT_EQ(savedCoins(), kCoins - 5000);
  EXPECT_EQ(savedTaskProgress(kSpendTask), 2000) << "only the start counts";
  await<SORVEK_UIGameWin>();
}

TEST_F(NoMoves, ReshuffleComesFromTheStock) {
  getStuck();
  click("Button_Reshuffle");
  EXPECT_EQ(saved("m_nPropsReshuffleCount"), 2);
  EXPECT_EQ(saved("m_nPropsBombCount"), 3);
  EXPECT_EQ(savedCoins(), kCoins);
}

TEST_F(NoMoves, ReshuffleIsBoughtOnlyAtItsFullPrice) {
  emptyStocks();
  getStuck();
  // One coin below the price of 6000: the refusal must sound once and take nothing. With exactly
  // 6000 the purchase goes through and leaves 0.
  setCoins(5999);
  click("Button_Reshuffle");
  EXPECT_TRUE(showsNotEnoughCoins());
  EXPECT_EQ(timesHeard(Sound::TileBlocked), 1);
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndCurrentCoin(), 5999);

  setCoins(6000);
  click("Button_Reshuffle");
  EXPECT_EQ(savedCoins(), 0);
  awaitBoard();
  makeMove();
  EXPECT_EQ(playtest::BoardState(*board()).tiles.size(), 2u);
}

TEST_F(NoMoves, VideoGivesOneBombTileOnceInALevel) {
  // After the A1 pair, 24 tiles remain in rows with unlike ends: A2 and A5, A6 and A9, A10 and
  // A13. That is enough for play to go on after the bomb tile and then get stuck a second time.
  useMap(1, "A1 A1 / A2 A3 A4 A5 A2 A3 A4 A5 / A6 A7 A8 A9 A6 A7 A8 A9 / A10 A11 A12 A13 A10 A11 A12 A13");
  startLevel();
  makeMove();
  await<SORVEK_UIGameOver>();
  host().scriptVideo(VideoOutcome::Skip);
  click("Button_AdsBomb");
  advance(1);
  ASSERT_TRUE(dialog<SORVEK_UIGameOver>());

  host().scriptVideo(VideoOutcome::Reward);
  click("Button_AdsBomb");
  awaitBoard();
  EXPECT_THAT(playtest::BoardState(*board()).tiles,
              testing::Contains(testing::Field(&playtest::TileState::card, Card::Bomb)).Times(1));

  do {
    makeMove();
  } while (awaitRest(10));
  await<SORVEK_UIGameOver>();
  EXPECT_FALSE(find("Button_AdsBomb"));

  click("Button_Close");
  EXPECT_EQ(saved("m_nPropsBombCount"), 3) << "the tile was free";
  EXPECT_GT(savedCoins(), kCoins);
}

TEST_F(NoMoves, AVideoThatNeverAnswersLetsThePlayerGiveUpAfterAWhile) {
  getStuck();
  host().scriptVideo(VideoOutcome::NoAnswer);
  click("Button_AdsBomb");
  // This click is ignored while the video is pending, so the dialog must still be there. The same
  // click after the wait gives up.
  click("Button_Close");
  ASSERT_TRUE(dialog<SORVEK_UIGameOver>());
  advance(kNoAnswerSeconds);
  click("Button_Close");
  await<SORVEK_UIGameEnd>();
}

TEST_F(NoMoves, NoOtherWayOutIsTakenWhileTheVideoRuns) {
  getStuck();
  auto* stuck = dialog<SORVEK_UIGameOver>();
  host().scriptVideo(VideoOutcome::Reward);
  // The handlers are called directly, one after another with no time advanced, so the bomb and
  // close calls arrive while the video is pending. Neither may take effect: the stock stays at 3
  // and one video is counted.
  stuck->SXAWRD_playLsardndAds(nullptr);
  stuck->SXAWRD_useLsardndBomb(nullptr);
  stuck->SXAWRD_closeLsardndDialog(nullptr);
  awaitBoard();
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndPropsBombCount(), 3);
  EXPECT_EQ(levelState().SXAWRD_getLsardndGameOverShowAdsCount(), 1);
}

TEST_F(NoMoves, GivingUpKeepsTheCoinsOfPlayAndRetryOffersTheLevelAgain) {
  getStuck();
  click("Button_Close");
  await<SORVEK_UIGameEnd>();
  EXPECT_EQ(savedCoins(), kCoins);
  EXPECT_EQ(savedTaskProgress(kPlayTask), 1);
  EXPECT_EQ(savedTaskProgress(kWinTask), 0);
  advance(1.5f);
  EXPECT_EQ(textOf("Panel_GetWon/Label_Count"), "2");

  click("Button_Replay");
  await<SORVEK_UIGameReady>();
  EXPECT_EQ(textOf("Label_Level"), "1");
  EXPECT_EQ(savedCoins(), kCoins);
  EXPECT_EQ(saved("m_nActiveStage"), 1);
}

TEST_F(NoMoves, BackKeyGivesUpAndThenLeaves) {
  getStuck();
  pressBack();
  await<SORVEK_UIGameEnd>();
  pressBack();
  awaitHub();
}

using Quit = Journey;

TEST_F(Quit, AsksFirstAndHoldsTheBoardMeanwhile) {
  useMap(1, "A1 A1 / A2 A2 / A3 A3");
  startLevel();
  makeMove();
  const auto askToQuit = [this] {
    click("Button_Seting");
    await<SORVEK_UIGameSetting2>();
    click("Button_Quit");
    await<SORVEK_UIGamePause>();
  };

  askToQuit();
  // These five seconds must not break the run of moves: the next move still shows x2 and pays 3
  // coins, which gives 2 + 3 = 5 after quitting.
  advance(5);
  click("Button_No");
  awaitBoard();
  makeMove();
  EXPECT_EQ(textOf("Label_Bei"), "x2");

  askToQuit();
  click("Button_Yes");
  awaitHub();
  EXPECT_EQ(savedCoins(), kCoinsAtStart + 5);
  EXPECT_EQ(saved("m_nActiveStage"), 1);
  EXPECT_EQ(saved("m_nCollectStarCount"), 0);
}

TEST_F(Journey, LayoutWithoutAWidgetIsReportedAndSettlesNothing) {
  awaitHub();
  // With its widgets gone the win dialog cannot be created, and the active stage must stay at 1
  // instead of moving on to 2.
  replaceResource("UIGameWin.csb", R"({"children": [{"name": "Panel_Bottom"}]})");
  levelState().SXAWRD_initLsardnd(1);

  EXPECT_FALSE(SORVEK_UIGameWin::create());
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), 1);
  expectedMissing = engine::missingResources();
  EXPECT_THAT(expectedMissing, testing::Contains("UIGameWin.csb: Button_Next"));
}

}  // namespace
