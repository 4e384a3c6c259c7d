/*
 * Checks which sounds report their end, how calls with ids that have ended or were never given are
 * treated, and how missing or refused files are recorded. Empty files serve as sounds, and the
 * tests move time on themselves.
 */
#include "engine/audio/audio.h"

#include "engine/io/log.h"
#include "support/engine_test.h"

namespace {

using engine::audio;
using testing::ElementsAre;
using AudioTest = EngineTest;

TEST_F(AudioTest, OnlyASoundThatPlaysOutCallsBack) {
  writeAsset("a.ogg", "");
  std::vector<int> finished;
  const auto play = [&](bool loop) {
    const int id = audio().play("a.ogg", loop);
    audio().setFinishCallback(id, [&](int ended, const std::string&) {
      finished.push_back(ended);
      audio().stop(ended);  // gone by now, and ignored
    });
    return id;
  };
  // Declarators are evaluated from left to right, so plain gets the first id.
  const int plain = play(false), stopped = play(false), paused = play(false), looping = play(true);
  EXPECT_EQ(plain, 1);
  audio().stop(stopped);
  audio().pause(paused);
  advance(3);
  EXPECT_THAT(finished, ElementsAre(plain));

  audio().resumeAll();
  // Without its loop the sound can reach an end, and so it reports for the first time.
  audio().setLoop(looping, false);
  advance(3);
  EXPECT_THAT(finished, ElementsAre(plain, paused, looping));
}

TEST_F(AudioTest, ACallBackMayNameASoundThatEndedInTheSameFrame) {
  writeAsset("a.ogg", "");
  const int first = audio().play("a.ogg");
  const int second = audio().play("a.ogg");
  // Both sounds end in the same frame, so second is already over when this callback names it.
  audio().setFinishCallback(first, [&](int, const std::string&) { audio().pause(second); });
  advance(2);
  EXPECT_FALSE(sounds().back().paused) << "the output was given an id that it had already given up";
}

TEST_F(AudioTest, AMissingFileIsCountedAndHasNoId) {
  audio().preload("gone.ogg");
  EXPECT_EQ(audio().play("gone.ogg"), engine::Audio::kNoId);
  audio().setVolume(engine::Audio::kNoId, 1);
  // Both preload and play fail on the file, yet it is listed once.
  EXPECT_THAT(engine::missingResources(), ElementsAre("gone.ogg"));
  EXPECT_TRUE(sounds().empty());
}

TEST_F(AudioTest, PreloadsOneFileAFrameAndReportsADamagedOne) {
  // One object is both platform and output. Its load refuses every file, so the list of missing
  // resources reveals in which frame each preload was tried.
  struct : engine::Platform, engine::AudioOutput {
    AudioOutput& audioOutput() override { return *this; }
    bool load(const std::string&) override { return false; }
  } refusingDevice;
  for (const char* name : {"first.ogg", "second.ogg"}) {
    writeAsset(name, "");
    audio().preload(name);
  }
  refusingDevice.runFrame(0);
  EXPECT_THAT(engine::missingResources(), ElementsAre("first.ogg"));
  refusingDevice.runFrame(0);
  EXPECT_THAT(engine::missingResources(), ElementsAre("first.ogg", "second.ogg"));
}

}  // namespace
