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

}  // namespace
