/*
 * Plays nothing: a sound that does not loop is finished on starting, and takeFinished() hands over
 * its id once.
 */
#include "engine/audio/audio_output.h"

#include <utility>

namespace engine {

bool AudioOutput::start(int id, const std::string& /*path*/, bool loop, float /*volume*/) {
  if (!loop) finished_.push_back(id);
  return true;
}

std::vector<int> AudioOutput::takeFinished() { return std::exchange(finished_, {}); }

}  // namespace engine
