// The whole game on saves that an earlier build, or someone else while it ran, left in its data folder: what
// it tells the player, and what it keeps aside.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "data/save_record.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "screens/hub/saved_game.h"
#include "services/common_info.h"
#include "support/full_disk.h"

namespace {

const std::string kCutShort = R"({"m_nActiveStage":9,"m_nCur)";

// The texts of the player's kept copies, as the data folder lists them.
std::vector<std::string> keptTexts(const std::string& user) {
  const std::string prefix = "kept_save_" + Vantor::Kesto_CommonInfo::fileNameOf(user) + "_";
  std::vector<std::string> texts;
  for (const auto& entry : std::filesystem::directory_iterator(engine::files().writableFolder())) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0)
      texts.push_back(engine::readFile(entry.path()).value_or("(unreadable)"));
  }
  return texts;
}

class NewPlayer : public SavedGame, public testing::Test {
 protected:
  NewPlayer() : SavedGame("bob_damaged") {}
};

// Earlier builds kept bob's damaged copy under "bob_damaged", which is no save of the player of that id: they
// start as any new player does, from the anonymous player's progress, and hear nothing.
TEST_F(NewPlayer, NamedAsAnEarlierBuildsKeptCopyStartsFromTheAnonymousSave) {
  Json::Value others;
  others["bob_damaged"] = envelope(kCutShort, 57);
  others["userdata"] = envelope(recordAt(9), 90);
  startsAndSaves(Start{"NewPlayerNamedAsAKeptCopy", "", "", 9, 2500, "", nullptr, "bob_damaged",
                       "bob_damaged~", others});
}

class HighestVersion : public SavedGame, public testing::Test {
 protected:
  HighestVersion() : SavedGame(kUser) {
    Json::Value settings;
    settings[kUser] = envelope(recordAt(7), INT_MAX);
    start(engine::writeJson(settings));
  }
};

// Every save stays at the highest version once there, so a record that someone else put in the local copy's
// place at it is told apart by its text.
TEST_F(HighestVersion, ARecordPutInPlaceAtItIsKeptAsideAndToldBeforeTheNextSave) {
  ASSERT_EQ(noticeTold(), "");
  Json::Value settings;
  const std::string restored = envelope(recordAt(30), INT_MAX);
  settings[kUser] = restored;
  ASSERT_TRUE(engine::writeFile(folder() + "settings.json", engine::writeJson(settings)));

  saveRecord().SXAWRD_savaLsardndData();
  EXPECT_EQ(keptTexts(kUser), std::vector{restored});
  EXPECT_EQ(noticeTold(), "newer_save_kept");
  EXPECT_EQ(storedRecord(kUser)["m_nActiveStage"], 7);
}

// What a failed write meant to store never reached the disk, so the copy there is still the game's own.
TEST_F(HighestVersion, ASaveThatFailedAndOneThatLandedTellNothingAndKeepNothing) {
  ASSERT_EQ(noticeTold(), "");
  saveRecord().SXAWRD_addLsardndCurrentCoin(100);
  {
    const FullDisk full;
    saveRecord().SXAWRD_savaLsardndData();
  }
  saveRecord().SXAWRD_savaLsardndData();
  EXPECT_EQ(noticeTold(), "");
  EXPECT_TRUE(keptTexts(kUser).empty());
  EXPECT_EQ(storedRecord(kUser)["m_nCurrentCoin"], 2600);
}

}  // namespace
