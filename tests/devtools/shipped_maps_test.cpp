/*
 * Deals the levels from 1 to m_nMaxStage in turn and stops at the first that raises a message box
 * or is not in play after 20 one-second frames.
 */
#include <gtest/gtest.h>

#include "data/constants.h"
#include "play/game_play.h"
#include "playtest/driver/driver.h"

namespace {

class ShippedMaps : public testing::Test, public playtest::Driver {};

// The developer build also counts the tiles of every face when it deals.
TEST_F(ShippedMaps, AreBuiltAndDealtWithoutAComplaint) {
  ASSERT_TRUE(SORVEK_CommonData::m_bIsDebug);
  load();
  for (int level = 1; level <= SORVEK_CommonData::m_nMaxStage; ++level) {
    openLevel(std::to_string(level), level);
    for (int seconds = 0; seconds < 20 && !board()->isInPlay(); ++seconds) runFrame(1);
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(messageBoxes().empty()) << "level " << level << ": " << messageBoxes().front().text;
    ASSERT_TRUE(board()->isInPlay()) << "level " << level;
    closeLevel();
  }
}

}  // namespace
