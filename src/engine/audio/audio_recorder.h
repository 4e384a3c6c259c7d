#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

struct RecordedSound {
  int id = 0;
  std::string file;  // without its folder
  bool loop = false;
  float volume = 1;
  bool paused = false;
  bool playing = true;  // neither stopped nor ended
};

// The headless sound device: keeps a list of what was played. Every sound lasts one second.
class AudioRecorder : public AudioOutput {
 public:
  // Oldest first, each in its present state.
  const std::vector<RecordedSound>& sounds() const { return sounds_; }
  void forgetEnded();
  void advance(float seconds);

  bool start(int id, const std::string& path, bool loop, float volume) override;
  void stop(int id) override;
  void setPaused(int id, bool paused) override { find(id).paused = paused; }
  void setVolume(int id, float volume) override { find(id).volume = volume; }
  void setLoop(int id, bool loop) override { find(id).loop = loop; }
  std::vector<int> takeFinished() override;

 private:
  RecordedSound& find(int id);

  std::vector<RecordedSound> sounds_;
  std::map<int, float> secondsLeft_;  // of the sounds that are playing
};

}  // namespace engine
