// The program on a data folder that earlier starts, earlier builds and other players left: which copies of
// a damaged save it keeps aside, and whose save each player goes on from.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>

#include "desktop/program.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "services/common_info.h"
#include "support/envelope.h"
#include "support/loopback.h"

namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAreArray;

constexpr char kPlayer[] = "sam";
// Far more than a cloud copy may be, so that the game sets it aside unread.
constexpr std::size_t kHugeBytes = 3 << 19;
// A number as long as the names of kept files may carry.
constexpr char kHighestNumber[] = "999999999999999999";

// A save record that a write cut off in the middle; the level tells one from another.
std::string cutShortAt(int level, int version) {
  return envelope(R"({"m_nActiveStage":)" + std::to_string(level) + R"(,"m_nCur)", version);
}

std::string wholeAt(int level, int coins, int version) {
  return envelope(
      R"({"m_nActiveStage":)" + std::to_string(level) + R"(,"m_nCurrentCoin":)" + std::to_string(coins) + "}",
      version);
}

// Plays as the player from the start until the game quits.
std::string playAs(const std::string& id) {
  std::string play = kPlayUntilQuit;
  play.replace(play.find("ann"), 3, id);
  return play;
}

// One file the test puts in the data folder, last written the given number of days ago.
struct Planted {
  std::string name;
  std::string bytes;
  int daysAgo = 1;
};

// The player's kept copies are named "<prefix><number>.txt".
std::string keptPrefix() { return "kept_save_" + Vantor::Kesto_CommonInfo::fileNameOf(kPlayer) + "_"; }
std::string keptName(const std::string& number) { return keptPrefix() + number + ".txt"; }

// Starts the game on the data folder "data" in its home, which each case makes afresh, with a clock that
// answers every start.
class SavedGames : public Program {
 protected:
  void plant(const Planted& file) const {
    ASSERT_TRUE(engine::writeFile(data + file.name, file.bytes)) << file.name;
    fs::last_write_time(data + file.name,
                        fs::file_time_type::clock::now() - std::chrono::hours(24) * file.daysAgo);
  }

  // The settings as a game leaves them, with these entries.
  void plantSettings(const Json::Value& entries) const {
    ASSERT_TRUE(engine::writeFile(data + "settings.json", engine::writeJson(entries)));
  }

  // Runs the commands in a window, where "$clock" answers the game.
  int inAWindow(const std::string& commands) {
    return run("export clock=" + clock.url() + "; " + inWindow(commands));
  }

  // The texts of the regular files whose names begin with the prefix; no link, no folder.
  std::vector<std::string> textsOfFiles(const std::string& prefix) const {
    std::vector<std::string> texts;
    for (const auto& entry : fs::directory_iterator(data)) {
      if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
      if (entry.symlink_status().type() != fs::file_type::regular) continue;
      texts.push_back(engine::readFile(entry.path()).value_or("(unreadable)"));
    }
    return texts;
  }
  std::vector<std::string> keptTexts() const { return textsOfFiles(keptPrefix()); }

  const std::string data = home.path() + "data/";
  LoopbackHttpServer clock{[](const std::string&) {
    return LoopbackHttpServer::reply(200, "", "Date: Wed, 10 Jun 2026 12:00:00 GMT\r\n");
  }};
};

// Five copies are kept; the one that goes to make room is the oldest by its file's time, whatever its
// number. A text that is met again is as new as one kept then, so it outlasts the older ones.
TEST_F(SavedGames, TheOldestKeptCopyByTimeMakesRoomAndOneMetAgainStays) {
  const std::string local = cutShortAt(4, 5);
  const std::string cloud = cutShortAt(6, 101);
  const std::string others[] = {cutShortAt(10, 1), cutShortAt(11, 2), cutShortAt(12, 3), cutShortAt(13, 4),
                                cutShortAt(14, 5)};
  const struct {
    const char* why;
    std::vector<Planted> kept;
    std::string local, cloud;
    std::vector<std::string> remain;
  } cases[] = {
      {"the local text is kept already, in the oldest file",
       {{keptName("1"), local, 5},
        {keptName("2"), others[0], 4},
        {keptName("3"), others[1], 3},
        {keptName("4"), others[2], 2},
        {keptName("5"), others[3], 1}},
       local,
       cloud,
       {local, others[1], others[2], others[3], cloud}},
      {"an earlier build left the newest at number one",
       {{keptName("1"), others[0], 1},
        {keptName("2"), others[1], 5},
        {keptName("3"), others[2], 4},
        {keptName("4"), others[3], 3},
        {keptName("5"), others[4], 2}},
       local,
       "",
       {others[0], others[2], others[3], others[4], local}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_EQ(run("rm -rf data; mkdir data"), 0);
    for (const Planted& file : c.kept) plant(file);
    Json::Value settings;
    settings[kPlayer] = c.local;
    plantSettings(settings);
    if (!c.cloud.empty()) plant({"cloud_sam.json", c.cloud});
    for (const char* start : {"first", "second"}) {
      ASSERT_EQ(inAWindow(playAs(kPlayer)), 0) << output;
      EXPECT_THAT(keptTexts(), UnorderedElementsAreArray(c.remain)) << start << " start\n" << output;
    }
  }
}

// Beside a kept file numbered as high as a name may carry, every start that keeps something keeps it in a
// file that the next start does not write over; the newest texts remain, as many as are kept.
TEST_F(SavedGames, EachStartKeepsItsCopyApartBesideTheHighestNumber) {
  const auto damagedCloud = [](int start) { return cutShortAt(20 + start, 200 + start); };
  const auto hugeCloud = [](int start) {
    std::string huge = wholeAt(30, 2500, 900 + start);
    huge.resize(kHugeBytes, ' ');
    return huge;
  };
  const struct {
    const char* why;
    std::vector<Planted> planted;
    std::function<std::string(int)> cloudAt;
    std::string prefix;
    std::size_t most;
  } cases[] = {
      {"kept copies of a damaged cloud copy",
       {{keptName("1"), cutShortAt(10, 1), 3},
        {keptName("2"), cutShortAt(11, 2), 2},
        {keptName(kHighestNumber), cutShortAt(12, 3), 1}},
       damagedCloud,
       keptPrefix(),
       5},
      {"a cloud copy too large to read, set aside",
       {{std::string("cloud_sam.json.damaged.") + kHighestNumber, "set aside before", 1}},
       hugeCloud,
       "cloud_sam.json.damaged",
       3},
  };
  constexpr int kStarts = 4;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_EQ(run("rm -rf data; mkdir data"), 0);
    for (const Planted& file : c.planted) plant(file);
    Json::Value settings;
    settings[kPlayer] = wholeAt(7, 2500, 57);
    plantSettings(settings);
    // Named by where they came from, since a huge text makes a message no one reads.
    std::vector<std::pair<std::string, std::string>> newestFirst;
    std::string starts;
    for (int start = 0; start < kStarts; ++start) {
      const std::string cloud = "cloud" + std::to_string(start);
      newestFirst.insert(newestFirst.begin(), {"start " + std::to_string(start), c.cloudAt(start)});
      ASSERT_TRUE(engine::writeFile(home.path() + cloud, c.cloudAt(start)));
      starts += "cp " + cloud + " data/cloud_sam.json; " + playAs(kPlayer) + " || exit $?; ";
    }
    for (auto file = c.planted.rbegin(); file != c.planted.rend(); ++file)
      newestFirst.emplace_back(file->name, file->bytes);
    ASSERT_EQ(inAWindow(starts), 0) << output;

    std::vector<std::string> remain;
    for (const std::string& text : textsOfFiles(c.prefix)) {
      const auto known = std::find_if(newestFirst.begin(), newestFirst.end(),
                                      [&text](const auto& copy) { return copy.second == text; });
      remain.push_back(known == newestFirst.end() ? "something else" : known->first);
    }
    std::vector<std::string> newest;
    for (std::size_t index = 0; index < c.most; ++index) newest.push_back(newestFirst[index].first);
    EXPECT_THAT(remain, UnorderedElementsAreArray(newest)) << output;
  }
}

// Only regular files are kept files. Something else under the next kept name stays as it is, and does not
// count among the five.
TEST_F(SavedGames, AFolderOrALinkAtTheNextKeptNameIsLeftAsItIs) {
  const std::string others[] = {cutShortAt(10, 1), cutShortAt(11, 2), cutShortAt(12, 3), cutShortAt(13, 4),
                                cutShortAt(14, 5)};
  const std::string local = cutShortAt(4, 57);
  const std::string next = data + keptName("6");
  const struct {
    const char* why;
    std::function<void()> make;
    std::function<void()> isAsItWas;
  } cases[] = {
      {"a folder", [&] { fs::create_directory(next); },
       [&] { EXPECT_TRUE(fs::is_directory(fs::symlink_status(next)) && fs::is_empty(next)); }},
      {"a link to a file elsewhere",
       [&] {
         ASSERT_TRUE(engine::writeFile(home.path() + "elsewhere.txt", "no save"));
         fs::create_symlink("../elsewhere.txt", next);
       },
       [&] {
         ASSERT_TRUE(fs::is_symlink(next));
         EXPECT_EQ(fs::read_symlink(next), "../elsewhere.txt");
         EXPECT_EQ(engine::readFile(home.path() + "elsewhere.txt"), "no save");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_EQ(run("rm -rf data elsewhere.txt; mkdir data"), 0);
    for (int number = 1; number <= 5; ++number) {
      plant({keptName(std::to_string(number)), others[number - 1], 6 - number});
    }
    c.make();
    Json::Value settings;
    settings[kPlayer] = local;
    plantSettings(settings);
    ASSERT_EQ(inAWindow(playAs(kPlayer)), 0) << output;
    c.isAsItWas();
    EXPECT_THAT(keptTexts(), UnorderedElementsAreArray({others[1], others[2], others[3], others[4], local}))
        << output;
  }
}

// A player whose key an earlier build would have used for their own id is a new player on a folder where
// another player's save stands under it: they start afresh, and the other player goes on from their own.
TEST_F(SavedGames, EachPlayersSaveStaysTheirs) {
  const struct {
    const char* player;
    const char* key;
    const char* newcomer;
    const char* newcomersKey;
  } cases[] = {
      {"ann~", "ann~~", "ann~~", "ann~~~"},
      {"LastLoginUser", "LastLoginUser~", "LastLoginUser~", "LastLoginUser~~"},
      {"bob_headPath", "bob_headPath~", "bob_headPath~", "bob_headPath~~"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    ASSERT_EQ(run("rm -rf data; mkdir data"), 0);
    Json::Value settings;
    settings[c.key] = wholeAt(7, 2500, 57);
    settings["LastLoginUser"] = c.player;
    plantSettings(settings);
    ASSERT_EQ(inAWindow(playAs(c.newcomer)), 0) << output;
    const std::string file = data + "settings.json";
    EXPECT_EQ(savedRecord(file, c.newcomersKey)["m_nActiveStage"], 1) << engine::readFile(file).value_or("");
    EXPECT_EQ(savedRecord(file, c.key)["m_nActiveStage"], 7) << engine::readFile(file).value_or("");

    ASSERT_EQ(inAWindow(playAs(c.player)), 0) << output;
    EXPECT_EQ(savedRecord(file, c.key)["m_nActiveStage"], 7) << engine::readFile(file).value_or("");
    EXPECT_EQ(savedRecord(file, c.key)["m_nCurrentCoin"], 2500) << engine::readFile(file).value_or("");
  }
}

}  // namespace
