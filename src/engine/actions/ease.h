#pragma once

#include <functional>

// Curves that bend an action's progress. Each maps 0 to 0 and 1 to 1.
namespace engine::ease {

using Curve = std::function<float(float)>;

float sineIn(float progress);
float sineOut(float progress);
float backIn(float progress);
float backOut(float progress);
float bounceOut(float progress);
Curve elasticOut(float period = 0.3f);
// progress ^ rate, and progress ^ (1 / rate).
Curve in(float rate);
Curve out(float rate);

}  // namespace engine::ease
