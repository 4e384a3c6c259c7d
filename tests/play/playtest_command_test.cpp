/*
 * Runs the built playtest program through the shell and judges it by its exit code and its output,
 * one JSON value per line. The playtest helper does the running and parsing; the tests look at the
 * first line, the last line or all of them, depending on the subcommand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <utility>

#include "engine/io/json.h"
#include "engine/io/temporary_folder.h"
#include "engine/render/image.h"
#include "support/text_map.h"

namespace {

// A line that is not JSON is kept as a string value, so stray output can be told from a result by
// its type.
struct Output {
  std::vector<Json::Value> lines;
  int exitCode = 0;
};

Output playtest(const std::string& arguments) {
  // The arguments reach the shell unquoted, which lets a caller add a redirection such as 2>&1.
  // Level names are relative to the levels folder.
  FILE* pipe = popen(
      ("cd '" PELMORA_TESTS_DIR "/play/levels' && '" PELMORA_BUILD_DIR "/bin/playtest' " + arguments).c_str(),
      "r");
  Output output;
  std::string line;
  // An int is needed to tell EOF from a byte of value 255. Only text that ends in a newline
  // becomes a line.
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    line += static_cast<char>(c);
    if (c == '\n') {
      const std::string text = std::exchange(line, "");
      output.lines.push_back(engine::parseJson(text).value_or(Json::Value(text)));
    }
  }
  const int status = pclose(pipe);
  // pclose returns a wait status, from which the exit code has to be extracted.
  output.exitCode = WEXITSTATUS(status);
  return output;
}

TEST(PlaytestCommand, ASeedGivesTheSameGameWhateverWasPlayedBefore) {
  const Output alone = playtest("play --trace --undo --props 2 --seed 2 overlays.tmx");
  // Each game starts from the same save, so none finds another's on the disk and says so.
  const Output second = playtest("play --trace --undo --props 2 --games 2 overlays.tmx 2>&1");
  ASSERT_GT(alone.lines.size(), 10u);
  // The comparison below runs over the whole length of the first output, so the second has to be
  // at least as long.
  ASSERT_GT(second.lines.size(), alone.lines.size());
  // Compared from the end, because the second run plays another game first: the lone game has to
  // equal the tail of the longer output.
  EXPECT_TRUE(std::equal(alone.lines.rbegin(), alone.lines.rend(), second.lines.rbegin()));
  EXPECT_NE(alone.lines.front(), second.lines.front());
  // Error output is mixed into this run, so any message there would show up as a line that is not
  // an object.
  for (const Json::Value& line : second.lines) EXPECT_TRUE(line.isObject()) << line.asString();

  EXPECT_EQ(alone.exitCode, 0);
  EXPECT_EQ(alone.lines.front()["action"], "start");
  EXPECT_EQ(alone.lines.front()["tiles"].size(), 56u);
  EXPECT_EQ(alone.lines[1]["taps"].size(), 2u);
  EXPECT_THAT(
      alone.lines.back().getMemberNames(),
      testing::UnorderedElementsAre("level", "seed", "result", "moves", "props", "score", "stars", "errors"));
}

// However many mistakes a map holds, they come as one message box.
TEST(PlaytestCommand, TellsOfAMapThatIsMissingOrDamagedInOneError) {
  const engine::TemporaryFolder folder;
  // A trunk is four rows high, so it cannot stand in the first row.
  const std::string offTheGrid = folder.path() + "off_the_grid.tmx";
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the program reads it.
  std::ofstream(offTheGrid) << MapFile({{"A47"}}).text();
  const struct {
    std::string map;
    const char* result;
    const char* error;
    bool succeeds;
  } cases[] = {
      {"no-such-map.tmx", "not-built", "read map xml error!!", false},
      {offTheGrid, "not-built",
       "Layer0:box[1][0] is have error place index!!!\nLevel Dest is error!!!, dest=1, count=0", true},
      {"../../fuzz/seeds/map/damaged.tmx", "win",
       "StarScore not to set,Please to set\nLayer 0 index[4,1] is null, id=A77\n"
       "Layer 0 index[6,1] is null, id=A77\nLayer 0 index[8,1] is null, id=A77\n"
       "Layer 0 index[10,1] is null, id=A77\n... and 12 more",
       true},
  };
  // Mistakes in a map do not fail the command, only a map that cannot be read does: two cases give
  // "not-built" but differ in exit code. The damaged map has 17 mistakes, five told and 12
  // counted.
  for (const auto& c : cases) {
    const Output output = playtest("play " + c.map);
    ASSERT_EQ(output.lines.size(), 1u) << c.map;
    EXPECT_EQ(output.lines[0]["result"], c.result);
    ASSERT_EQ(output.lines[0]["errors"].size(), 1u) << c.map;
    EXPECT_EQ(output.lines[0]["errors"][0], c.error);
    EXPECT_EQ(output.exitCode == 0, c.succeeds) << c.map;
  }
}

// These levels meet the lesson on boosters, the star chest and the daily bonus.
TEST(PlaytestCommand, TheCampaignGetsThroughItsFirstLevels) {
  const Output output = playtest("campaign --to 12");
  EXPECT_EQ(output.exitCode, 0);
  // Twelve levels take at least one attempt each, with a line for each attempt and a summary at
  // the end, so 13 lines are the least.
  ASSERT_GT(output.lines.size(), 12u);
  EXPECT_EQ(output.lines.back()["reached"], 13);
  EXPECT_EQ(output.lines.back()["attempts"].asUInt(), output.lines.size() - 1);
  EXPECT_GT(output.lines.back()["coins"].asInt(), output.lines.front()["coins"].asInt());
}

// Only drawing decodes the pictures, so this is where a damaged one shows.
TEST(PlaytestCommand, EveryScreenIsDrawnWithNothingMissing) {
  const engine::TemporaryFolder folder;
  const Output output = playtest("shots " + folder.path() + " --size 270x480 --lang zh");
  EXPECT_EQ(output.exitCode, 0);
  EXPECT_GT(output.lines.size(), 40u);
  for (const Json::Value& shot : output.lines) {
    // The value is there only if the picture loads, and its width has to be the 270 asked for.
    EXPECT_EQ(engine::Image::load(shot["file"].asString()).value().width(), 270) << shot["shot"].asString();
  }
}

TEST(PlaytestCommand, TheMonkeyGetsAroundAndFindsNoFault) {
  // Visits are summed over all four seeds, since a single run may miss a screen. A screen never
  // seen reads as 0 in the final check and fails it by name.
  std::map<std::string, int> visits;
  for (int seed = 1; seed <= 4; ++seed) {
    const Output output = playtest("monkey --frames 25000 --seed " + std::to_string(seed));
    EXPECT_EQ(output.exitCode, 0) << "seed " << seed;
    const Json::Value& seen = output.lines.at(0)["visits"];
    for (const std::string& screen : seen.getMemberNames()) visits[screen] += seen[screen].asInt();
  }
  // The rarer screens depend on how the levels are dealt.
  for (const char* screen : {"levels", "tasks", "gift", "ladder", "board", "quit", "win", "video"})
    EXPECT_GT(visits[screen], 0) << screen;
}

}  // namespace
