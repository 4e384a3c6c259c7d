#pragma once

#include <string>
#include <vector>

namespace engine {

// What Audio needs of a sound device. Paths are absolute, and ids are only those still playing.
// This base is the device of a machine without one: it is silent, and a sound ends at once.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Both answer false for a file that cannot be decoded.
  virtual bool load(const std::string& /*path*/) { return true; }
  virtual bool start(int id, const std::string& path, bool loop, float volume);

  virtual void stop(int /*id*/) {}
  virtual void setPaused(int /*id*/, bool /*paused*/) {}
  virtual void setVolume(int /*id*/, float /*volume*/) {}
  virtual void setLoop(int /*id*/, bool /*loop*/) {}

  // The ids that have played to their end since the last call.
  virtual std::vector<int> takeFinished();

 private:
  std::vector<int> finished_;
};

}  // namespace engine
