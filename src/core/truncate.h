#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace Vantor {

// Truncates toward zero as a cast does, but is defined for every input: values beyond the range
// give its nearest end, and NaN gives 0.
inline int truncateToInt(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace Vantor
