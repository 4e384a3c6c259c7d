/*
 * Takes daily tasks from table rows through progress reports and repeats to their JSON form in the
 * save. The fixture writes a small table and has the shared manager read it, so a test starts from
 * the same five tasks unless it loads its own rows. Progress goes in through the manager's reports
 * or straight into a task, and is read back as a vector with one entry per task. A save from the
 * day before restores no progress.
 */
#include "board/tile.h"
#include "data/data_test.h"
#include "data/save_record.h"
#include "data/task_manager.h"
#include "engine/io/json.h"

using testing::ElementsAre;
using Row = SORVEK_TaskConfigInfo;

namespace {

class DailyTasks : public DataTest {
 protected:
  // The rows put the K before or after the number, in either case, and some leave out trailing
  // fields. The member tasks is already bound here, because member initialisers run before the
  // constructor body.
  DailyTasks() {
    load(
        "1\t1\tTS\tK5\t0\t1\t0.1K\t2\n"
        "2\t1\tU\t0.5k\t0\t6\tk0.5\n"
        "3\t2\t\t30\t5\t5\t2\n"
        "4\t3\tt\t2\n"
        "5\t3\t\t9\n");
  }

  void load(const std::string& rows) {
    writeAsset("task.txt", "id\tc\tct\tn\tadd\trt\trc\tt\n" + rows);
    tasks.SXAWRD_initLsardnd();
  }

  // Stops at the first index for which the getter returns null, so the vector is as long as the
  // task list and a comparison also checks the number of tasks.
  std::vector<int> each(const std::function<int(const SORVEK_TaskInfo&)>& property) {
    std::vector<int> values;
    for (unsigned i = 0; const SORVEK_TaskInfo* task = tasks.SXAWRD_getLsardndTaskInfo(i); ++i) {
      values.push_back(property(*task));
    }
    return values;
  }
  std::vector<int> progress() { return each(&SORVEK_TaskInfo::SXAWRD_getLsardndNowCompleteCount); }
  SORVEK_TaskInfo& pairTask() { return *tasks.SXAWRD_getLsardndTaskInfo(2); }

  SORVEK_TaskManager& tasks = dailyTasks();
};

TEST_F(DailyTasks, AreMadeFromTheRowsOfTheTable) {
  // The second and third fields choose the kind together: 1 with TS collects coins, 1 with U uses
  // them, 3 with t wins levels and 3 alone plays them.
  EXPECT_THAT(
      each([](auto& task) { return task.SXAWRD_getLsardndTaskConfigInfo().SXAWRD_getLsardndTaskType(); }),
      ElementsAre(Row::CollectCoins, Row::UseCoins, Row::RemovePairs, Row::WinLevels, Row::PlayLevels));
  // In this table a K stands for 2000: K5 gives 10000 and 0.5k gives 1000, while the plain 30
  // stays 30. The reward 0.1K below gives 200 in the same way.
  EXPECT_THAT(each(&SORVEK_TaskInfo::SXAWRD_getLsardndTaskNeedCompleteCount),
              ElementsAre(10000, 1000, 30, 2, 9));
  EXPECT_THAT(each(&SORVEK_TaskInfo::SXAWRD_getLsardndTaskRewardCount), ElementsAre(200, 0, 2, 0, 0));
  // The second row asks for reward type 6, which reads as 0, and its reward count is 0 as well.
  EXPECT_THAT(each([](auto& task) {
                return task.SXAWRD_getLsardndTaskConfigInfo().SXAWRD_getLsardndTaskRewardType();
              }),
              ElementsAre(1, 0, 5, 0, 0));
}

TEST_F(DailyTasks, EachReportAdvancesItsOwnKindUpToTheNeed) {
  tasks.SXAWRD_collectLsardndCoin(7);
  tasks.SXAWRD_useLsardndCoin(8);
  // Only one of these three reports counts: the gold medal pair and the null box leave the pair
  // task at 1.
  tasks.SXAWRD_pairLsardndBoxs(SORVEK_BaseBox::SXAWRD_createLsardnd(BOX_TYPE_GENERAL, 12), 1);
  tasks.SXAWRD_pairLsardndBoxs(SORVEK_BaseBox::SXAWRD_createLsardnd(BOX_TYPE_GOLD_MEDAL, 12), 1);
  tasks.SXAWRD_pairLsardndBoxs(nullptr, 1);
  // A completed level counts both as won and as played, so these two calls leave one win and two
  // plays.
  tasks.SXAWRD_playLsardndLevel();
  tasks.SXAWRD_completeLsardndLevel();
  EXPECT_THAT(progress(), ElementsAre(7, 8, 1, 1, 2));
  EXPECT_FALSE(tasks.SXAWRD_getLsardndIsHavaTaskReward());

  // The task stands at 7, so a plain addition of INT_MAX would overflow. Progress has to stop at
  // the need of 10000, and the negative report must not take any of it back.
  tasks.SXAWRD_collectLsardndCoin(INT_MAX);
  tasks.SXAWRD_collectLsardndCoin(-5);
  EXPECT_EQ(progress()[0], 10000);
  EXPECT_TRUE(tasks.SXAWRD_getLsardndIsHavaTaskReward());
}

TEST_F(DailyTasks, RepeatTenTimesWithAGrowingNeed) {
  for (int repeat = 1; repeat <= 10; ++repeat) {
    // The need is at most 75 when this runs, so 1000 always fills it. The surplus is lost:
    // progress is 0 after the repeat.
    pairTask().SXAWRD_addLsardndNowCompleteCount(1000);
    ASSERT_EQ(pairTask().SXAWRD_getLsardndTaskStaus(), SORVEK_TaskInfo::RewardReady);
    ASSERT_TRUE(pairTask().SXAWRD_addLsardndTaskCount());
    EXPECT_EQ(pairTask().SXAWRD_getLsardndTaskStaus(), SORVEK_TaskInfo::Running);
    EXPECT_EQ(pairTask().SXAWRD_getLsardndNowCompleteCount(), 0);
    EXPECT_EQ(pairTask().SXAWRD_getLsardndTaskNeedCompleteCount(), 30 + 5 * repeat);
  }
  EXPECT_FALSE(pairTask().SXAWRD_addLsardndTaskCount());
}

TEST_F(DailyTasks, TravelInTheSaveRecordUntilTheDayEnds) {
  pairTask().SXAWRD_addLsardndTaskCount();
  pairTask().SXAWRD_addLsardndNowCompleteCount(4);
  tasks.SXAWRD_useLsardndCoin(5000);
  const Json::Value before = tasks.SXAWRD_getTaskLsardndJsonValue();
  const std::string save = saveRecord().SXAWRD_getLsardndJsonData();

  skipClock(3600);
  // Clears the progress, so that the values checked next can only come from the save.
  tasks.SXAWRD_reLsardndInit();
  saveRecord().SXAWRD_setLsardndDataWithJson(save);
  EXPECT_THAT(progress(), ElementsAre(0, 1000, 4, 0, 0));
  EXPECT_EQ(tasks.SXAWRD_getTaskLsardndJsonValue(), before);

  // The same save is now from the day before, so its progress is dropped and the list gets the
  // current time.
  skipDays(1);
  saveRecord().SXAWRD_setLsardndDataWithJson(save);
  EXPECT_THAT(progress(), ElementsAre(0, 0, 0, 0, 0));
  EXPECT_EQ(tasks.SXAWRD_getLsardndGeneralTaskLastUpdateTime(), nowMillis());
}

// What is refused is counted, so that the save holding it is kept aside; a list too short to restore is no
// refusal, being of the right type.
TEST_F(DailyTasks, AStoredListIsTakenByPositionAsFarAsItMakesSense) {
  const std::string one = R"({"m_nNowCompleteCount":1})";
  // The length of progress matters too: the list is cut to the number of stored entries, so two
  // entries leave two tasks, while a sixth entry adds none. A single entry is too short and leaves
  // all five tasks as they were.
  const struct {
    std::string stored;
    std::vector<int> progress;
    int refused;
  } cases[] = {
      {R"({"TasksInfo":[7,)" + one + "]}", {0, 1}, 1},
      {R"({"TasksInfo":[[],{"m_nNowCompleteCount":1e20},null,"x",)" + one + "," + one + "]}",
       {0, 0, 0, 0, 1},
       4},
      {R"({"TasksInfo":[)" + one + "]}", {0, 0, 0, 0, 0}, 0},
      {R"({"TasksInfo":{"a":1,"b":2}})", {0, 0, 0, 0, 0}, 1},
      {R"({"TasksInfo":[{"m_nNowCompleteCount":"1"},{"m_cTaskCollectPokerInfo":2}]})", {0, 0}, 2},
      {"[1,2]", {0, 0, 0, 0, 0}, 1},
      // Values out of the range in which the game can use them.
      {R"({"m_nGeneralTaskLastUpdateTime":-1,"TasksInfo":[{"m_eTaskStaus":3},{"m_nNowCompleteCount":-1},)"
       R"({"m_cTaskCollectPokerInfo":"1;0"},{"m_nTaskStartTime":-5,"m_nTaskNeedCompleteCount":-2},)" +
           one + "]}",
       {0, 0, 0, 0, 1},
       6},
      {R"({"TasksInfo":[{"m_cTaskCollectPokerInfo":"1,0,3"},{"m_cTaskCollectPokerInfo":"1,-1"},)"
       R"({"m_cTaskCollectPokerInfo":"1,0"},{"m_nNowIndex":-1,"m_nTaskRewardCount":-1}]})",
       {0, 0, 0, 0},
       4},
  };
  for (const auto& c : cases) {
    const Json::Value stored = engine::parseJson(c.stored).value();
    // Judging runs first, while all progress is zero, so that a change made by it would show. It
    // must count the same refusals as restoring does.
    EXPECT_EQ(tasks.refusalsIn(stored), c.refused) << c.stored;
    EXPECT_EQ(progress(), std::vector<int>(5, 0)) << "judging restores nothing";
    EXPECT_EQ(tasks.SXAWRD_setTaskLsardndInfo(stored), c.refused) << c.stored;
    EXPECT_EQ(progress(), c.progress) << c.stored;
    // Brings back all five tasks, since a case may have shortened the list.
    tasks.SXAWRD_reLsardndInit();
  }
}

// What a later build stores in the list or in a task comes back as it was stored. The list's own members
// outlive the day; a task's go with it.
TEST_F(DailyTasks, KeepWhatALaterBuildStoredInThem) {
  Json::Value save = engine::parseJson(saveRecord().SXAWRD_getLsardndJsonData()).value();
  Json::Value& stored = save["m_cTaskInfo"];
  stored["m_nWeeklyRound"] = 4;
  stored["TasksInfo"][1]["m_aBonus"] = engine::parseJson(R"([1,{"x":2}])").value();
  stored["TasksInfo"][1]["m_nNowCompleteCount"] = 6;
  const std::string text = engine::writeJson(save);
  EXPECT_EQ(saveRecord().soundnessOf(text), SORVEK_UserData::Soundness::Whole);

  ASSERT_TRUE(saveRecord().SXAWRD_setLsardndDataWithJson(text));
  EXPECT_EQ(progress()[1], 6);
  EXPECT_EQ(engine::writeJson(tasks.SXAWRD_getTaskLsardndJsonValue()), engine::writeJson(stored));

  skipDays(1);
  ASSERT_TRUE(saveRecord().SXAWRD_setLsardndDataWithJson(text));
  const Json::Value today = tasks.SXAWRD_getTaskLsardndJsonValue();
  EXPECT_EQ(today["m_nWeeklyRound"], 4);
  EXPECT_FALSE(today["TasksInfo"][1].isMember("m_aBonus"));
}

// Applied after another copy, a list restores what it holds and leaves the rest as that copy had it.
TEST_F(DailyTasks, ASecondCopyChangesOnlyWhatItHolds) {
  const auto list = [](const std::string& tasks) { return engine::parseJson(tasks).value(); };
  tasks.SXAWRD_setTaskLsardndInfo(list(R"({"TasksInfo":[{"m_nNowCompleteCount":5},{"m_nNowCompleteCount":7},)"
                                       R"({"m_nNowCompleteCount":2}]})"));
  // The refused -4 and the string leave 5 and 7 in place; only the third task changes, from 2 to
  // 3.
  tasks.SXAWRD_setTaskLsardndInfo(list(R"({"TasksInfo":[{"m_nNowCompleteCount":-4},"x",)"
                                       R"({"m_nNowCompleteCount":3}]})"));
  EXPECT_THAT(progress(), ElementsAre(5, 7, 3));
  tasks.SXAWRD_setTaskLsardndInfo(list(R"({"TasksInfo":7})"));
  EXPECT_THAT(progress(), ElementsAre(5, 7, 3));
}

TEST_F(DailyTasks, AbsurdRowsNeitherOverflowNorSpoilTheSave) {
  load(
      "1\t2\t\t1e38K\t2147483647\t1\tnanK\t1e38\n"
      "2\t1\tS\t-30\t-50\t1\t-7\n");
  // A repeat is where the growth is added to the need: INT_MAX on top of INT_MAX in the first row,
  // -50 in the second. Needs must stay between 0 and INT_MAX.
  for (unsigned i = 0; i < 2; ++i) tasks.SXAWRD_getLsardndTaskInfo(i)->SXAWRD_addLsardndTaskCount();
  tasks.SXAWRD_collectLsardndCoin(-5);
  EXPECT_THAT(each(&SORVEK_TaskInfo::SXAWRD_getLsardndTaskNeedCompleteCount), ElementsAre(INT_MAX, 0));
  EXPECT_THAT(each(&SORVEK_TaskInfo::SXAWRD_getLsardndTaskRewardCount), ElementsAre(0, 0));
  EXPECT_THAT(progress(), ElementsAre(0, 0));
  const std::string save = saveRecord().SXAWRD_getLsardndJsonData();
  EXPECT_EQ(saveRecord().soundnessOf(save), SORVEK_UserData::Soundness::Whole) << save;
}

TEST_F(DailyTasks, ARowSurvivesItsJsonForm) {
  const std::string stored =
      R"({"m_cTaskCompleteCount":"1,0,0.500000,7","m_cTaskRewardCount":"0,2,0.000000,0","m_eTaskPairBoxType":1,)"
      R"("m_eTaskRewardType":4,"m_eTaskType":3,"m_fTaskCompleteTime":7200.0,"m_nTaskAddCount":5,"m_nTaskID":9,)"
      R"("m_nTaskPairBoxPlaceID":12,"m_sTaskName":"3"})"
      "\n";
  Row row;
  row.SXAWRD_setLsardndTaskConfigInfo(engine::parseJson(stored).value());
  // Offers a fraction for a whole number and three parts where the stored string has four. Neither
  // is taken, so the row must still write out the first text.
  row.SXAWRD_setLsardndTaskConfigInfo(
      engine::parseJson(R"({"m_nTaskID":1.5,"m_cTaskRewardCount":"1,0,0.5"})").value());
  EXPECT_EQ(engine::writeJson(row.SXAWRD_toLsardndJsonValue()), stored);

  SORVEK_TaskInfo task(0, row);
  for (const int card : {12, 13}) {
    SORVEK_BaseBox* tile = SORVEK_BaseBox::SXAWRD_createLsardnd(BOX_TYPE_GENERAL, card);
    EXPECT_EQ(tasks.SXAWRD_changleLsardndIsRemoveCard(&task, tile), card == 12);
  }
}

}  // namespace
