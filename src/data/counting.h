#pragma once

#include <algorithm>
#include <cstdint>

#include "core/date_time.h"
#include "core/truncate.h"

// Arithmetic for counters and times that come from files, and so may hold any value.
// A result that does not fit an int becomes the nearest one that does.
namespace counting {

inline int sum(int a, int b) { return Vantor::truncateToInt(static_cast<double>(a) + b); }

inline int grown(int start, int step, int steps) {
  return Vantor::truncateToInt(start + static_cast<double>(step) * steps);
}

// Adds to a counter that never goes below zero.
inline void add(int& counter, int amount) { counter = std::max(0, sum(counter, amount)); }

// The whole part of the single-precision product.
inline int scale(int amount, float factor) {
  return Vantor::truncateToInt(static_cast<float>(amount) * factor);
}

// Whether two times, in milliseconds since 1970, fall on the same UTC day.
inline bool isSameDay(std::int64_t a, std::int64_t b) {
  using Vantor::kMillisecondsPerDay;
  return Vantor::floorDivide(a, kMillisecondsPerDay) == Vantor::floorDivide(b, kMillisecondsPerDay);
}

inline double secondsBetween(std::int64_t earlierMillis, std::int64_t laterMillis) {
  return (static_cast<double>(laterMillis) - static_cast<double>(earlierMillis)) /
         Vantor::kMillisecondsPerSecond;
}

}  // namespace counting
