#pragma once

// The whole game started on a player's saved copies in its data folder, and the notices that it tells of
// them.

#include <gtest/gtest.h>
#include <json/value.h>

#include <string>
#include <vector>

#include "data/game_data.h"
#include "data/save_record.h"
#include "desktop/host/overlay.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/text/label.h"
#include "playtest/driver/driver.h"
#include "screens/hub/daily_bonus.h"
#include "support/envelope.h"
#include "support/kept_copies.h"

inline constexpr char kUser[] = "ann";

inline std::string recordAt(int level) {
  return R"({"m_nActiveStage":)" + std::to_string(level) + R"(,"m_nCurrentCoin":2500})";
}

// Either copy may be missing; the one kept aside is named by the text that it was stored as. The local
// copy is stored in the settings as it stands, a text or any other value, under the key of the player's
// own; the settings hold besides it the other entries, which stay as they are.
struct Start {
  const char* name;
  Json::Value local;
  std::string cloud;
  int level, coins;
  std::string keptAside;
  const char* notice;  // the key of the text told, or null for none
  std::string user = kUser;
  std::string key = kUser;
  Json::Value otherEntries = Json::Value(Json::objectValue);
};

inline void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

inline constexpr const char* kSaveNotices[] = {"damaged_save",
                                               "damaged_save_over_older",
                                               "damaged_cloud_copy",
                                               "damaged_local_copy",
                                               "nothing_read",
                                               "settings_from_previous",
                                               "newer_save_kept",
                                               "save_not_kept",
                                               "save_missing_from_previous"};

class SavedGame {
 protected:
  explicit SavedGame(const std::string& user) : game_({}, {user}) {}

  static std::string folder() { return engine::files().writableFolder(); }

  static Json::Value storedSettings() {
    return engine::parseJson(engine::readFile(folder() + "settings.json").value_or(""))
        .value_or(Json::Value());
  }

  // The record stored under the key, as the settings file holds it now.
  static Json::Value storedRecord(const std::string& key) {
    const Json::Value local = engine::parseJson(storedSettings()[key].asString()).value_or(Json::Value());
    return engine::parseJson(local["data"].asString()).value_or(Json::Value());
  }

  // The save notice on top, by the key of its text; empty when none shows.
  std::string noticeShown() const {
    const auto* notice = dynamic_cast<desktop::Overlay*>(game_.topNode());
    if (!notice) return {};
    for (engine::Node* part : notice->children()) {
      const auto* label = dynamic_cast<engine::Label*>(part);
      for (const char* key : kSaveNotices) {
        if (label && label->text() == gameData().text(key)) return key;
      }
    }
    return {};
  }

  // A dialog that the hub opens first, such as the daily bonus at a high level, is closed as a player would.
  bool showsNoticeClosingOtherDialogs() {
    if (!noticeShown().empty()) return true;
    if (game_.dialog<SORVEK_UIDailyBouns>()) {
      game_.press("Button_Watch");  // collects; the back key does not close it
    } else if (game_.dialog() && game_.topNode() == game_.dialog()) {
      game_.pressKey(engine::Key::Back);
    }
    return false;
  }

  // The notice that the hub tells, which the player then closes; empty when none comes.
  std::string noticeTold() {
    if (!game_.stepUntil([this] { return showsNoticeClosingOtherDialogs(); }, 10)) return {};
    const std::string told = noticeShown();
    game_.pressKey(engine::Key::Back);
    EXPECT_FALSE(game_.stepUntil([this] { return showsNoticeClosingOtherDialogs(); }, 5)) << "told once";
    return told;
  }

  // Starts on the settings file as the text gives it.
  void start(const std::string& settingsText) {
    ASSERT_TRUE(engine::writeFile(folder() + "settings.json", settingsText));
    ASSERT_TRUE(game_.openFolders(engine::files().assetFolder(), folder()));
    game_.load();
  }

  // Starts on the copies, then saves once. What the generation before held may be kept too.
  void startsAndSaves(const Start& start, const std::string& keptFromBefore = {});

  playtest::Driver game_;
};

inline void SavedGame::startsAndSaves(const Start& start, const std::string& keptFromBefore) {
  Json::Value settings = start.otherEntries;
  if (start.local != "") settings[start.key] = start.local;
  ASSERT_TRUE(engine::writeFile(folder() + "settings.json", engine::writeJson(settings)));
  if (!start.cloud.empty()) {
    ASSERT_TRUE(engine::writeFile(folder() + "cloud_" + start.user + ".json", start.cloud));
  }
  ASSERT_TRUE(game_.openFolders(engine::files().assetFolder(), folder()));

  game_.load();
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndActiveStage(), start.level);
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndCurrentCoin(), start.coins);
  std::vector<std::string> kept;
  for (const std::string& text : {start.keptAside, keptFromBefore}) {
    if (!text.empty()) kept.push_back(text);
  }
  EXPECT_EQ(keptCopies(folder(), start.user), kept) << "on the disk before anything is saved over it";
  EXPECT_EQ(noticeTold(), start.notice ? start.notice : "");

  saveRecord().SXAWRD_savaLsardndData();
  EXPECT_EQ(keptCopies(folder(), start.user), kept);
  const Json::Value record = storedRecord(start.key);
  EXPECT_EQ(record["m_nActiveStage"], start.level) << storedSettings()[start.key].asString();
  const Json::Value stored = storedSettings();
  EXPECT_EQ(stored["LastLoginUser"], start.user);
  for (const std::string& entry : start.otherEntries.getMemberNames()) {
    EXPECT_EQ(stored[entry], start.otherEntries[entry]) << entry;
  }
  EXPECT_TRUE(game_.messageBoxes().empty());
}
