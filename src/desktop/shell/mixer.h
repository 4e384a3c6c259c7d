#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"

namespace desktop {

// The sound device. Short files are decoded once and play on channels, many at a time. Long files are
// streamed, one at a time: starting one ends the one before.
class Mixer : public engine::AudioOutput {
 public:
  // Null on a machine without a sound device.
  static std::unique_ptr<Mixer> open();
  ~Mixer() override;

  bool load(const std::string& path) override { return sourceOf(path).isUsable(); }
  bool start(int id, const std::string& path, bool loop, float volume) override;
  void stop(int id) override;
  void setPaused(int id, bool paused) override;
  void setVolume(int id, float volume) override;
  void setLoop(int id, bool loop) override;
  std::vector<int> takeFinished() override;

 private:
  static constexpr int kChannels = 48;
  static constexpr int kStream = kChannels;     // in place of a channel
  static constexpr int kNowhere = kStream + 1;  // for a voice that has been crowded out

  struct Source {
    // Ours to close: the mixer does not always do so when it cannot decode a file.
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file{nullptr, SDL_RWclose};
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};

    bool isUsable() const { return chunk || stream; }
  };

  struct Voice {
    const Source* source;
    int channel;
    bool loop;

    void play() const;
    bool isPlaying() const;
  };

  Mixer() = default;

  const Source& sourceOf(const std::string& path);
  int claimChannel(const Source& source);

  std::map<std::string, Source> sources_;
  std::map<int, Voice> voices_;
};

}  // namespace desktop
