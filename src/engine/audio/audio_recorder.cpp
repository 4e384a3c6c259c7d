/*
 * Imitates playback with a countdown for each sound: start() sets it, advance() lowers it and
 * takeFinished() ends the sounds whose time is up. The list keeps ended sounds until
 * forgetEnded(), while the countdowns cover only playing ones. Ids must rise from one start() to
 * the next, because find() searches a sorted list.
 */
#include "engine/audio/audio_recorder.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSoundSeconds = 1;

}  // namespace

void AudioRecorder::forgetEnded() {
  const auto hasEnded = [](const RecordedSound& sound) { return !sound.playing; };
  sounds_.erase(std::remove_if(sounds_.begin(), sounds_.end(), hasEnded), sounds_.end());
}

void AudioRecorder::advance(float seconds) {
  for (auto& [id, left] : secondsLeft_) {
    const RecordedSound& sound = find(id);
    // A sound paused with 0.4 s left goes on from 0.4 s.
    if (!sound.paused && !sound.loop) left -= seconds;
  }
}

bool AudioRecorder::start(int id, const std::string& path, bool loop, float volume) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
  sounds_.push_back({id, path.substr(path.rfind('/') + 1), loop, volume});
  secondsLeft_[id] = kSoundSeconds;
  return true;
}

void AudioRecorder::stop(int id) {
  find(id).playing = false;
  secondsLeft_.erase(id);
}

std::vector<int> AudioRecorder::takeFinished() {
  std::vector<int> finished;
  for (const auto& [id, left] : secondsLeft_) {
    if (left <= 0) finished.push_back(id);
  }
  // A second loop, because stop() erases from the map that the first one walks.
  for (const int id : finished) stop(id);
  return finished;
}

RecordedSound& AudioRecorder::find(int id) {
  // The id must still be in the list, as the result is not compared with it.
  return *std::lower_bound(sounds_.begin(), sounds_.end(), id,
                           [](const RecordedSound& sound, int wanted) { return sound.id < wanted; });
}

}  // namespace engine
