#include "engine/io/kept_files.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/files.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/refusals.h"

namespace {

namespace fs = std::filesystem;
using Outcome = engine::KeptFiles::Outcome;
using Listing = std::vector<std::pair<std::string, std::string>>;  // name, what it holds in short

// One keep of a table: what is kept, what comes of it, and the kept files after it.
struct Step {
  const char* why;
  std::string bytes;
  Outcome outcome;
  Listing after;
};

// Megabytes shown in short, so that a mismatch prints a line.
std::string inShort(const std::string& bytes) {
  if (bytes.size() <= 40) return bytes;
  return std::to_string(bytes.size()) + " bytes ending in " + bytes.back();
}

class KeptFilesTest : public EngineTest {
 protected:
  // The kept files by name, and in short what each holds.
  Listing listing(const engine::KeptFiles& kept) const {
    Listing files;
    for (const std::string& path : kept.paths()) {
      files.emplace_back(fs::path(path).filename().string(), inShort(engine::readFile(path).value_or("?")));
    }
    return files;
  }

  // Files of names near the kept ones, which are never theirs to count or touch.
  void writeStrangers(const std::vector<std::string>& names) {
    for (const std::string& name : names) ASSERT_TRUE(engine::writeFile(folder + name, "stranger"));
  }
  void expectStrangersUntouched(const std::vector<std::string>& names) {
    for (const std::string& name : names) EXPECT_EQ(engine::readFile(folder + name), "stranger") << name;
  }

  const std::string folder = engine::files().writableFolder();
};

TEST_F(KeptFilesTest, OneFileForEachTextAndTheOldestGoFirst) {
  const std::vector<std::string> strangers = {"kept_ann.txt",    "kept_ann_0.txt",  "kept_ann_07.txt",
                                              "kept_ann_2a.txt", "kept_ann_9.text", "kept_annie_1.txt",
                                              "kept_ann_-1.txt"};
  writeStrangers(strangers);
  engine::KeptFiles kept({folder + "kept_ann", "_", ".txt"}, 3);
  const Step cases[] = {
      {"a new text", "one", Outcome::Kept, {{"kept_ann_1.txt", "one"}}},
      {"the same text again", "one", Outcome::KeptBefore, {{"kept_ann_1.txt", "one"}}},
      {"an empty text", "", Outcome::Kept, {{"kept_ann_1.txt", "one"}, {"kept_ann_2.txt", ""}}},
      {"a text that begins as one kept",
       "one and more",
       Outcome::Kept,
       {{"kept_ann_1.txt", "one"}, {"kept_ann_2.txt", ""}, {"kept_ann_3.txt", "one and more"}}},
      {"one too many",
       "four",
       Outcome::Kept,
       {{"kept_ann_2.txt", ""}, {"kept_ann_3.txt", "one and more"}, {"kept_ann_4.txt", "four"}}},
      {"an older text still kept",
       "",
       Outcome::KeptBefore,
       {{"kept_ann_2.txt", ""}, {"kept_ann_3.txt", "one and more"}, {"kept_ann_4.txt", "four"}}},
      {"a text whose file is gone comes back as the newest",
       "one",
       Outcome::Kept,
       {{"kept_ann_3.txt", "one and more"}, {"kept_ann_4.txt", "four"}, {"kept_ann_5.txt", "one"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(kept.keep(c.bytes), c.outcome);
    EXPECT_EQ(listing(kept), c.after);
  }
  // From 9 to 10 and on, by number and not by name.
  for (const char* text : {"6", "7", "8", "9", "10"}) ASSERT_EQ(kept.keep(text), Outcome::Kept);
  EXPECT_EQ(listing(kept),
            (Listing{{"kept_ann_8.txt", "8"}, {"kept_ann_9.txt", "9"}, {"kept_ann_10.txt", "10"}}));
  expectStrangersUntouched(strangers);
}

// As a damaged file is set aside: the first without a number, and each moved in rather than written.
TEST_F(KeptFilesTest, FilesMovedInAreKeptOnceEvenWhenLarge) {
  const std::vector<std::string> strangers = {"x.damaged.txt", "x.damaged.2a", "x.damaged.1", "x.damaged."};
  writeStrangers(strangers);
  engine::KeptFiles kept({folder + "x.damaged", ".", "", false}, 3);
  const std::string path = folder + "x";
  const std::string large(20 << 20, 'a');
  const Step cases[] = {
      {"the first has no number", "one", Outcome::Kept, {{"x.damaged", "one"}}},
      {"the same bytes are removed", "one", Outcome::KeptBefore, {{"x.damaged", "one"}}},
      {"the second is numbered 2", "two", Outcome::Kept, {{"x.damaged", "one"}, {"x.damaged.2", "two"}}},
      {"a large file",
       large,
       Outcome::Kept,
       {{"x.damaged", "one"}, {"x.damaged.2", "two"}, {"x.damaged.3", inShort(large)}}},
      {"as large, and the last byte differs",
       large.substr(1) + 'b',
       Outcome::Kept,
       {{"x.damaged.2", "two"},
        {"x.damaged.3", inShort(large)},
        {"x.damaged.4", inShort(large.substr(1) + 'b')}}},
      {"the large one again",
       large,
       Outcome::KeptBefore,
       {{"x.damaged.2", "two"},
        {"x.damaged.3", inShort(large)},
        {"x.damaged.4", inShort(large.substr(1) + 'b')}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(engine::writeFile(path, c.bytes));
    EXPECT_EQ(kept.keepFile(path), c.outcome);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(listing(kept), c.after);
  }
  EXPECT_EQ(kept.keepFile(path), Outcome::Failed) << "nothing there";
  expectStrangersUntouched(strangers);
}

TEST_F(KeptFilesTest, WhatCannotBeKeptLeavesEverythingAsItWas) {
  engine::KeptFiles kept({folder + "kept", "_", ".txt"}, 2);
  ASSERT_EQ(kept.keep("one"), Outcome::Kept);
  ASSERT_EQ(kept.keep("two"), Outcome::Kept);
  const Listing before = {{"kept_1.txt", "one"}, {"kept_2.txt", "two"}};
  const std::string path = folder + "moved";
  // A file to move in, beside kept files in a folder that only the privileged may change.
  const auto inAFolderThatCannotBeWritten = [&](const char* text) {
    return [&, text] {
      ASSERT_TRUE(engine::writeFile(path, text));
      fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    };
  };
  const auto keepFileUnprivileged = [&] {
    Outcome outcome = Outcome::Kept;
    runWithoutPrivileges([&] { outcome = kept.keepFile(path); });
    return outcome;
  };
  const auto letFolderBeWritten = [&] {
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  };
  const struct {
    const char* why;
    std::function<void()> arrange;
    std::function<Outcome()> act;
    std::function<void()> undo;
    std::optional<std::string> leftInPlace;
  } cases[] = {
      {"a full disk", [] {},
       [&] {
         const FullDisk full;
         return kept.keep("longer than the disk has room for");
       },
       [] {}, std::nullopt},
      {"a folder at the draft's name", [&] { fs::create_directory(folder + "kept_3.txt.new"); },
       [&] { return kept.keep("three"); }, [&] { fs::remove(folder + "kept_3.txt.new"); }, std::nullopt},
      {"a folder that cannot be written", inAFolderThatCannotBeWritten("three"), keepFileUnprivileged,
       letFolderBeWritten, "three"},
      {"a duplicate that cannot be removed", inAFolderThatCannotBeWritten("two"), keepFileUnprivileged,
       letFolderBeWritten, "two"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    c.arrange();
    EXPECT_EQ(c.act(), Outcome::Failed);
    c.undo();
    EXPECT_EQ(listing(kept), before);
    EXPECT_EQ(engine::readFile(path), c.leftInPlace);
    fs::remove(path);
    EXPECT_FALSE(fs::exists(folder + "kept_3.txt.new"));
  }
  EXPECT_EQ(kept.keep("three"), Outcome::Kept);
  EXPECT_EQ(listing(kept), (Listing{{"kept_2.txt", "two"}, {"kept_3.txt", "three"}}));
}

}  // namespace
