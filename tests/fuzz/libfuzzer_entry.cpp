// What libFuzzer calls. Nearly every change of raw bytes breaks the syntax of an XML or JSON text and so
// never gets past its parser; half of our mutations therefore only exchange numbers.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "fuzz/game.h"
#include "fuzz/target.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr const char* kDigits = "0123456789";
constexpr unsigned kMostExchanges = 8;
constexpr unsigned kSmallNumbers = 64;  // covers the tile ids of the seed maps
constexpr const char* kExtremes[] = {"0",
                                     "-1",
                                     "0.001",
                                     "255",
                                     "9999",
                                     "100000",
                                     "2147483647",
                                     "-2147483648",
                                     "1e30",
                                     "1e39",
                                     "-1e30",
                                     "4294967296",
                                     "2147483646",
                                     "1e-30",
                                     "9223372036854775807",
                                     "-9223372036854775808"};

void exchangeNumber(std::string& text, std::minstd_rand& random) {
  std::vector<std::size_t> starts;
  for (std::size_t at = text.find_first_of(kDigits); at != std::string::npos;
       at = text.find_first_of(kDigits, text.find_first_not_of(kDigits, at))) {
    starts.push_back(at);
  }
  if (starts.empty()) return;
  const std::size_t start = starts[random() % starts.size()];
  const std::size_t length = text.find_first_not_of(kDigits, start) - start;
  const bool isExtreme = random() % 4 == 0;
  text.replace(
      start, length,
      isExtreme ? kExtremes[random() % std::size(kExtremes)] : std::to_string(random() % kSmallNumbers));
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  if (random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  std::string text(data, data + size);
  for (unsigned left = 1 + random() % kMostExchanges; left > 0; --left) exchangeNumber(text, random);
  return text.copy(reinterpret_cast<char*>(data), maxSize);
}

// Loading the game is not to count as the work of the first input.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::tryInput(std::string(data, data + size));
  return 0;
}
