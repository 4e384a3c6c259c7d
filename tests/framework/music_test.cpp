#include "engine/io/log.h"
#include "framework/music_manager.h"
#include "support/engine_test.h"

namespace {

using namespace Vantor;

class Music : public EngineTest {
 protected:
  Music() {
    for (const char* name : {"audio/a.ogg", "audio/b.ogg", "audio/click.ogg"}) writeAsset(name, "");
    writeAsset(
        "music.txt",
        "id\tres\ttype\n1\ta.ogg\t1\n2\tb.ogg\t1\n3\tclick.ogg\t0\n4\t*\t0\n05\ta.ogg\t0\n6\tlost.ogg\n");
    music.SXAWRD_initLsardndResData("music.txt", "audio");
  }

  // Each sound so far as stopped (x), paused (p), silent (0) or audible (1).
  std::string states() const {
    std::string text;
    for (const auto& sound : sounds())
      text += !sound.playing ? 'x' : sound.paused ? 'p' : sound.volume > 0 ? '1' : '0';
    return text;
  }

  Kesto_MusicManager music;
};

TEST_F(Music, ReplacesMusicButNotSounds) {
  music.SXAWRD_initLsardndResData("other.txt", "elsewhere");
  music.SXAWRD_playLsardndMusic(1);
  music.SXAWRD_playLsardndSound(3);
  music.SXAWRD_playLsardndSound(3);
  music.SXAWRD_playLsardndMusic(2);
  EXPECT_THAT(playedFiles(), testing::ElementsAre("a.ogg", "click.ogg", "click.ogg", "b.ogg"));
  EXPECT_EQ(states(), "x111");
  music.SXAWRD_stopLsardndAllSound();
  EXPECT_EQ(states(), "xxx1");
}

TEST_F(Music, UnknownIdsAndSilencePlayNothing) {
  EXPECT_THAT(engine::missingResources(), testing::ElementsAre("audio/*", "audio/lost.ogg"))
      << "found by preloading";
  music.SXAWRD_playLsardndMusic(1);
  for (const int id : {-1, 4, 5, 99}) EXPECT_EQ(music.SXAWRD_playLsardndSound(id), -1) << id;
  EXPECT_EQ(music.SXAWRD_playLsardndMusic(4), -1);
  EXPECT_EQ(music.SXAWRD_playLsardndMusic(99), 0);

  Kesto_MusicManager withoutTable;
  EXPECT_EQ(withoutTable.SXAWRD_playLsardndMusic(1), 0);
  withoutTable.SXAWRD_initLsardndResData("missing.txt");
  EXPECT_EQ(withoutTable.SXAWRD_playLsardndSound(3), -1);
  EXPECT_EQ(states(), "1");
}

TEST_F(Music, VolumesAndPausesKeepMusicAndSoundsApart) {
  music.SXAWRD_playLsardndMusic(1, false);
  music.SXAWRD_playLsardndSound(3);
  music.SXAWRD_setLsardndSoundVolume(0);
  music.SXAWRD_setLsardndMusicVolume(-1);
  music.SXAWRD_playLsardndSound(3);
  EXPECT_EQ(states(), "100");

  music.SXAWRD_pauseLsardndSound();
  music.SXAWRD_playLsardndSound(3);
  music.SXAWRD_pauseLsardndSound();
  EXPECT_EQ(states(), "1pp0");
  music.SXAWRD_resumeLsardndSound();
  music.SXAWRD_pauseLsardndMusic();
  EXPECT_EQ(states(), "p000");
  music.SXAWRD_resumeLsardndMusic();
  EXPECT_EQ(states(), "1000");
  EXPECT_TRUE(sounds().front().loop);
}

TEST_F(Music, TellsWhenEvenTheFirstSoundHasFinished) {
  int finished = 0;
  const int started =
      music.SXAWRD_playLsardndSound(3, false, [&](int id, const std::string&) { finished = id; });
  advance(1.1f);
  EXPECT_EQ(finished, started);
}

}  // namespace
