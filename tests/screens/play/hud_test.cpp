/*
 * Plays moves on a real board and checks what its display makes of them: combo, coins, score,
 * stars, rewards and props. Most tests open a level of free pairs, make moves at a fixed pace and
 * compare the labels with the save record and the level state. The labels roll to their sums, so a
 * test lets time pass before it reads them, while the stored numbers can be read at once.
 */
#include "screens/play/hud.h"

#include "data/game_data.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "data/sounds.h"
#include "engine/scene/stage.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "play/game_play.h"
#include "playtest/driver/board_state.h"
#include "screens/hub/free_ladder.h"
#include "screens/journey.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;

// Searches the whole tree below the node, itself included, for texts with exactly this wording,
// and adds their bounds to what the list already holds.
void collectTexts(engine::Node& node, const std::string& wording, std::vector<engine::Rect>& found) {
  const auto* text = dynamic_cast<engine::Text*>(&node);
  if (text && text->text() == wording) found.push_back(node.worldBounds());
  for (engine::Node* child : node.children()) collectTexts(*child, wording, found);
}

class Hud : public Journey {
 public:
  // Twenty-one pairs, all of them free.
  void open(int level) {
    std::string tiles;
    for (int card = 1; card <= 21; ++card) {
      const std::string tile = "A" + std::to_string(card) + " ";
      // Three pairs to a row, parted by dots: "A1 A1 . A2 A2 . A3 A3 /".
      tiles += tile + tile + (card % 3 == 0 ? "/" : ". ");
    }
    useMap(level, tiles);
    awaitHub();
    // Opened directly and not through the ready dialog, so the start price is not taken and the
    // coins stay at 10000.
    openLevel(std::to_string(level), 1);
    awaitBoard();
  }

  SORVEK_UIGamePlay& hud() { return *board()->SXAWRD_getLsardndUIGamePlay(); }
  static int coins() { return saveRecord().SXAWRD_getLsardndCurrentCoin(); }
  static int score() { return levelState().SXAWRD_getLsardndCurrentScore(); }

  void makeMoves(int count) {
    for (int move = 0; move < count; ++move) {
      makeMove();
      // Half a second a move keeps well within the three seconds after which the combo lapses.
      advance(0.5f);
    }
  }

  std::vector<int> rewards(int count) {
    std::vector<int> types;
    for (int i = 0; i < count; ++i)
      types.push_back(hud().SXAWRD_getLsardndBatterRewardInfo(i).SXAWRD_getLsardndBatterRewardType());
    return types;
  }
};

TEST_F(Hud, ComboPaysMoreWithEachMoveUpToLevelTenAndEveryFifthEarnsCoinsOnLevelOne) {
  open(1);
  makeMoves(4);
  EXPECT_EQ(coins(), 10000 + 2 + 3 + 4 + 5);
  makeMoves(7);
  EXPECT_EQ(textOf("Label_Bei"), "x10");
  // Moves 1 to 8 pay 2 to 9 coins, 44 in all, and moves 9 to 11 pay 10 each.
  EXPECT_EQ(levelState().SXAWRD_getLsardndStreakCoin(), 44 + 3 * 10);
  EXPECT_EQ(timesHeard(Sound::ComboLast), 2);

  advance(5);
  // 10000, the 74 of the moves, and 1000 for each of the two rewards, at the fifth and the tenth
  // move.
  EXPECT_EQ(textOf("Label_Coin"), "12,074");
  EXPECT_EQ(textOf("Label_Score"), "Score:6700");
  EXPECT_EQ(timesHeard(Sound::CoinArrive), 40);
}

TEST_F(Hud, OnlyAMoveAnnouncesTheComboAndItsCaptionStaysOnTheScreen) {
  open(2);
  makeMoves(4);
  const engine::Rect screen = engine::stage().visibleRect();
  for (const bool isMove : {true, false}) {
    hud().SXAWRD_addLsardndBatterCoin({screen.left(), screen.centre().y}, isMove, 0, false, true, false);
  }
  advance(0.4f);

  std::vector<engine::Rect> captions;
  collectTexts(*board(), "COMBO 5", captions);
  ASSERT_EQ(captions.size(), 1u);
  // The step was made right at the left edge, where a centred caption would be half cut off; it
  // must be moved in to start at the edge.
  EXPECT_NEAR(captions[0].left(), screen.left(), 1);
}

TEST_F(Hud, ScoreAndComboCaptionsReadAlikeInEveryLanguage) {
  gameData().loadLanguage("zh");
  open(2);
  // The opening text has a space after the colon, while the text written once the score has
  // changed has none.
  EXPECT_EQ(textOf("Label_Score"), "Score: 0");
  makeMoves(5);
  std::vector<engine::Rect> captions;
  collectTexts(*board(), "COMBO 5", captions);
  EXPECT_EQ(captions.size(), 1u);
  advance(2);
  EXPECT_EQ(textOf("Label_Score"), "Score:" + std::to_string(score()));
}

TEST_F(Hud, ComboLapsesAfterThreeSecondsAndLosesItsSteps) {
  open(2);
  makeMoves(4);
  // makeMoves has already let 0.5 s pass since the last move, so these checks fall at 2.8 s and
  // 3.2 s.
  advance(2.3f);
  EXPECT_EQ(textOf("Label_Bei"), "x4");
  advance(0.4f);
  EXPECT_EQ(textOf("Label_Bei"), "x1");
  EXPECT_EQ(hud().comboState().steps, 0);
}

TEST_F(Hud, LaterLevelsOfferCoinsOnceAndOtherwiseTilesThatJoinTheBoard) {
  open(2);
  const std::vector<int> queue = rewards(60);
  EXPECT_THAT(
      std::vector(queue.begin(), queue.begin() + 2),
      testing::UnorderedElementsAre(BATTER_REWARD_COIN, AnyOf(BATTER_REWARD_BOMB, BATTER_REWARD_PROMPT)));
  // Sixty entries are read ahead without playing, enough to show that the coins do not come round
  // again.
  EXPECT_THAT(queue, testing::Contains(BATTER_REWARD_COIN).Times(1));
  EXPECT_THAT(queue, testing::Contains(BATTER_REWARD_LIGHTUP));

  // Steps without moves, so that the tile is not played at once.
  for (int step = 0; step < 5 + 7; ++step) hud().SXAWRD_addLsardndBatter(0);
  awaitBoard();
  // Five steps earn the first reward and seven more the second. One of the two pays 1000 coins,
  // the other puts a tile on the board.
  EXPECT_EQ(coins(), 11000);
  EXPECT_THAT(playtest::BoardState(*board()).tiles,
              testing::Contains(testing::Field(&playtest::TileState::actsAlone, true)).Times(1));
}

TEST_F(Hud, RewardListNamesItsRewards) {
  open(2);
  levelState().SXAWRD_initLsardnd(3);
  // A second display takes the list, so the counts read below do not come from the one in play.
  auto* fresh = SORVEK_UIGamePlay::create(board());
  fresh->SXAWRD_initLsardndBatterRewards("7,B,C,Z,A,");
  std::vector<int> steps;
  for (int i = 0; i < 5; ++i)
    steps.push_back(fresh->SXAWRD_getLsardndBatterRewardInfo(i).SXAWRD_getLsardndBatterCount());
  EXPECT_THAT(steps, ElementsAre(5, 7, 7, 9, 5));
}

TEST_F(Hud, UndoInMidAnimationTakesTheMoveBackButLeavesItsReward) {
  open(1);
  makeMoves(4);
  const int coinsBefore = coins();
  makeMove();
  click("Button_Reverse");
  // The fifth move had earned the reward; the undo sets the level, the steps and the place in the
  // reward list back to where four moves had left them.
  stepUntil([this] { return hud().comboState().level == 4; });
  EXPECT_EQ(hud().comboState().steps, 4);
  EXPECT_EQ(hud().comboState().rewardIndex, 0);

  // The reward's 1000 coins pay for the undo.
  advance(5);
  // From 10,014: the move's 6 coins come and go, and so do the reward's 1000.
  EXPECT_EQ(coins(), coinsBefore);
  EXPECT_EQ(textOf("Label_Coin"), "10,014");
  EXPECT_EQ(textOf("Label_Score"), "Score:1100");
  EXPECT_EQ(score(), 1100);
}

TEST_F(Hud, StarsAndTheirBarFollowTheScore) {
  open(1);
  hud().SXAWRD_initLsardndScoreStar({1000, 2000, 4000});
  const struct {
    int score, stars;
    // The stars sit at 50, 70 and 85 percent, with a straight run between them: 1500 is halfway
    // from 50 to 70, and 3000 halfway from 70 to 85. The third star fills the bar. The last case
    // falls back below the first star, so stars can be lost again.
    float percent;
  } cases[] = {{0, 0, 0},        {500, 0, 25},   {1000, 1, 50},   {1500, 1, 60},
               {3000, 2, 77.5f}, {4000, 3, 100}, {999, 0, 49.95f}};
  for (const auto& c : cases) {
    hud().SXAWRD_setLsardndScore(c.score, true);
    advance(1);
    EXPECT_EQ(levelState().SXAWRD_getLsardndCurrentStarCount(), c.stars) << c.score;
    EXPECT_NEAR(static_cast<engine::LoadingBar*>(find("ProgressBarStar"))->percent(), c.percent, 0.01)
        << c.score;
    EXPECT_EQ(textOf("AtlasLabel_Star2"), c.stars >= 2 ? "0" : "1") << c.score;
  }
  // Once for each star on the way up; the fall to 999 makes no such sound.
  EXPECT_EQ(timesHeard(Sound::StarEarned), 3);
}

TEST_F(Hud, PropShowsItsPriceOnceTheStockIsGone) {
  // Leaves one of the three that a new player has, so that a single use empties the stock.
  saveRecord().SXAWRD_addLsardndPropsPromptCount(-2);
  open(1);
  EXPECT_EQ(textOf("Panel_GivePrompt/Label_Count"), "1");
  EXPECT_FALSE(find("Panel_GivePrompt/Label_Price"));
  click("Panel_GivePrompt/Button_Give");
  EXPECT_EQ(textOf("Panel_GivePrompt/Label_Price"), "x2000");
  EXPECT_FALSE(find("Panel_GivePrompt/Label_Count"));
}

TEST_F(Hud, CoinPanelOpensTheLadderOverThePausedBoardAndShowsWhatItPaid) {
  open(1);
  makeMove();
  click("Image_Coin_Bg");
  await<SORVEK_UIFree>();
  // Longer than a combo lasts, so the level of 1 checked at the end shows that its clock stood
  // still under the dialog.
  advance(4);
  host().scriptVideo(desktop::VideoOutcome::Reward);
  click("Button_Watch");
  advance(0.25f);
  click("Button_Close");
  advance(2);
  // 10000, 2 for the move and 200 for the video.
  EXPECT_EQ(textOf("Label_Coin"), "10,202");
  EXPECT_EQ(hud().comboState().level, 1);
}

}  // namespace
