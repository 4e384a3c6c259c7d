#include "engine/host/clock.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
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
  enterBackground();
  advance(2);
  enterForeground();
  step(3);

  EXPECT_EQ(diary.entries, "away back ");
  EXPECT_EQ(engine::stage().frameCount(), 3u);
  EXPECT_EQ(engine::nowMillis() - kStartMillis, 2050);
  EXPECT_THAT(engine::readFile(engine::files().writableFolder() + "settings.json"),
              testing::Optional(testing::HasSubstr("stored on leaving")));
}

TEST_F(HeadlessTest, AMessageBoxIsRecordedAndDoesNotBlock) {
  engine::showMessageBox("Error!!!", "100% wrong");
  EXPECT_THAT(messageBoxes(), testing::ElementsAre(testing::FieldsAre("Error!!!", "100% wrong")));
}

}  // namespace
