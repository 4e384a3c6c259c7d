/*
 * Plays generated sounds through the desktop mixer with SDL's disk driver, so that what would be
 * heard ends up as bytes in a file. The fixture writes a short and a longer sound, opens the
 * mixer, and gathers the ids of ended sounds while a test waits. The tests then compare those ids,
 * or the samples written.
 */
#include "desktop/shell/mixer.h"

#include <cstdlib>
#include <set>

#include "engine/io/files.h"
#include "support/engine_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kBytesPerSecond = 44100 * 4;

std::string littleEndian(int value, int size = 4) {
  std::string bytes;
  // Low byte first: 44100 is 0xAC44 and gives 44 AC 00 00.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

// 16-bit stereo, with every sample at the same loud level.
std::string wave(float seconds) {
  // Cut down to whole frames of four bytes; 0.05 seconds gives 8820.
  const int size = static_cast<int>(seconds * kBytesPerSecond) / 4 * 4;
  return "RIFF" + littleEndian(36 + size) + "WAVEfmt " + littleEndian(16) + littleEndian(1, 2) +
         littleEndian(2, 2) + littleEndian(44100) + littleEndian(kBytesPerSecond) + littleEndian(4, 2) +
         littleEndian(16, 2) + "data" + littleEndian(size) + std::string(size, 0x20);
}

// The real mixer, playing into a file.
class MixerTest : public EngineTest {
 protected:
  // SDL reads both variables as it opens the audio, so they come before the mixer.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    mixer = desktop::Mixer::open();
    ASSERT_TRUE(mixer);
  }

  bool awaitEndOf(int id) {
    return waitUntil([&] {
      // Ids are kept in the order they came, also those not waited for.
      for (const int ended : mixer->takeFinished()) finished.push_back(ended);
      return std::count(finished.begin(), finished.end(), id) > 0;
    });
  }

  const std::string output = engine::files().writableFolder() + "output.raw";
  const std::string click = writeAsset("click.wav", wave(0.05f));
  const std::string tune = writeAsset("tune.wav", wave(0.8f));  // long enough to be streamed
  std::unique_ptr<desktop::Mixer> mixer;
  std::vector<int> finished;
};

TEST_F(MixerTest, PlaysAtTheGivenVolume) {
  mixer->start(1, click, false, 0.5f);
  mixer->start(2, tune, false, 0);
  ASSERT_TRUE(awaitEndOf(2));
  mixer.reset();
  const std::string heard = *engine::readFile(output);
  // Each sample is 0x2020, and half of it is 0x1010, so a played byte is 0x10. The tune at volume
  // zero adds only zeros.
  EXPECT_EQ(std::set(heard.begin(), heard.end()), (std::set<char>{0, 0x10}));
}

TEST_F(MixerTest, OnlySoundsThatRunOutOrAreCrowdedOutFinish) {
  mixer->start(1, click, true, 1);
  mixer->start(2, click, false, 1);
  mixer->setLoop(2, true);
  mixer->start(3, tune, true, 1);
  mixer->setPaused(3, true);
  mixer->start(4, tune, false, 1);
  ASSERT_TRUE(awaitEndOf(4));
  // 1 and 2 still loop. 3 is paused, so it can only have been crowded out.
  EXPECT_THAT(finished, ElementsAre(3, 4));

  mixer->stop(1);
  mixer->setLoop(2, false);
  ASSERT_TRUE(awaitEndOf(2));
  EXPECT_THAT(finished, Not(Contains(1)));
}

TEST_F(MixerTest, RefusesADamagedFile) {
  EXPECT_FALSE(mixer->start(1, writeAsset("short.ogg", "noise"), false, 1));
  EXPECT_FALSE(mixer->load(writeAsset("long.ogg", std::string(200000, 'x'))));
}

}  // namespace
