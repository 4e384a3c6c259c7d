#include "engine/io/settings.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <filesystem>

#include "engine/io/files.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/refusals.h"

namespace {

class SettingsTest : public EngineTest {
 protected:
  engine::Settings reopened() {
    engine::Settings settings;
    settings.open(path);
    return settings;
  }

  const std::string path = engine::files().writableFolder() + "test.json";
};

TEST_F(SettingsTest, AnyBytesSurviveARestart) {
  const std::string bytes("\"\\\n\0\xff\xc3 \xf0\x9f\x80\x84", 11);
  engine::Settings settings = reopened();
  settings.setText(bytes, bytes);
  settings.setFlag("off", false);
  ASSERT_TRUE(settings.flush());

  EXPECT_EQ(reopened().text(bytes), bytes);
  EXPECT_FALSE(reopened().flag("off", true));
  EXPECT_EQ(reopened().text("absent", "fallback"), "fallback");
}

TEST_F(SettingsTest, AFullDiskIsReportedAndKeepsTheOldContents) {
  engine::Settings settings = reopened();
  settings.setText("save", "old");
  ASSERT_TRUE(settings.flush());
  settings.setText("save", "new");
  {
    const FullDisk full;
    EXPECT_FALSE(settings.flush());
  }
  EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr(path)));
  EXPECT_EQ(reopened().text("save"), "old");

  EXPECT_TRUE(settings.flush());
  EXPECT_EQ(reopened().text("save"), "new");
}

TEST_F(SettingsTest, WhicheverStepOfAWriteFailsTheOldOrTheNewContentsStay) {
#ifdef SYS_rename
  constexpr long kRename = SYS_rename;
#else
  constexpr long kRename = SYS_renameat;
#endif
  const struct {
    const char* step;
    std::vector<long> calls;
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
    runWithFailingCalls(c.calls, [&] { answer = settings.flush(); });

    EXPECT_EQ(answer, c.isSaved);
    EXPECT_EQ(settings.canSave(), c.isSaved);
    EXPECT_EQ(reopened().text("save"), c.isSaved ? "new" : "old");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    EXPECT_TRUE(settings.flush() && settings.canSave());
  }
}

TEST_F(SettingsTest, AKillInTheMiddleOfAWriteKeepsTheOldContents) {
  engine::Settings settings = reopened();
  settings.setText("save", "old");
  ASSERT_TRUE(settings.flush());

  const auto dieWhileWriting = [&] {
    const rlimit afterFiveBytes{5, 5};
    ::setrlimit(RLIMIT_FSIZE, &afterFiveBytes);
    ::signal(SIGXFSZ, [](int) { ::raise(SIGKILL); });
    settings.setText("save", "new");
    settings.flush();
  };
  EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(reopened().text("save"), "old");
}

TEST_F(SettingsTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
  const struct {
    std::string contents;
    const char* keptAs;
  } cases[] = {
      {R"({"save": "cut sho)", ".damaged"},
      {R"({"save": 5})", ".damaged.2"},
      {std::string(5000, '['), ".damaged.3"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(engine::writeFile(path, c.contents));
    engine::Settings settings = reopened();
    EXPECT_FALSE(settings.contains("save"));
    settings.setText("save", "fresh");
    EXPECT_TRUE(settings.flush());
  }
  for (const auto& c : cases) EXPECT_EQ(engine::readFile(path + c.keptAs), c.contents);
}

}  // namespace
