/*
 * Keeps the playing sounds by id and passes requests on to the current platform's sound device. An
 * id enters the map once the device has accepted the sound and leaves it in stop() or update(), so
 * later requests for it go no further. Once a frame, update() loads one waiting file, then turns
 * the device's finished ids into call-backs.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/host/platform.h"
#include "engine/io/files.h"
#include "engine/io/log.h"

namespace engine {
namespace {

AudioOutput& output() { return platform().audioOutput(); }

// The test is written so that NaN, too, becomes 0; 1.5 becomes 1.
float limited(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

}  // namespace

void Audio::preload(const std::string& file) {
  if (!files().exists(file)) return reportMissing("sound", file);
  toPreload_.push_back(file);
}

void Audio::preloadNext() {
  if (toPreload_.empty()) return;
  if (!output().load(files().fullPath(toPreload_.front()))) reportMissing("sound", toPreload_.front());
  toPreload_.pop_front();
}

int Audio::play(const std::string& file, bool loop, float volume) {
  const std::string path = files().fullPath(file);
  // The new id is counted only on success: after id 4, a failed start leaves 5 for the next sound.
  if (path.empty() || !output().start(lastId_ + 1, path, loop, limited(volume))) {
    reportMissing("sound", file);
    return kNoId;
  }
  playing_[++lastId_].file = file;
  return lastId_;
}

void Audio::stop(int id) {
  // Erasing drops the call-back as well, so a stopped sound cannot report an end.
  if (playing_.erase(id)) output().stop(id);
}

void Audio::pause(int id) {
  if (playing_.count(id)) output().setPaused(id, true);
}

void Audio::resume(int id) {
  if (playing_.count(id)) output().setPaused(id, false);
}

void Audio::setVolume(int id, float volume) {
  if (playing_.count(id)) output().setVolume(id, limited(volume));
}

void Audio::setLoop(int id, bool loop) {
  if (playing_.count(id)) output().setLoop(id, loop);
}

void Audio::setFinishCallback(int id, FinishCallback callback) {
  if (playing_.count(id)) playing_[id].finished = std::move(callback);
}

void Audio::pauseAll() {
  for (const auto& sound : playing_) pause(sound.first);
}

void Audio::resumeAll() {
  for (const auto& sound : playing_) resume(sound.first);
}

void Audio::stopAll() {
  while (!playing_.empty()) stop(playing_.begin()->first);
}

void Audio::update() {
  preloadNext();
  // All are forgotten before the first call-back, which may name any of them: the output no longer knows
  // them.
  std::map<int, Playing> ended;
  // An id no longer in the map yields an empty node, and inserting that does nothing.
  for (const int id : output().takeFinished()) ended.insert(playing_.extract(id));
  for (const auto& [id, sound] : ended) {
    if (sound.finished) sound.finished(id, sound.file);
  }
}

Audio& audio() {
  // Not deleted, so it stays usable while other static objects are destroyed at exit.
  static auto* const instance = new Audio;
  return *instance;
}

}  // namespace engine
