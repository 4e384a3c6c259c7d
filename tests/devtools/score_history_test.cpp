#include "data/constants.h"
#include "data/save_record.h"
#include "support/engine_test.h"

namespace {

using ScoreHistory = EngineTest;

TEST_F(ScoreHistory, TheDeveloperBuildSavesALevelsLatestElevenScores) {
  SORVEK_CommonData::m_bIsBuildMap = true;
  for (int score = 1; score <= 12; ++score) saveRecord().SXAWRD_addLsardndHeightScore("a.tmx", score);
  const std::string text = saveRecord().SXAWRD_getLsardndJsonData();
  EXPECT_THAT(text, testing::HasSubstr(R"("m_mapDebugHeightScore":"a.tmx+12,11,10,9,8,7,6,5,4,3,2")"));

  SORVEK_UserData next;
  next.SXAWRD_setLsardndDataWithJson(text);
  EXPECT_EQ(next.SXAWRD_getLsardndDebugHeightScores(), saveRecord().SXAWRD_getLsardndDebugHeightScores());
}

// A map played by its file enters its stars as level 0, and the build reads that back whole; an entry of the
// history that does not read cleanly is refused.
TEST_F(ScoreHistory, TakesOnlyTheEntriesThatReadCleanly) {
  using Soundness = SORVEK_UserData::Soundness;
  SORVEK_CommonData::m_bIsBuildMap = true;
  saveRecord().SXAWRD_addLsardndCollectStarCount(0, 2);
  saveRecord().SXAWRD_addLsardndHeightScore("a.tmx", 5);
  EXPECT_EQ(saveRecord().soundnessOf(saveRecord().SXAWRD_getLsardndJsonData()), Soundness::Whole);

  SORVEK_UserData next;
  const std::string damaged = R"({"m_mapDebugHeightScore":"a.tmx+5,,3;b.tmx+7,6;c.tmx+;d.tmx+-1"})";
  EXPECT_EQ(next.soundnessOf(damaged), Soundness::PartlyRead);
  next.SXAWRD_setLsardndDataWithJson(damaged);
  EXPECT_THAT(next.SXAWRD_getLsardndDebugHeightScores(),
              testing::ElementsAre(testing::Pair("b.tmx", testing::ElementsAre(7, 6))));
}

}  // namespace
