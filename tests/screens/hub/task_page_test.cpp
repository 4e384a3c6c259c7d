/*
 * Works the hub's task page by touch and checks what it shows, pays and saves. The fixture first
 * puts two short tasks in the shared daily tasks, which the page displays and the tests also
 * change directly. A test usually sets progress, opens the page and taps a row, then compares
 * labels, coins and the saved record. Progress that should show on opening has to be set before
 * openPage.
 */
#include "core/config.h"
#include "data/task_manager.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "screens/hub/hub_journey.h"
#include "screens/play/ready_dialog.h"

namespace {

class TaskPage : public HubJourney {
 protected:
  // Two pairs for 700 coins, then two plays for a light-up booster; each repeat needs one more.
  TaskPage() {
    replaceResource("taskdes_en.txt", "id\tdes\n3\tMatch %d in 1 day, 100%% %s%n\n6\tLevels to play: %d\n");
    Vantor::Kesto_ConfigTable pairs = rowOf(2, 1, 700), plays = rowOf(3, 5, 1);
    task(kPairs) = SORVEK_TaskInfo(nowMillis(), SORVEK_TaskConfigInfo(&pairs));
    task(kPlays) = SORVEK_TaskInfo(nowMillis(), SORVEK_TaskConfigInfo(&plays));
  }

  // Places in the daily tasks; row turns the same numbers into places in the list.
  static constexpr int kPairs = 0;
  static constexpr int kPlays = 1;
  static constexpr int kSpending = 4;  // as shipped: 8,000 coins

  static SORVEK_TaskInfo& task(int index) { return *dailyTasks().SXAWRD_getLsardndTaskInfo(index); }
  // Far more than the goal of two, so one call completes the task.
  static void complete(int index) { task(index).SXAWRD_addLsardndNowCompleteCount(1000); }

  void openPage() {
    awaitHub();
    click("Button_Select3");
    advance(1);
  }
  engine::Button& row(int index) {
    // The first item of the list is not a task, hence the one added. A wrong index or an item that
    // is no button throws, which fails the test.
    return dynamic_cast<engine::Button&>(*list("ListView_Task").items().at(index + 1));
  }
  void tapRow(int index) { tapAt(row(index).worldBounds().centre()); }

  // Gives one text for each run of the line. The number is a run of its own, so the goal is at
  // index 1.
  std::vector<std::string> description(int index) {
    std::vector<std::string> parts;
    for (engine::Node* child : row(index).renderer()->children()) {
      const auto* line = dynamic_cast<engine::RichText*>(child);
      if (!line) continue;
      for (const engine::Label* run : line->runs()) parts.push_back(run->text());
    }
    return parts;
  }

  // The texts in the reward bubble; empty while it does not show.
  std::string bubble() const {
    std::string texts;
    for (engine::Node* child : hub().children()) {
      // Only image views directly under the hub count, and hidden ones are passed over, so a
      // bubble that has closed gives no text.
      if (!dynamic_cast<engine::ImageView*>(child) || !child->isVisible()) continue;
      for (engine::Node* part : child->children()) {
        if (const auto* text = dynamic_cast<engine::Text*>(part)) texts += text->text();
      }
    }
    return texts;
  }

 private:
  // The goal is 2 for either task, and "add" raises it by 1 with each repeat.
  static Vantor::Kesto_ConfigTable rowOf(int kind, int rewardKind, int reward) {
    Vantor::Kesto_ConfigTable row;
    for (const auto& [field, value] :
         {std::pair{"c", kind}, {"n", 2}, {"add", 1}, {"rt", rewardKind}, {"rc", reward}}) {
      row.SXAWRD_setLsardndInt(field, value);
    }
    return row;
  }
};

TEST_F(TaskPage, ADescriptionTakesOneNumberAndShowsAllElseAsItStands) {
  openPage();
  // The %d takes the goal and %% becomes a single percent sign, while %s and %n stay as plain
  // text.
  EXPECT_THAT(description(kPairs), testing::ElementsAre("Match ", "2", " in 1 day, 100% %s%n"));
  // The number ends the text, and the empty run is what follows it.
  EXPECT_THAT(description(kPlays), testing::ElementsAre("Levels to play: ", "2", ""));
}

TEST_F(TaskPage, ARunningTaskShowsItsRewardUntilThePageMoves) {
  openPage();
  tapRow(kPairs);
  // The "x3" is the video offer, which only a reward in coins has; the booster shows a bare 1.
  EXPECT_EQ(bubble(), "700x3");
  tapRow(kPlays);
  EXPECT_EQ(bubble(), "1");
  drag({270, 500}, {270, 300});
  EXPECT_EQ(bubble(), "");

  advance(1);
  tapRow(kPlays);
  EXPECT_EQ(bubble(), "1");
  pressBack();
  advance(1);
  EXPECT_EQ(bubble(), "");
}

TEST_F(TaskPage, ClaimingPaysOnceAndStartsTheTaskAgainWithAHigherGoal) {
  complete(kPairs);
  openPage();
  EXPECT_TRUE(showsRemindDot("Button_Select3"));
  tapRow(kPairs);
  // The second tap must not pay again: 10,000 and a single 700 make 10,700.
  tapRow(kPairs);
  EXPECT_EQ(savedCoins(), 10700);
  EXPECT_EQ(saved("m_cTaskInfo").toStyledString(),
            dailyTasks().SXAWRD_getTaskLsardndJsonValue().toStyledString());

  awaitOpenChest();
  // Set before the click, so that the outcome is ready when the button asks for the video.
  host().scriptVideo(desktop::VideoOutcome::Reward);
  click("Button_Watch");
  awaitHub();
  // The claim has already paid 700, so the video adds the other 1,400, which makes 12,100.
  EXPECT_EQ(savedCoins(), 10000 + 3 * 700);
  EXPECT_FALSE(showsRemindDot("Button_Select3"));
  EXPECT_EQ(description(kPairs).at(1), "3");
  EXPECT_EQ(row(kPairs).find<engine::Text>("Label_Progress")->text(), "0/3");
  tapRow(kPairs);
  EXPECT_FALSE(dialog());
}

TEST_F(TaskPage, TheLastRepeatEndsInATickAndARewardWithoutCoinsOffersNoVideo) {
  while (task(kPlays).SXAWRD_addLsardndTaskCount()) continue;
  // The loop above has used up the repeats, so this completes the task for the last time and no
  // new goal follows.
  complete(kPlays);
  openPage();
  tapRow(kPlays);
  awaitOpenChest();
  EXPECT_FALSE(find("Button_Watch"));
  click("Button_Claim");
  awaitHub();

  EXPECT_TRUE(row(kPlays).find("Image_Complete")->isShown());
  tapRow(kPlays);
  EXPECT_FALSE(dialog());
  EXPECT_EQ(bubble(), "");
  // Three from the start and the one claimed.
  EXPECT_EQ(savedNumber("m_nInsterLightUpCount"), 4);
}

TEST_F(TaskPage, CoinsSpentOnBoostersShowWithoutLeavingTheHub) {
  // Both stocks go from 3 to 0, so the two presses in the ready dialog buy packs: 5,000 for bombs
  // and 3,000 for light-ups make the 8,000 of the spending task.
  saveRecord().SXAWRD_addLsardndInsterBombCount(-3);
  saveRecord().SXAWRD_addLsardndInsterLightUpCount(-3);
  awaitHub();
  click("Button_Start");
  await<SORVEK_UIGameReady>();
  click("Button_PropBgLeft");
  click("Button_PropBgRight");
  click("Button_Close");
  openPage();
  EXPECT_EQ(row(kSpending).find<engine::Text>("Label_Progress")->text(), "8000/8000");
  EXPECT_TRUE(showsRemindDot("Button_Select3"));
  EXPECT_EQ(savedTaskProgress(kSpending), 8000);
}

TEST_F(TaskPage, ATapWhileThePagesStillSlideClaimsNothingAndLetsThemSettle) {
  complete(kPlays);
  awaitHub();
  swipe(-400);
  // Few enough steps that the pages are still moving when the tap comes.
  step(3);
  tapRow(kPlays);
  EXPECT_FALSE(dialog());
  EXPECT_EQ(settledPage(), Hub::TaskPage);
  // The same tap claims once the page is at rest, which shows that only the sliding held it back.
  tapRow(kPlays);
  await<SORVEK_UIGift>();
}

}  // namespace
