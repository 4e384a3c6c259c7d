/*
 * Bends progress with plain formulas; the out curves of sine, back and bounce slow down or settle
 * towards the end.
 */
#include "engine/actions/ease.h"

#include <cmath>

#include "engine/scene/geometry.h"

namespace engine::ease {

float sineIn(float progress) { return 1 - std::cos(progress * kPi / 2); }

float sineOut(float progress) { return std::sin(progress * kPi / 2); }

float backIn(float progress) {
  constexpr float kTenPercentBack = 1.70158f;
  // Dips below 0 first: progress 0.5 gives about -0.088.
  return progress * progress * ((kTenPercentBack + 1) * progress - kTenPercentBack);
}

float backOut(float progress) { return 1 - backIn(1 - progress); }

// A fall and three rebounds, each half as long and a quarter as high as the one before.
float bounceOut(float progress) {
  constexpr float kLengthInFalls = 2.75f;
  const float time = progress * kLengthInFalls;
  float apex = 0;
  float halfWidth = 1;
  for (int rebound = 0; rebound < 3 && time > apex + halfWidth; ++rebound) {
    // The apexes lie at 1.5, 2.25 and 2.625, and the last half width of 0.125 ends at 2.75.
    apex += halfWidth * 1.5f;
    halfWidth /= 2;
  }
  return 1 - halfWidth * halfWidth + (time - apex) * (time - apex);
}

Curve elasticOut(float period) {
  return [period](float progress) {
    // The swing around 1 halves with every tenth of progress.
    return 1 - std::exp2(-10 * progress) * std::cos(progress * 2 * kPi / period);
  };
}

Curve in(float rate) {
  return [rate](float progress) { return std::pow(progress, rate); };
}

// out(2) turns 0.25 into 0.5.
Curve out(float rate) { return in(1 / rate); }

}  // namespace engine::ease
