#pragma once

#include <set>

#include "play/game_play.h"

namespace play {

// The special tiles that one update lets go. They leave one after another.
struct ReleaseRun {
  static constexpr float kSecondsPerTile = 0.4f;

  explicit ReleaseRun(float delay) : start(delay) {}

  float duration() const { return count * kSecondsPerTile; }
  // When the next tile leaves.
  float nextDelay(float stagger = kSecondsPerTile) const { return start + count * stagger; }

  float start;
  int count = 0;
  std::set<SORVEK_FireButterInfo> jumps;  // the fireflies and butterflies that the tiles carried
};

}  // namespace play
