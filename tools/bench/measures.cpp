/*
 * Reads the memory of this process from Linux's /proc and picks percentiles out of samples.
 */
#include "bench/measures.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

double statusInMegabytes(const std::string& label) {
  constexpr double kKilobytesPerMegabyte = 1024;
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // The number is read only once the label has matched, as the word right after it.
    if (double kilobytes = 0; word == label && status >> kilobytes) return kilobytes / kKilobytesPerMegabyte;
  }
  throw std::runtime_error("the system does not tell " + label);
}

}  // namespace

double percentile(Samples samples, int percent) {
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  std::sort(samples.begin(), samples.end());
  // The index rounds down: of 10 samples the median is index 4 and the 99th percentile index 8.
  return samples[(samples.size() - 1) * percent / 100];
}

double residentMegabytes() { return statusInMegabytes("VmRSS:"); }

double peakResidentMegabytes() { return statusInMegabytes("VmHWM:"); }

}  // namespace bench
