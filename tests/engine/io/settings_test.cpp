/*
 * Tests settings stored as a JSON file, from plain round trips to failed writes, damaged files and
 * changes made from outside. A write goes to a draft beside the file, which then takes the file's
 * name, while the contents it replaces stay as the generation before; a start that finds the file
 * damaged or gone can fall back on that. The tests change one Settings object, call flush() and
 * read the result through a second object opened on the same path. Helpers make system calls fail,
 * fill the disk or drop privileges to reach the error paths.
 */
#include "engine/io/settings.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/deadline.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/refusals.h"

namespace {

class SettingsTest : public EngineTest {
 protected:
  // Plays the part of a restart: the new object knows only what the file holds, so changes that
  // were not flushed do not show.
  engine::Settings reopened() {
    engine::Settings settings;
    settings.open(path);
    return settings;
  }

  const std::string path = engine::files().writableFolder() + "test.json";
};

TEST_F(SettingsTest, AnyBytesSurviveARestart) {
  // The length is given because the string has a NUL inside. The bytes also hold a quote, a
  // backslash and a newline, which JSON must escape, then two bytes that are not valid UTF-8, and
  // one valid sequence of four bytes.
  const std::string bytes("\"\\\n\0\xff\xc3 \xf0\x9f\x80\x84", 11);
  engine::Settings settings = reopened();
  settings.setText(bytes, bytes);
  settings.setFlag("off", false);
  ASSERT_TRUE(settings.flush());

  EXPECT_EQ(reopened().text(bytes), bytes);
  // The fallback is true, so false can come only from the stored entry.
  EXPECT_FALSE(reopened().flag("off", true));
  EXPECT_EQ(reopened().text("absent", "fallback"), "fallback");

  settings.remove(bytes);
  ASSERT_TRUE(settings.flush());
  EXPECT_FALSE(reopened().contains(bytes));
  EXPECT_FALSE(reopened().flag("off", true));
}

// The generation before goes too only once the new contents are on the disk: a start that finds the file in
// place damaged still has the one before to fall back on.
TEST_F(SettingsTest, AFullDiskIsReportedAndKeepsTheOldContentsAndTheGenerationBefore) {
  engine::Settings settings = reopened();
  settings.setText("save", "older");
  ASSERT_TRUE(settings.flush());
  // After this flush "old" is in the file and "older" in the generation before. The write of "new"
  // that fails must leave both as they are.
  settings.setText("save", "old");
  ASSERT_TRUE(settings.flush());
  settings.setText("save", "new");
  {
    const FullDisk full;
    EXPECT_FALSE(settings.flush());
  }
  EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr(path)));
  EXPECT_EQ(reopened().text("save"), "old");
  // The generation before is a settings file of the same format, so it can be opened by its own
  // name.
  engine::Settings previous;
  previous.open(path + ".previous");
  EXPECT_EQ(previous.text("save"), "older");

  // Nothing is set again: the change that failed to reach the disk is still pending in the object
  // and goes out with this flush.
  EXPECT_TRUE(settings.flush());
  EXPECT_EQ(reopened().text("save"), "new");
}

TEST_F(SettingsTest, WhicheverStepOfAWriteFailsTheOldOrTheNewContentsStay) {
#ifdef SYS_rename
  // Not every architecture has a rename call of its own; where it is absent, the call to refuse is
  // renameat.
  constexpr long kRename = SYS_rename;
#else
  constexpr long kRename = SYS_renameat;
#endif
  const struct {
    const char* step;
    std::vector<long> calls;
    // Whether the new text reaches the file although the call fails. A refused lock or close does
    // not lose the save, while a failure of open, write, sync or rename does.
    bool isSaved;
  } cases[] = {
      {"lock", {SYS_flock}, true},  {"open", {SYS_openat}, false}, {"write", {SYS_write}, false},
      {"sync", {SYS_fsync}, false}, {"rename", {kRename}, false},  {"close", {SYS_close}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    engine::Settings settings = reopened();
    settings.setText("save", "old");
    ASSERT_TRUE(settings.flush());
    settings.setText("save", "new");
    bool answer = false;
    // Only this flush meets the failing call; the one that stored "old" had to succeed for the
    // comparison to mean anything.
    runWithFailingCalls(c.calls, [&] { answer = settings.flush(); });

    EXPECT_EQ(answer, c.isSaved);
    EXPECT_EQ(settings.canSave(), c.isSaved);
    EXPECT_EQ(reopened().text("save"), c.isSaved ? "new" : "old");
    // A draft left behind after a failure would stay in the player's folder, so it has to be gone
    // in each case.
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    // A failed write is not final: the same object saves at the next try, and canSave() turns true
    // again.
    EXPECT_TRUE(settings.flush() && settings.canSave());
  }
}

TEST_F(SettingsTest, AKillInTheMiddleOfAWriteKeepsTheOldContents) {
  engine::Settings settings = reopened();
  settings.setText("save", "old");
  ASSERT_TRUE(settings.flush());

  const auto dieWhileWriting = [&] {
    // Once a file has grown to five bytes the next write to it raises SIGXFSZ, and the handler
    // turns that into SIGKILL. The process so ends with part of a draft written and no chance to
    // clean up.
    const rlimit afterFiveBytes{5, 5};
    ::setrlimit(RLIMIT_FSIZE, &afterFiveBytes);
    ::signal(SIGXFSZ, [](int) { ::raise(SIGKILL); });
    settings.setText("save", "new");
    settings.flush();
  };
  // The statement runs in a child process, so the limit and the signal handler do not reach the
  // other tests.
  EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(reopened().text("save"), "old");
}

// Only the newest few are kept, and the same bytes once: a file-sync tool may put the same damaged file
// back at every start.
TEST_F(SettingsTest, AFileThatHoldsNoSettingsIsMovedAsideOnceAndNeverOverwritten) {
  namespace fs = std::filesystem;
  // The JSON at the end is valid, so it is the size alone, 16 MiB of spaces before it, that makes
  // the file unreadable as settings.
  const std::string large = std::string(16 << 20, ' ') + R"({"save": "far too late"})";
  const struct {
    std::string contents;
    // The endings of the files set aside, in sorted order. A repeated content adds no name, and
    // from the fourth different content on the oldest file goes, which is why ".damaged" drops
    // out.
    std::vector<std::string> keptAfter;
  } cases[] = {
      {R"({"save": "cut sho)", {".damaged"}},
      {R"({"save": "cut sho)", {".damaged"}},
      {R"(["save", "a list"])", {".damaged", ".damaged.2"}},
      {std::string(5000, '['), {".damaged", ".damaged.2", ".damaged.3"}},
      {large, {".damaged.2", ".damaged.3", ".damaged.4"}},
      {large, {".damaged.2", ".damaged.3", ".damaged.4"}},
      {R"(["save", "a list"])", {".damaged.2", ".damaged.3", ".damaged.4"}},
  };
  std::map<std::string, std::string> kept;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keptAfter.back());
    ASSERT_TRUE(engine::writeFile(path, c.contents));
    engine::Settings settings = reopened();
    EXPECT_FALSE(settings.contains("save"));
    // Setting the file aside clears the way: the settings begin empty but can be used and saved.
    EXPECT_TRUE(settings.canLoad());
    settings.setText("save", "fresh");
    EXPECT_TRUE(settings.flush());
    // emplace does not overwrite, so a name keeps the contents it first appeared with. The second
    // round, with the same bytes, adds nothing, and in the last round ".damaged.4" still stands
    // for the large file.
    kept.emplace(c.keptAfter.back(), c.contents);

    std::vector<std::string> aside;
    for (const fs::directory_entry& entry : fs::directory_iterator(engine::files().writableFolder())) {
      const std::string name = entry.path().filename().string();
      // rfind with position 0 tests only the beginning of the name.
      if (name.rfind("test.json.damaged", 0) == 0) aside.push_back(name.substr(std::strlen("test.json")));
    }
    // A directory is listed in no particular order.
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(aside, c.keptAfter);
    // A mismatch would print megabytes.
    for (const std::string& name : c.keptAfter)
      EXPECT_TRUE(engine::readFile(path + name) == kept[name]) << name;
  }
}

TEST_F(SettingsTest, EntriesThatAreNoTextsAreKeptUnusedAndTheOthersAreRead) {
  ASSERT_TRUE(
      engine::writeFile(path, R"({"coins": 5, "save": "old", "more": [1, {"a": null}], "on": true})"));
  engine::Settings settings = reopened();
  EXPECT_EQ(settings.text("save"), "old");
  // An entry that is no text does not count as contained, though it stays in the file.
  EXPECT_FALSE(settings.contains("coins") || settings.contains("more") || settings.contains("on"));
  settings.setText("save", "new");
  // Storing a text under the key of such an entry replaces it, so "on" appears once in the file,
  // as a text.
  settings.setText("on", "taken over");
  ASSERT_TRUE(settings.flush());

  // The whole file is compared: the number and the nested list come back out unchanged beside the
  // texts, with the keys in sorted order.
  EXPECT_EQ(engine::readFile(path),
            "{\n\t\"coins\" : 5,\n\t\"more\" : \n\t[\n\t\t1,\n\t\t{\n\t\t\t\"a\" : null\n\t\t}\n\t],\n"
            "\t\"on\" : \"taken over\",\n\t\"save\" : \"new\"\n}\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));

  settings.remove("more");
  ASSERT_TRUE(settings.flush());
  // remove() works on an entry that is no text too, and leaves the others, such as "coins".
  EXPECT_EQ(reopened().nonText("more"), std::nullopt);
  EXPECT_TRUE(reopened().nonText("coins").has_value());
}

TEST_F(SettingsTest, WhatCannotBeOpenedIsNeitherMovedNorWrittenOver) {
  namespace fs = std::filesystem;
  const std::string pipe = engine::files().writableFolder() + "pipe";
  // Stands outside the settings path as the target of a link, and must still be a pipe at the end.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto link = [this](const std::string& to) { fs::create_symlink(to, path); };
  const struct {
    const char* what;
    std::function<void()> arrange;
    fs::file_type kind;
  } cases[] = {
      {"a file without permission",
       [this] {
         ASSERT_TRUE(engine::writeFile(path, R"({"save": "hidden"})"));
         fs::permissions(path, fs::perms::none);
       },
       fs::file_type::regular},
      {"a pipe", [this] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, fs::file_type::fifo},
      {"a link to a pipe", [&] { link(pipe); }, fs::file_type::symlink},
      {"a link to a device", [&] { link("/dev/zero"); }, fs::file_type::symlink},
      {"a folder", [this] { fs::create_directory(path); }, fs::file_type::directory},
      {"a loop of links", [&] { link(path); }, fs::file_type::symlink},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    // Opening a pipe that nobody writes to can block, and /dev/zero never ends, so without a
    // deadline a fault here would hang the whole run instead of failing it.
    const Deadline deadline(20, "the settings wait for a pipe or read a device without end");
    // The privileged could read the file whose permissions are all taken away, and that case would
    // test nothing.
    runWithoutPrivileges([&] {
      engine::Settings settings = reopened();
      // This differs from a damaged file, which is set aside and replaced: what cannot be read may
      // hold a good save, so it is neither loaded nor written over.
      EXPECT_FALSE(settings.canLoad() || settings.canSave() || settings.contains("save"));
      settings.setText("save", "fresh");
      EXPECT_FALSE(settings.flush());
      EXPECT_FALSE(settings.canSave());
    });
    // symlink_status looks at the entry itself, so a link that had been replaced by a file would
    // be noticed.
    EXPECT_EQ(fs::symlink_status(path).type(), c.kind);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".damaged")) || fs::exists(path + ".new"));
    if (c.kind == fs::file_type::regular) {
      // Made readable again only to prove that the contents are still the ones from before the
      // refused flush.
      fs::permissions(path, fs::perms::owner_read);
      EXPECT_EQ(engine::readFile(path), R"({"save": "hidden"})");
    }
    // Takes away the link itself and not what it leads to, so the shared pipe survives for the
    // next case.
    fs::remove(path);
  }
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

TEST_F(SettingsTest, WhatStandsAtTheDraftsNameNeitherHoldsTheWriteNorReceivesIt) {
  namespace fs = std::filesystem;
  const std::string folder = engine::files().writableFolder();
  const std::string draft = path + ".new";
  const std::string pipe = folder + "pipe";
  const std::string other = folder + "other.json";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_TRUE(engine::writeFile(other, "untouched"));
  const struct {
    const char* what;
    std::function<void()> arrange;
    // A pipe or a link at the draft's name is cleared away and the save goes through; a folder
    // there makes the write fail.
    bool isSaved;
  } cases[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(draft.c_str(), 0600), 0); }, true},
      {"a link to a file", [&] { fs::create_symlink(other, draft); }, true},
      {"a link to a pipe", [&] { fs::create_symlink(pipe, draft); }, true},
      {"a folder", [&] { fs::create_directory(draft); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Settings settings = reopened();
    settings.setText("save", "old");
    ASSERT_TRUE(settings.flush());
    // Put in place after the first flush, which would otherwise have met it and cleared it away
    // already.
    c.arrange();
    settings.setText("save", "new");
    {
      const Deadline deadline(20, "the settings wait for a pipe at the draft's name");
      EXPECT_EQ(settings.flush(), c.isSaved);
    }
    EXPECT_EQ(settings.canSave(), c.isSaved);
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    EXPECT_EQ(reopened().text("save"), c.isSaved ? "new" : "old");
    // After a save the draft's name is free, as the draft became the file. The folder that blocked
    // the write is left standing.
    EXPECT_EQ(fs::exists(fs::symlink_status(draft)), !c.isSaved);

    // Clears the folder of the last case, after which the pending text can be saved.
    fs::remove(draft);
    EXPECT_TRUE(settings.flush() && settings.canSave());
  }
  // Writing through the link at the draft's name would have changed this file.
  EXPECT_EQ(engine::readFile(other), "untouched");
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

TEST_F(SettingsTest, ALinkStaysALinkAndItsTargetIsReplacedInItsOwnFolder) {
  namespace fs = std::filesystem;
  const std::string folder = engine::files().writableFolder();
  const std::string target = folder + "elsewhere/settings.json";
  fs::create_directories(folder + "elsewhere");
  const struct {
    const char* what;
    std::string linkTo;
    // What the link's target holds at the start; when empty, the target does not exist.
    std::string before;
    // Where the broken contents must turn up: beside the target, not beside the link. Empty when
    // nothing is to be set aside.
    std::string damagedTarget;
  } cases[] = {
      {"relative", "elsewhere/settings.json", R"({"save": "old"})", ""},
      {"absolute", target, R"({"save": "old"})", ""},
      {"through another link", "second", R"({"save": "old"})", ""},
      {"leading nowhere yet", "elsewhere/settings.json", "", ""},
      {"to a broken file", "elsewhere/settings.json", "{broken", target + ".damaged"},
  };
  // A relative target counts from the folder of the link, so this one leads to the same file as
  // the links made at the path.
  fs::create_symlink("elsewhere/settings.json", folder + "second");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(path);
    fs::remove(target);
    // The generation before has to go as well, or the case where the link leads nowhere would read
    // the save of an earlier case from it.
    fs::remove(target + ".previous");
    fs::create_symlink(c.linkTo, path);
    if (!c.before.empty()) {
      ASSERT_TRUE(engine::writeFile(target, c.before));
    }
    // Only the target's folder can be written to.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    // A draft beside the link would fail here, and with privileges the missing write permission
    // would have no effect.
    runWithoutPrivileges([&] {
      engine::Settings settings = reopened();
      EXPECT_TRUE(settings.canSave());
      // The missing and the broken target both begin empty and so give the fallback.
      EXPECT_EQ(settings.text("save", "none"), c.before == R"({"save": "old"})" ? "old" : "none");
      settings.setText("save", "new");
      EXPECT_TRUE(settings.flush());
    });
    // Given back so that the next round can remove and create links in this folder.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);

    EXPECT_TRUE(fs::is_symlink(path));
    // The link keeps its exact text, so a relative one has not been turned into an absolute one.
    EXPECT_EQ(fs::read_symlink(path), c.linkTo);
    EXPECT_EQ(reopened().text("save"), "new");
    EXPECT_THAT(engine::readFile(target), testing::Optional(testing::HasSubstr("new")));
    if (!c.damagedTarget.empty()) {
      EXPECT_EQ(engine::readFile(c.damagedTarget), c.before);
    }
    EXPECT_FALSE(fs::exists(target + ".new") || fs::exists(path + ".new"));
  }
}

// Three replaces, so that the generation before is one that a replace kept.
void saveThreeGenerations(const std::string& path) {
  engine::Settings settings;
  settings.open(path);
  // At the end the file holds "third" and the generation before holds "second"; "first" is gone,
  // since one generation is kept.
  for (const char* save : {"first", "second", "third"}) {
    settings.setText("save", save);
    ASSERT_TRUE(settings.flush());
  }
}

TEST_F(SettingsTest, AFileThatHoldsNoSettingsGivesWayToTheGenerationBefore) {
  namespace fs = std::filesystem;
  using Recovery = engine::Settings::Recovery;
  const std::string mark = "\xEF\xBB\xBF";
  const std::string previous = path + ".previous";
  const struct {
    const char* what;
    std::string current;
    std::optional<std::string> previous;  // nothing: the one that the replaces kept
    const char* save;
    Recovery recovery;
  } cases[] = {
      {"a byte-order mark", mark + R"({"save": "marked"})", {}, "marked", Recovery::None},
      {"one changed comma",
       R"({"save": "third"; "more": "x"})",
       {},
       "second",
       Recovery::FromPreviousGeneration},
      {"cut short", R"({"save": "thi)", {}, "second", Recovery::FromPreviousGeneration},
      {"NUL bytes", std::string(300, '\0'), {}, "second", Recovery::FromPreviousGeneration},
      {"too large", std::string(16 << 20, ' ') + "{}", {}, "second", Recovery::FromPreviousGeneration},
      {"a UTF-16 mark", "\xFF\xFE{\0}\0", {}, "second", Recovery::FromPreviousGeneration},
      {"a generation before with a mark", "{", mark + R"({"save": "marked"})", "marked",
       Recovery::FromPreviousGeneration},
      {"a generation before that is damaged too", "{", R"({"save": "sec)", "none", Recovery::StartedEmpty},
      {"no generation before", "{", "", "none", Recovery::StartedEmpty},
      {"a whole file beside a damaged generation", R"({"save": "whole"})", "{", "whole", Recovery::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::directory_entry& entry : fs::directory_iterator(engine::files().writableFolder())) {
      fs::remove(entry.path());
    }
    saveThreeGenerations(path);
    if (c.previous) {
      // An empty string stands for no generation before at all, unlike an unset value, which
      // leaves the one holding "second".
      if (c.previous->empty()) {
        fs::remove(previous);
      } else {
        ASSERT_TRUE(engine::writeFile(previous, *c.previous));
      }
    }
    ASSERT_TRUE(engine::writeFile(path, c.current));

    engine::Settings settings = reopened();
    EXPECT_EQ(settings.text("save", "none"), c.save);
    EXPECT_EQ(settings.recovery(), c.recovery);
    EXPECT_TRUE(settings.canLoad() && settings.canSave());
    // The current file is set aside only when it was damaged. A file with a byte-order mark is
    // read as it is, so no copy of it may appear.
    const bool damaged = c.recovery != Recovery::None;
    // A mismatch would print megabytes.
    EXPECT_EQ(engine::readFile(path + ".damaged") == c.current, damaged) << "the damaged file is kept aside";
    // When both files are damaged there is nothing to fall back on, and both sets of bytes are
    // kept for the player.
    if (c.previous && !c.previous->empty() && c.recovery == Recovery::StartedEmpty) {
      EXPECT_EQ(engine::readFile(previous + ".damaged"), *c.previous) << "so is a damaged generation before";
    }

    settings.setText("save", "fresh");
    ASSERT_TRUE(settings.flush());
    EXPECT_EQ(reopened().text("save"), "fresh");
    // The recovery describes one start. Once a good file has been written, the next start reports
    // None.
    EXPECT_EQ(reopened().recovery(), Recovery::None);
  }
}

// A file taken away beside its generation before, as by hand or by a tool that syncs files, gives way to that
// generation, and nothing of it is lost at the replaces that follow.
TEST_F(SettingsTest, AFileGoneBesideTheGenerationBeforeGivesWayToIt) {
  using Recovery = engine::Settings::Recovery;
  const std::string previous = path + ".previous";
  // Only the generation before is written, and no file stands at the path.
  ASSERT_TRUE(engine::writeFile(previous, R"({"save": "second", "other player": "kept"})"));
  engine::Settings settings = reopened();
  EXPECT_EQ(settings.text("save"), "second");
  // A missing file is reported apart from a damaged one, since there is nothing to set aside.
  EXPECT_EQ(settings.recovery(), Recovery::FromPreviousForMissing);
  // Two replaces, because the second one pushes the original generation out. The entry "other
  // player" lives on only if the first flush wrote it into the file along with "third".
  for (const char* save : {"third", "fourth"}) {
    settings.setText("save", save);
    ASSERT_TRUE(settings.flush());
  }
  EXPECT_EQ(reopened().text("other player"), "kept");
  EXPECT_EQ(reopened().recovery(), Recovery::None);

  std::filesystem::remove(path);
  const std::string damaged = R"({"save": "thi)";
  ASSERT_TRUE(engine::writeFile(previous, damaged));
  EXPECT_EQ(reopened().text("save", "none"), "none");
  EXPECT_EQ(reopened().recovery(), Recovery::None);
  // With no file at the path, a damaged generation before is left where it is, and the start
  // counts as an ordinary empty one.
  EXPECT_EQ(engine::readFile(previous), damaged);
}

TEST_F(SettingsTest, EveryReplaceKeepsTheGenerationBeforeUnlessItHoldsNoSettings) {
  namespace fs = std::filesystem;
  const auto previousSave = [this] {
    engine::Settings settings;
    settings.open(path + ".previous");
    return settings.text("save", "none");
  };
  saveThreeGenerations(path);
  EXPECT_EQ(previousSave(), "second");

  engine::Settings settings = reopened();
  // Written behind the back of the open object. The flush must keep what is on the disk as the
  // generation before, not what the object last read.
  ASSERT_TRUE(engine::writeFile(path, R"({"save": "put in place by someone else"})"));
  settings.setText("save", "fourth");
  ASSERT_TRUE(settings.flush());
  EXPECT_EQ(previousSave(), "put in place by someone else");

  ASSERT_TRUE(engine::writeFile(path, "{damaged"));
  settings.setText("save", "fifth");
  ASSERT_TRUE(settings.flush());
  EXPECT_EQ(previousSave(), "put in place by someone else") << "a damaged file is never kept as a generation";

  // The generation that a start falls back on stays until a file that holds settings is replaced.
  ASSERT_TRUE(engine::writeFile(path, "{damaged"));
  // This start sets the damaged file aside, so no file stands at the path when "sixth" is written,
  // and the generation before stays. "seventh" then replaces a good file, and "sixth" becomes the
  // generation before.
  settings = reopened();
  EXPECT_EQ(settings.text("save"), "put in place by someone else");
  settings.setText("save", "sixth");
  ASSERT_TRUE(settings.flush());
  EXPECT_EQ(previousSave(), "put in place by someone else");
  settings.setText("save", "seventh");
  ASSERT_TRUE(settings.flush());
  EXPECT_EQ(previousSave(), "sixth");
  EXPECT_FALSE(fs::exists(path + ".previous.new"));
}

// One entry of the generation before is read as open() reads a file, and leaves the settings as they are.
TEST_F(SettingsTest, AnEntryOfTheGenerationBeforeIsReadAsAStartReadsTheFile) {
  saveThreeGenerations(path);
  engine::Settings settings = reopened();
  EXPECT_EQ(settings.textInPreviousGeneration("save"), "second");
  EXPECT_EQ(settings.textInPreviousGeneration("absent"), std::nullopt);
  // Looking into the generation before has not put "second" in place of the current text.
  EXPECT_EQ(settings.text("save"), "third");

  const struct {
    const char* why;
    std::optional<std::string> previous;  // nothing: no file
    std::optional<std::string> entry;
  } cases[] = {
      {"past a byte-order mark", "\xEF\xBB\xBF{\"save\": \"marked\"}", "marked"},
      {"no generation before", std::nullopt, std::nullopt},
      {"damaged", R"({"save": "cut)", std::nullopt},
      {"no text under the key", R"({"save": 5})", std::nullopt},
      {"larger than a start reads", R"({"save": ")" + std::string(17 << 20, 'x') + R"("})", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Removed and written anew under the open object, so each answer has to come from the disk and
    // not from an earlier look.
    std::filesystem::remove(path + ".previous");
    if (c.previous) {
      ASSERT_TRUE(engine::writeFile(path + ".previous", *c.previous));
    }
    EXPECT_EQ(settings.textInPreviousGeneration("save"), c.entry);
  }
}

TEST_F(SettingsTest, WhereAFileCannotHaveASecondNameTheGenerationBeforeIsACopy) {
  std::vector<long> links = {SYS_linkat};
#ifdef SYS_link
  // Where the plain link call exists it has to fail as well, or it could still give the file a
  // second name.
  links.push_back(SYS_link);
#endif
  runWithFailingCalls(links, [this] { saveThreeGenerations(path); });
  // Damaging the file makes the start fall back, which shows that the copy made without links
  // holds "second".
  ASSERT_TRUE(engine::writeFile(path, "{damaged"));
  EXPECT_EQ(reopened().text("save"), "second");
  EXPECT_FALSE(std::filesystem::exists(path + ".previous.new"));
}

TEST_F(SettingsTest, ALinkAtThePathFallsBackOnTheGenerationBesideItsTarget) {
  namespace fs = std::filesystem;
  const std::string folder = engine::files().writableFolder();
  const std::string target = folder + "elsewhere/settings.json";
  fs::create_directories(folder + "elsewhere");
  fs::create_symlink("elsewhere/settings.json", path);
  // Saved through the link, so the three replaces and the generation they keep happen beside the
  // target.
  saveThreeGenerations(path);
  ASSERT_TRUE(engine::writeFile(target, "{damaged"));

  engine::Settings settings = reopened();
  EXPECT_EQ(settings.text("save"), "second");
  EXPECT_EQ(settings.recovery(), engine::Settings::Recovery::FromPreviousGeneration);
  EXPECT_EQ(engine::readFile(target + ".damaged"), "{damaged");
  settings.setText("save", "fresh");
  ASSERT_TRUE(settings.flush());
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(reopened().text("save"), "fresh");
  // Nothing was put beside the link: neither a generation nor a damaged file belongs there.
  EXPECT_FALSE(fs::exists(path + ".previous") || fs::exists(path + ".damaged"));
}

TEST_F(SettingsTest, SettingsTooLargeToBeReadBackAreNotWritten) {
  engine::Settings settings = reopened();
  settings.setText("save", "old");
  ASSERT_TRUE(settings.flush());
  // The text alone takes 16 MiB, and the rest of the JSON comes on top. Written out, it would be a
  // file that the next start refuses as too large, and the old save would be lost with it.
  settings.setText("kept aside", std::string(16 << 20, 'x'));
  EXPECT_FALSE(settings.flush());
  EXPECT_FALSE(settings.canSave());
  EXPECT_EQ(reopened().text("save"), "old");
  EXPECT_FALSE(reopened().contains("kept aside"));

  // Half the size under the same key, 8388608 bytes, fits again, and the refused flush has not
  // blocked later ones.
  settings.setText("kept aside", std::string(16 << 19, 'x'));
  EXPECT_TRUE(settings.flush() && settings.canSave());
  EXPECT_EQ(reopened().text("kept aside").size(), 16u << 19);
}

TEST_F(SettingsTest, WhatTheDiskHoldsIsReadPastAMarkAndFromMemoryWhileNothingElseWroteIt) {
  engine::Settings settings = reopened();
  settings.setText("save", "one");
  settings.setText("other", "kept");
  ASSERT_TRUE(settings.flush());
  // These two changes stay in memory until the flush at the end, so textOnDisk() must not show
  // them before.
  settings.setText("save", "two");
  settings.setText("added", "later");
  // With opening and reading refused, the right answers can come only from what the object
  // remembers of its last write.
  runWithFailingCalls({SYS_openat, SYS_read}, [&] {
    EXPECT_EQ(settings.textOnDisk("save"), "one");
    EXPECT_EQ(settings.textOnDisk("other"), "kept");
    EXPECT_EQ(settings.textOnDisk("added"), std::nullopt);
  });

  ASSERT_TRUE(engine::writeFile(path, "\xEF\xBB\xBF{\"save\": \"outside\"}"));
  // A write from outside makes the remembered contents stale, so from here on the file is read
  // again. It holds no "other", and that key then has no text.
  EXPECT_EQ(settings.textOnDisk("save"), "outside");
  EXPECT_EQ(settings.textOnDisk("other"), std::nullopt);
  ASSERT_TRUE(engine::writeFile(path, "{damaged"));
  EXPECT_EQ(settings.textOnDisk("save"), std::nullopt);

  // The pending changes are stored although the file was damaged in between, and the remembered
  // contents match the disk again.
  ASSERT_TRUE(settings.flush());
  EXPECT_EQ(settings.textOnDisk("save"), "two");
  EXPECT_EQ(settings.textOnDisk("added"), "later");
}

// Something else, such as a player restoring a saved game, replaced the file since it was read. A removal
// carries no progress, so it gives way to a text stored anew.
TEST_F(SettingsTest, AWriteKeepsWhatWasStoredSinceUnderKeysThatTheseSettingsDidNotChange) {
  enum class Change { None, Set, Remove, SetThenRemove };
  const struct {
    const char* key;
    bool storedBefore;  // as "one", in the file that these settings wrote
    Change change;      // a Set stores "two"
    // The text that the outside write leaves under the key, or nothing when it leaves the key out.
    std::optional<std::string> restored;
    std::optional<std::string> after;
  } cases[] = {
      {"unchanged", true, Change::None, "restored", "restored"},
      {"changed", true, Change::Set, "restored", "two"},
      {"new", false, Change::None, "restored", "restored"},
      {"removed", true, Change::Remove, std::nullopt, std::nullopt},
      {"removed, and restored as it was", true, Change::Remove, "one", std::nullopt},
      {"removed, and stored anew", true, Change::Remove, "restored", "restored"},
      {"set, then removed, and stored anew", true, Change::SetThenRemove, "restored", "restored"},
  };
  engine::Settings settings = reopened();
  Json::Value restored(Json::objectValue);
  // All cases share one file, and one flush has to settle them together, so the keys must differ.
  for (const auto& c : cases) {
    if (c.storedBefore) settings.setText(c.key, "one");
    if (c.restored) restored[c.key] = *c.restored;
  }
  ASSERT_TRUE(settings.flush());
  // Replaces the file after the flush and before the changes below, without the open object being
  // told.
  ASSERT_TRUE(engine::writeFile(path, engine::writeJson(restored)));

  for (const auto& c : cases) {
    if (c.change == Change::Set || c.change == Change::SetThenRemove) settings.setText(c.key, "two");
    if (c.change == Change::Remove || c.change == Change::SetThenRemove) settings.remove(c.key);
  }
  // Merges key by key. "changed" was set here, so "two" wins over "restored"; "unchanged" and
  // "new" were not touched here, so the outside text stays. A removal holds against "one", the
  // text it removed, but gives way to "restored", which was stored since.
  ASSERT_TRUE(settings.flush());
  const engine::Settings next = reopened();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(next.contains(c.key) ? std::optional(next.text(c.key)) : std::nullopt, c.after);
    // The open object must agree with the file after the flush, so it has also taken over the
    // texts from outside.
    EXPECT_EQ(settings.contains(c.key) ? std::optional(settings.text(c.key)) : std::nullopt, c.after);
  }
}

}  // namespace
