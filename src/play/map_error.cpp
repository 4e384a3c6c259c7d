/*
 * Collects texts up to kTold and counts those beyond it until tell() empties both: after 7
 * mistakes the box holds five lines and "... and 2 more".
 */
#include "play/map_error.h"

#include "engine/io/log.h"

namespace play {

void MapErrors::note(const std::string& text) {
  if (kept_.size() == kTold) {
    ++untold_;
    return;
  }
  engine::logText("Map: " + text);
  kept_.push_back(text);
}

void MapErrors::tell() {
  if (kept_.empty()) return;
  std::string text;
  for (std::size_t i = 0; i < kept_.size(); ++i) text += (i > 0 ? "\n" : "") + kept_[i];
  if (untold_ > 0) {
    engine::logText("Map: " + std::to_string(untold_) + " more mistakes");
    text += "\n... and " + std::to_string(untold_) + " more";
  }
  // Emptied before the box opens, so a later note() starts a new round.
  kept_.clear();
  untold_ = 0;
  engine::showMessageBox("Error!!!", text);
}

}  // namespace play
