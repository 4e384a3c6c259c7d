/*
 * Drives a headless platform through the shared test fixture: an application sent to the
 * background and back, message boxes that are recorded, and a data folder held by one process at a
 * time. The last test forks a child that holds the folder until it is killed, while the parent
 * tries to open it and then checks that neither the file nor the reloaded settings took a change.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <tuple>

#include "engine/host/clock.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "engine/io/temporary_folder.h"
#include "engine/scene/application.h"
#include "support/engine_test.h"

namespace {

using HeadlessTest = EngineTest;

struct Diary : engine::Application {
  bool didLaunch() override { return true; }
  void didEnterBackground() override {
    entries += "away ";
    engine::stage().setAnimating(false);
  }
  void willEnterForeground() override {
    entries += "back ";
    engine::stage().setAnimating(true);
  }

  std::string entries;
};

TEST_F(HeadlessTest, InTheBackgroundTheClockRunsButNoFrames) {
  Diary diary;
  launch(diary);
  engine::settings().setText("pending", "stored on leaving");
  enterForeground();
  enterBackground();
  // The second call changes nothing: the diary below holds one "away ", not two.
  enterBackground();
  advance(2);
  enterForeground();
  step(3);

  EXPECT_EQ(diary.entries, "away back ");
  EXPECT_EQ(engine::stage().frameCount(), 3u);
  // advance(2) gives 2000 ms and the three steps another 50 ms, as at 60 frames a second. The
  // count of 3 frames shows that the two seconds away drew none.
  EXPECT_EQ(engine::nowMillis() - kStartMillis, 2050);
  // No flush is called here, so the text reaches the file by way of the lifecycle calls.
  EXPECT_THAT(engine::readFile(engine::files().writableFolder() + "settings.json"),
              testing::Optional(testing::HasSubstr("stored on leaving")));
}

TEST_F(HeadlessTest, AMessageBoxIsRecordedAndDoesNotBlock) {
  engine::showMessageBox("Error!!!", "100% wrong");
  EXPECT_THAT(messageBoxes(), testing::ElementsAre(testing::FieldsAre("Error!!!", "100% wrong")));
}

engine::HeadlessOptions onFolder(const std::string& dataFolder) {
  engine::HeadlessOptions options;
  options.assetFolder = engine::files().assetFolder();
  options.dataFolder = dataFolder;
  return options;
}

// Platforms of one process share a data folder; one of another process is kept off it, and off everything
// in it, until the holder has died, however it died.
TEST_F(HeadlessTest, AnotherProcessCannotOpenTheDataFolderUntilItsHolderDies) {
  const std::string own = engine::files().writableFolder();
  const std::string shared = own + "shared/";
  ASSERT_TRUE(openFolders(engine::files().assetFolder(), shared));
  ASSERT_TRUE(engine::writeFile(shared + "settings.json", R"({"save": "kept"})"));
  EXPECT_TRUE(engine::HeadlessPlatform(onFolder(shared)).openFolders(engine::files().assetFolder(), shared));
  // Gives the shared folder up before the fork, so that the child can take it.
  ASSERT_TRUE(openFolders(engine::files().assetFolder(), own));

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    ::setenv("TMPDIR", own.c_str(), 1);  // this process will never tidy up
    const engine::HeadlessPlatform game(onFolder(shared));
    // Sent only after the constructor has returned, so the parent reads it once the folder is
    // held.
    std::ignore = ::write(ready[1], "", 1);
    ::pause();
    std::_Exit(0);
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);

  // Changed in memory just before the refused open, so a write into the held folder would show as
  // "changed" in its file.
  engine::settings().setText("save", "changed");
  EXPECT_FALSE(openFolders(engine::files().assetFolder(), shared));
  EXPECT_TRUE(dataFolderInUse());
  EXPECT_THROW(engine::HeadlessPlatform{onFolder(shared)}, std::runtime_error);
  EXPECT_EQ(engine::readFile(shared + "settings.json"), R"({"save": "kept"})");

  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_TRUE(openFolders(engine::files().assetFolder(), shared));
  EXPECT_FALSE(dataFolderInUse());
  EXPECT_EQ(engine::settings().text("save"), "kept");
}

}  // namespace
