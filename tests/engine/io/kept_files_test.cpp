/*
 * Tests a store that keeps the last few distinct contents as numbered files, either written from
 * bytes with keep() or moved in with keepFile(). Tables of steps compare the outcome and the whole
 * folder, listed oldest first, so that order, numbering and trimming are checked at once. The
 * fixture gives planted files times from long ago, so a file can become the newest only through
 * its keep. The later tests make calls fail, drop privileges or hand files to another user, and
 * expect either a complete keep or a folder left as it was.
 */
#include "engine/io/kept_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/refusals.h"

namespace {

namespace fs = std::filesystem;
using Outcome = engine::KeptFiles::Outcome;
// What the folder holds, oldest first by modification time: each name, and in short what stands there.
using Listing = std::vector<std::pair<std::string, std::string>>;

// One keep of a table: what is kept, what comes of it, and what the folder holds after it.
struct Step {
  const char* why;
  std::string bytes;
  Outcome outcome;
  Listing after;
};

// Times long before any test runs, at which a table plants what an earlier build or a person left.
constexpr time_t kLongAgo = 1'000'000'000;

enum class Kind { File, Folder, Link };

// Something in the folder before the first keep; a link holds where it leads.
struct Planted {
  std::string name;
  Kind kind;
  // The bytes of a file or the target of a link; not used for a folder.
  std::string holds;
};

// Megabytes shown in short, so that a mismatch prints a line.
std::string inShort(const std::string& bytes) {
  if (bytes.size() <= 40) return bytes;
  // The last byte is part of the short form because the large files in these tests differ only
  // there: 20971520 bytes ending in a, against as many ending in b.
  return std::to_string(bytes.size()) + " bytes ending in " + bytes.back();
}

class KeptFilesTest : public EngineTest {
 protected:
  // Everything in the folder but the strangers, by lstat: a link is shown, not followed.
  Listing listing() const {
    // The time comes first in the tuple, so sorting puts the oldest first; entries with equal
    // times fall back on the name.
    std::vector<std::tuple<time_t, long, std::string, std::string>> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      struct stat found {};
      // A stranger is left out here and checked by its contents instead. lstat also finds a link
      // that leads nowhere, which stat would miss.
      if (strangers_.count(name) != 0 || ::lstat(entry.path().c_str(), &found) != 0) continue;
      entries.emplace_back(found.st_mtim.tv_sec, found.st_mtim.tv_nsec, name, described(entry.path(), found));
    }
    std::sort(entries.begin(), entries.end());
    Listing files;
    for (const auto& [seconds, nanos, name, what] : entries) files.emplace_back(name, what);
    return files;
  }

  // Files of names near the kept ones, which are never theirs to count or touch.
  void writeStrangers(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      ASSERT_TRUE(engine::writeFile(folder + name, "stranger"));
      strangers_.insert(name);
    }
  }
  void expectStrangersUntouched() const {
    for (const std::string& name : strangers_) EXPECT_EQ(engine::readFile(folder + name), "stranger") << name;
  }

  // Puts the entries in place, each with a time after the one before, all long ago.
  void plant(const std::vector<Planted>& entries) {
    time_t time = kLongAgo;
    for (const Planted& entry : entries) {
      const std::string path = folder + entry.name;
      if (entry.kind == Kind::File) {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(engine::writeFile(path, entry.holds));
      }
      if (entry.kind == Kind::Folder) fs::create_directory(path);
      if (entry.kind == Kind::Link) fs::create_symlink(entry.holds, path);
      // Set after the contents are written, because writing changes the time. The first entry gets
      // kLongAgo + 1, so each planted entry is newer than a file from fileToMoveIn().
      setTime(path, ++time);
    }
  }

  // A file to be moved in, as old as a file can be here: only its keep can make it the newest.
  std::string fileToMoveIn(const std::string& bytes) const {
    // This name is not among the strangers, so a file that a keep leaves behind shows up in
    // listing().
    std::string path = folder + "moved";
    // An EXPECT, because the ASSERT macros return without a value and cannot stand in a function
    // that returns one.
    EXPECT_TRUE(engine::writeFile(path, bytes));
    setTime(path, kLongAgo);
    return path;
  }

  void emptyFolder() {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    // The names go with the files, or the next check of the strangers would look for files that
    // were just removed.
    strangers_.clear();
  }

  const engine::TemporaryFolder own;
  // Read from own, so it has to be declared after it: members are initialized in the order of
  // their declaration.
  const std::string folder = own.path();

 private:
  static std::string described(const fs::path& path, const struct stat& found) {
    // Folders and links are told apart by the lstat result, before anything is read: reading first
    // would follow a link and show its target's bytes as if they stood here.
    if (S_ISDIR(found.st_mode)) return "(folder)";
    if (S_ISLNK(found.st_mode)) return "(link to " + fs::read_symlink(path).string() + ")";
    return inShort(engine::readFile(path).value_or("?"));
  }

  static void setTime(const std::string& path, time_t seconds) {
    const timespec times[] = {{seconds, 0}, {seconds, 0}};
    // Without AT_SYMLINK_NOFOLLOW the time would go to a link's target, and the call would fail
    // for a planted link that leads nowhere.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
  }

  std::set<std::string> strangers_;
};

TEST_F(KeptFilesTest, OneFileForEachTextAndTheOldestGoFirst) {
  // Each name misses the pattern in one way: no number, a zero, a leading zero, a letter after the
  // digit, another ending, a longer stem, a sign. A loose parser would count or trim one of them.
  writeStrangers({"kept_ann.txt", "kept_ann_0.txt", "kept_ann_07.txt", "kept_ann_2a.txt", "kept_ann_9.text",
                  "kept_annie_1.txt", "kept_ann_-1.txt"});
  // The names are made of stem, separator, number and ending, here kept_ann_1.txt and on. At most
  // 3 files stay.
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
      {"an older text met again becomes the newest",
       "",
       Outcome::KeptBefore,
       {{"kept_ann_3.txt", "one and more"}, {"kept_ann_4.txt", "four"}, {"kept_ann_2.txt", ""}}},
      {"so the next keep trims the oldest other",
       "one",
       Outcome::Kept,
       {{"kept_ann_4.txt", "four"}, {"kept_ann_2.txt", ""}, {"kept_ann_5.txt", "one"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(kept.keep(c.bytes), c.outcome);
    // The order is compared too, so bytes met again must have moved their file to the end, not
    // just been recognized.
    EXPECT_EQ(listing(), c.after);
    // path() has to name the newest file even when the keep wrote no new text, so it is compared
    // with the last entry of the listing.
    EXPECT_EQ(kept.path(), folder + c.after.back().first);
  }
  // From 9 to 10 and on, by number and not by name.
  for (const char* text : {"6", "7", "8", "9", "10"}) ASSERT_EQ(kept.keep(text), Outcome::Kept);
  EXPECT_EQ(listing(),
            (Listing{{"kept_ann_8.txt", "8"}, {"kept_ann_9.txt", "9"}, {"kept_ann_10.txt", "10"}}));
  expectStrangersUntouched();
}

// As a damaged file is set aside: the first without a number, and each moved in rather than written.
TEST_F(KeptFilesTest, FilesMovedInAreKeptOnceEvenWhenLarge) {
  // With an unnumbered first file the numbers begin at 2, so x.damaged.1 is a stranger here, as is
  // the name that ends in the separator.
  writeStrangers({"x.damaged.txt", "x.damaged.2a", "x.damaged.1", "x.damaged."});
  // The false turns off numbering for the first file: x.damaged, then x.damaged.2, then
  // x.damaged.3.
  engine::KeptFiles kept({folder + "x.damaged", ".", "", false}, 3);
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
      {"the large one again becomes the newest",
       large,
       Outcome::KeptBefore,
       {{"x.damaged.2", "two"},
        {"x.damaged.4", inShort(large.substr(1) + 'b')},
        {"x.damaged.3", inShort(large)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Written anew for each step, because the keep before took the file away, and dated long ago,
    // so it can end up last in the listing only if the keep gave it a new time.
    const std::string path = fileToMoveIn(c.bytes);
    EXPECT_EQ(kept.keepFile(path), c.outcome);
    // This also shows that the source is gone, for KeptBefore as for Kept: a file still named
    // "moved" would be listed.
    EXPECT_EQ(listing(), c.after);
    EXPECT_EQ(kept.path(), folder + c.after.back().first);
  }
  // The last step of the table removed the source, so this call finds no file.
  EXPECT_EQ(kept.keepFile(folder + "moved"), Outcome::Failed) << "nothing there";
  expectStrangersUntouched();
}

// Whatever an earlier build or a person left in the folder, the newest is the one kept or met last, a new
// file never takes a name where something stands, and only regular files are kept files.
TEST_F(KeptFilesTest, TheNewestIsTheOneKeptOrMetLastWhateverTheFolderHeld) {
  const engine::KeptNames saves{"kept_sam", "_", ".txt"};
  const engine::KeptNames damaged{"x.damaged", ".", "", false};
  // One above this number is more than the listing reads, so a new file takes the lowest number
  // where nothing stands. With a folder at 1, "a" gets 2, "b" gets 3 and "c" gets 4; that last
  // keep trims the huge one, and "d" is then 5, one above the highest again.
  const std::string huge = "999999999999999999";
  const struct {
    const char* why;
    engine::KeptNames names;
    // Chooses keepFile() on a file dated long ago instead of keep() on bytes.
    bool movedIn;
    // The limit counts regular files alone, so the folder and the links in the tables come on top
    // of it.
    int most;
    std::vector<Planted> before;  // oldest first
    std::vector<Step> steps;
  } cases[] = {
      {"a text met again is the newest, so the copy it holds outlives the next keep",
       saves,
       false,
       3,
       {{"kept_sam_1.txt", Kind::File, "local"},
        {"kept_sam_2.txt", Kind::File, "b"},
        {"kept_sam_3.txt", Kind::File, "c"}},
       {{"the local copy",
         "local",
         Outcome::KeptBefore,
         {{"kept_sam_2.txt", "b"}, {"kept_sam_3.txt", "c"}, {"kept_sam_1.txt", "local"}}},
        {"then the cloud copy",
         "cloud",
         Outcome::Kept,
         {{"kept_sam_3.txt", "c"}, {"kept_sam_1.txt", "local"}, {"kept_sam_4.txt", "cloud"}}}}},
      {"an earlier build gave the newest the first free number",
       saves,
       false,
       3,
       {{"kept_sam_2.txt", Kind::File, "b"},
        {"kept_sam_3.txt", Kind::File, "c"},
        {"kept_sam_1.txt", Kind::File, "newest"}},
       {{"the oldest by time goes",
         "new",
         Outcome::Kept,
         {{"kept_sam_3.txt", "c"}, {"kept_sam_1.txt", "newest"}, {"kept_sam_4.txt", "new"}}}}},
      {"the highest number the listing reads, beside a folder at the lowest",
       saves,
       false,
       3,
       {{"kept_sam_1.txt", Kind::Folder, ""}, {"kept_sam_" + huge + ".txt", Kind::File, "planted"}},
       {{"the lowest number where nothing stands",
         "a",
         Outcome::Kept,
         {{"kept_sam_1.txt", "(folder)"}, {"kept_sam_" + huge + ".txt", "planted"}, {"kept_sam_2.txt", "a"}}},
        {"and the next above it",
         "b",
         Outcome::Kept,
         {{"kept_sam_1.txt", "(folder)"},
          {"kept_sam_" + huge + ".txt", "planted"},
          {"kept_sam_2.txt", "a"},
          {"kept_sam_3.txt", "b"}}},
        {"the planted file is the oldest",
         "c",
         Outcome::Kept,
         {{"kept_sam_1.txt", "(folder)"},
          {"kept_sam_2.txt", "a"},
          {"kept_sam_3.txt", "b"},
          {"kept_sam_4.txt", "c"}}},
        {"then numbers rise again",
         "d",
         Outcome::Kept,
         {{"kept_sam_1.txt", "(folder)"},
          {"kept_sam_3.txt", "b"},
          {"kept_sam_4.txt", "c"},
          {"kept_sam_5.txt", "d"}}}}},
      {"the highest number the listing reads, set aside",
       damaged,
       true,
       3,
       {{"x.damaged", Kind::File, "first"}, {"x.damaged." + huge, Kind::File, "planted"}},
       {{"the lowest free number",
         "a",
         Outcome::Kept,
         {{"x.damaged", "first"}, {"x.damaged." + huge, "planted"}, {"x.damaged.2", "a"}}},
        {"the next free number",
         "b",
         Outcome::Kept,
         {{"x.damaged." + huge, "planted"}, {"x.damaged.2", "a"}, {"x.damaged.3", "b"}}},
        {"met again",
         "planted",
         Outcome::KeptBefore,
         {{"x.damaged.2", "a"}, {"x.damaged.3", "b"}, {"x.damaged." + huge, "planted"}}}}},
      {"a file moved in keeps no time of its own",
       damaged,
       true,
       2,
       {{"x.damaged", Kind::File, "first"}, {"x.damaged.2", Kind::File, "second"}},
       {{"it is the newest", "third", Outcome::Kept, {{"x.damaged.2", "second"}, {"x.damaged.3", "third"}}},
        {"and outlives the next",
         "fourth",
         Outcome::Kept,
         {{"x.damaged.3", "third"}, {"x.damaged.4", "fourth"}}}}},
      {"a folder and links at kept names",
       saves,
       false,
       2,
       {{"kept_sam_1.txt", Kind::File, "one"},
        {"kept_sam_2.txt", Kind::Folder, ""},
        {"kept_sam_3.txt", Kind::Link, "elsewhere.txt"},
        {"kept_sam_4.txt", Kind::Link, "nowhere.txt"}},
       {{"the bytes a link leads to are not kept by it",
         "stranger",
         Outcome::Kept,
         {{"kept_sam_1.txt", "one"},
          {"kept_sam_2.txt", "(folder)"},
          {"kept_sam_3.txt", "(link to elsewhere.txt)"},
          {"kept_sam_4.txt", "(link to nowhere.txt)"},
          {"kept_sam_5.txt", "stranger"}}},
        {"only files are counted and trimmed",
         "two",
         Outcome::Kept,
         {{"kept_sam_2.txt", "(folder)"},
          {"kept_sam_3.txt", "(link to elsewhere.txt)"},
          {"kept_sam_4.txt", "(link to nowhere.txt)"},
          {"kept_sam_5.txt", "stranger"},
          {"kept_sam_6.txt", "two"}}},
        {"each keep a file of its own",
         "three",
         Outcome::Kept,
         {{"kept_sam_2.txt", "(folder)"},
          {"kept_sam_3.txt", "(link to elsewhere.txt)"},
          {"kept_sam_4.txt", "(link to nowhere.txt)"},
          {"kept_sam_6.txt", "two"},
          {"kept_sam_7.txt", "three"}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The cases share one folder, and what one leaves would change the numbers and the trimming of
    // the next.
    emptyFolder();
    // The planted link kept_sam_3.txt leads to this file. Keeping the bytes "stranger" must then
    // still give Kept, since a link is no kept copy, and trimming must not reach through it.
    writeStrangers({"elsewhere.txt"});
    plant(c.before);
    // Made after the planting, with the folder put before the stem, so it has to find what stands
    // there instead of knowing it from keeps of its own.
    engine::KeptFiles kept({folder + c.names.stem, c.names.separator, c.names.ending, c.names.numberTheFirst},
                           c.most);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.why);
      EXPECT_EQ(c.movedIn ? kept.keepFile(fileToMoveIn(step.bytes)) : kept.keep(step.bytes), step.outcome);
      EXPECT_EQ(listing(), step.after);
    }
    expectStrangersUntouched();
  }
}

TEST_F(KeptFilesTest, WhatCannotBeKeptLeavesEverythingAsItWas) {
  // Two files fill the limit, so a keep that trimmed before it had succeeded would lose
  // kept_1.txt.
  engine::KeptFiles kept({folder + "kept", "_", ".txt"}, 2);
  ASSERT_EQ(kept.keep("one"), Outcome::Kept);
  ASSERT_EQ(kept.keep("two"), Outcome::Kept);
  const Listing before = {{"kept_1.txt", "one"}, {"kept_2.txt", "two"}};
  const std::string path = folder + "moved";
  // A file to move in, beside kept files in a folder that only the privileged may change.
  const auto inAFolderThatCannotBeWritten = [&](const char* text) {
    // text is captured by value because it is a parameter of the outer lambda, gone by the time
    // the inner one runs. The path is a local of the test and outlives both, so a reference will
    // do.
    return [&, text] {
      ASSERT_TRUE(engine::writeFile(path, text));
      // Creating, renaming and removing entries need write permission on the folder. The files in
      // it stay readable, so duplicates can still be found.
      fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    };
  };
  const auto keepFileUnprivileged = [&] {
    // Starts as the opposite of what the table expects, so a call that never ran cannot pass for a
    // failure.
    Outcome outcome = Outcome::Kept;
    // The privileged may write to a folder whatever its permissions say, so as root the keep would
    // simply succeed.
    runWithoutPrivileges([&] { outcome = kept.keepFile(path); });
    return outcome;
  };
  const auto letFolderBeWritten = [&] {
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  };
  const auto nothing = [] {};
  const struct {
    const char* why;
    std::function<void()> arrange;
    std::function<Outcome()> act;
    std::function<void()> undo;
    // What must still stand at the path to move in after the failure; nothing for the cases that
    // keep bytes, which have no such file.
    std::optional<std::string> leftInPlace;
  } cases[] = {
      {"a full disk", nothing,
       [&] {
         // Lives until the keep has returned, so the checks that follow have a disk with room
         // again.
         const FullDisk full;
         return kept.keep("longer than the disk has room for");
       },
       nothing, std::nullopt},
      {"a folder at the draft's name", [&] { fs::create_directory(folder + "kept_3.txt.new"); },
       [&] { return kept.keep("three"); }, [&] { fs::remove(folder + "kept_3.txt.new"); }, std::nullopt},
      {"a folder that cannot be written", inAFolderThatCannotBeWritten("three"), keepFileUnprivileged,
       letFolderBeWritten, "three"},
      {"a duplicate of the older that cannot be removed", inAFolderThatCannotBeWritten("one"),
       keepFileUnprivileged, letFolderBeWritten, "one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    c.arrange();
    EXPECT_EQ(c.act(), Outcome::Failed);
    // Undone before the checks, because the source could not be removed from a folder without
    // write permission.
    c.undo();
    // A source that could not be kept must not be lost: its bytes are still in place, even where a
    // kept file holds the same ones.
    EXPECT_EQ(engine::readFile(path), c.leftInPlace);
    // Removed so that the listing can be compared with the one from before; where no such file
    // exists, this does nothing.
    fs::remove(path);
    EXPECT_EQ(listing(), before) << "nothing removed, reordered or left behind";
  }
  // The failures used up no number and left the object usable: the next file is 3, and only now
  // does kept_1.txt go.
  EXPECT_EQ(kept.keep("three"), Outcome::Kept);
  EXPECT_EQ(listing(), (Listing{{"kept_2.txt", "two"}, {"kept_3.txt", "three"}}));
}

// Setting its time is how a keep makes a file the newest. On a file system that sets no times, each file of
// the game's own has the time it was written at, which follows the order of the keeps all the same: a file
// moved in is written anew, and a kept file met again gives way to a new one.
TEST_F(KeptFilesTest, OnAFileSystemThatSetsNoTimesTheNewestIsTheOneWrittenLast) {
  // Made before the calls begin to fail, because the helper sets the file's time with the very
  // call that is refused later.
  const std::string writtenLongAgo = fileToMoveIn("four");
  const std::string writtenNow = folder + "moved now";
  // The last case gives out number 7, so its copy is drafted at this name. A keep that opened the
  // draft before reading the source would destroy the bytes it has to copy.
  const std::string atTheDraftsName = folder + "kept_7.txt.new";
  engine::KeptFiles kept({folder + "kept", "_", ".txt"}, 3);
  const struct {
    Step step;
    // The file to hand to keepFile(), or null to keep the step's bytes with keep().
    const std::string* movedIn;
  } cases[] = {
      {{"a file written long ago, moved in",
        "four",
        Outcome::Kept,
        {{"kept_1.txt", "one"}, {"kept_2.txt", "two"}, {"kept_3.txt", "four"}}},
       &writtenLongAgo},
      {{"a keep after it",
        "three",
        Outcome::Kept,
        {{"kept_2.txt", "two"}, {"kept_3.txt", "four"}, {"kept_4.txt", "three"}}},
       nullptr},
      {{"bytes met again, in a file that is not the oldest",
        "four",
        Outcome::KeptBefore,
        {{"kept_2.txt", "two"}, {"kept_4.txt", "three"}, {"kept_5.txt", "four"}}},
       nullptr},
      {{"a file whose bytes were kept before",
        "three",
        Outcome::KeptBefore,
        {{"kept_2.txt", "two"}, {"kept_5.txt", "four"}, {"kept_6.txt", "three"}}},
       &writtenNow},
      {{"a file at the name of its copy's draft",
        "seven",
        Outcome::Kept,
        {{"kept_5.txt", "four"}, {"kept_6.txt", "three"}, {"kept_7.txt", "seven"}}},
       &atTheDraftsName},
  };
  // The first two keeps run in here as well, so that their files too have only the times of their
  // writing.
  runWithFailingCalls({SYS_utimensat}, [&] {
    ASSERT_EQ(kept.keep("one"), Outcome::Kept);
    ASSERT_EQ(kept.keep("two"), Outcome::Kept);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.step.why);
      // The file from long ago already exists and is skipped: written again it would get a present
      // time, and the first case would prove nothing. The others are written just before their
      // step.
      if (c.movedIn && c.movedIn != &writtenLongAgo) {
        ASSERT_TRUE(engine::writeFile(*c.movedIn, c.step.bytes));
      }
      // In the third case "four" stands in kept_3.txt, whose time cannot be renewed. It is written
      // as kept_5.txt, one above the highest number 4, and the older file goes; the outcome is
      // still KeptBefore.
      EXPECT_EQ(c.movedIn ? kept.keepFile(*c.movedIn) : kept.keep(c.step.bytes), c.step.outcome);
      // The source is gone whether its bytes were new or kept before.
      EXPECT_FALSE(c.movedIn && fs::exists(*c.movedIn));
      EXPECT_EQ(listing(), c.step.after);
      EXPECT_EQ(fs::path(kept.path()).filename(), c.step.after.back().first);
    }
  });
}

// Only its owner may set a file's time. Another user's file, left by a run as another user, gives way to a
// copy of the game's own, which is the newest: kept as old as it is, it would be trimmed first.
TEST_F(KeptFilesTest, AnotherUsersFileGivesWayToACopyOfTheGamesOwn) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the privileged can give a file to another user";
  constexpr uid_t kAnother = 65534;
  const auto giveAway = [&](const std::string& file) {
    ASSERT_EQ(::chown(file.c_str(), kAnother, kAnother), 0) << file;
    // Others may still read the file, which the game needs to compare or copy its bytes, but only
    // the new owner may write it or set its time.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
  };
  const auto owner = [&](const std::string& name) {
    struct stat found {};
    // When the file is missing the answer is the other user, so the check for the game's own file
    // fails instead of passing.
    return ::lstat((folder + name).c_str(), &found) == 0 ? found.st_uid : kAnother;
  };
  const struct {
    const char* why;
    const char* bytes;
    bool movedIn, movedInIsTheirs, keptIsTheirs;
    Outcome outcome;
    // The second listing shows whether the copy counts as the newest: with a limit of 2, one more
    // keep must trim another file or none, but not the copy.
    Listing after, afterTheNextKeep;
  } cases[] = {
      {"their file moved in",
       "two",
       true,
       true,
       false,
       Outcome::Kept,
       {{"kept_1.txt", "one"}, {"kept_2.txt", "two"}},
       {{"kept_2.txt", "two"}, {"kept_3.txt", "three"}}},
      {"their kept file met again",
       "one",
       false,
       false,
       true,
       Outcome::KeptBefore,
       {{"kept_2.txt", "one"}},
       {{"kept_2.txt", "one"}, {"kept_3.txt", "three"}}},
      {"their kept file met again by a file moved in",
       "one",
       true,
       false,
       true,
       Outcome::KeptBefore,
       {{"kept_2.txt", "one"}},
       {{"kept_2.txt", "one"}, {"kept_3.txt", "three"}}},
      {"their file moved in, met again in their kept file",
       "one",
       true,
       true,
       true,
       Outcome::KeptBefore,
       {{"kept_2.txt", "one"}},
       {{"kept_2.txt", "one"}, {"kept_3.txt", "three"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    emptyFolder();
    engine::KeptFiles kept({folder + "kept", "_", ".txt"}, 2);
    ASSERT_EQ(kept.keep("one"), Outcome::Kept);
    // Changing the owner leaves the modification time alone, so the file keeps its place in the
    // order.
    if (c.keptIsTheirs) giveAway(folder + "kept_1.txt");
    const std::string path = c.movedIn ? fileToMoveIn(c.bytes) : "";
    if (c.movedInIsTheirs) giveAway(path);
    // The table expects success, so this starts as Failed and a call that never ran is noticed.
    Outcome outcome = Outcome::Failed;
    // Only the keep runs without privileges; handing files over and setting up the folder need
    // them.
    runWithoutPrivileges([&] { outcome = c.movedIn ? kept.keepFile(path) : kept.keep(c.bytes); });
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_FALSE(c.movedIn && fs::exists(path));
    EXPECT_EQ(listing(), c.after);
    // Number 2 in each case: either kept_1.txt stays beside the new file, or its bytes move into a
    // copy one number higher and it is removed.
    EXPECT_EQ(fs::path(kept.path()).filename(), "kept_2.txt");
    // The point of the copy: its owner is the user of the game, who may set its time at later
    // keeps.
    EXPECT_EQ(owner("kept_2.txt"), ::geteuid());
    EXPECT_EQ(kept.keep("three"), Outcome::Kept);
    EXPECT_EQ(listing(), c.afterTheNextKeep);
  }

  // In a folder that lets each remove only their own, their file cannot go, and so neither does the copy.
  emptyFolder();
  engine::KeptFiles kept({folder + "kept", "_", ".txt"}, 2);
  ASSERT_EQ(kept.keep("one"), Outcome::Kept);
  const std::string path = fileToMoveIn("two");
  giveAway(path);
  // The folder gets a third owner, since the owner of a folder with the sticky bit may remove any
  // file in it. Now neither owning the folder nor owning the file helps the game.
  ASSERT_EQ(::chown(folder.c_str(), kAnother - 1, kAnother - 1), 0);
  // Anyone may add files here, so the copy can be written; it is the removal of the source that is
  // refused, and the copy has to be taken back.
  fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
  Outcome outcome = Outcome::Kept;
  runWithoutPrivileges([&] { outcome = kept.keepFile(path); });
  ASSERT_EQ(::chown(folder.c_str(), ::geteuid(), ::getegid()), 0);
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(outcome, Outcome::Failed);
  // The source sorts first because it still has its time from long ago, and no kept_2.txt remains
  // of the attempt.
  EXPECT_EQ(listing(), (Listing{{"moved", "two"}, {"kept_1.txt", "one"}})) << "the file as old as it was";
}

}  // namespace
