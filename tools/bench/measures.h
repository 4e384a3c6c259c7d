#pragma once

#include <chrono>
#include <vector>

namespace bench {

// Wall-clock milliseconds since it was made.
class Stopwatch {
 public:
  double millis() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

using Samples = std::vector<double>;

// Throws std::runtime_error when there are no samples.
double percentile(Samples samples, int percent);
inline double median(const Samples& samples) { return percentile(samples, 50); }

// The memory of this process, now and at its highest so far.
double residentMegabytes();
double peakResidentMegabytes();

}  // namespace bench
