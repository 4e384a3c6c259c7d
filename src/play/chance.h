#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "core/math_tools.h"

// The board's random draws, all from the game's one seeded generator.
namespace play {

// From 0 to `count` - 1; `count` is at least 1.
inline std::size_t drawIndex(std::size_t count) {
  return static_cast<std::size_t>(Vantor::Kesto_MathTools::SXAWRD_randLsardndIntNum()) % count;
}

// An iterator to any element of a container that is not empty.
template <class Container>
auto drawFrom(Container& container) {
  return std::next(container.begin(), static_cast<std::ptrdiff_t>(drawIndex(container.size())));
}

// Swaps two drawn blocks of `blockSize` elements, `swaps` times.
template <class List>
void swapAtRandom(List& list, std::size_t swaps, std::size_t blockSize = 1) {
  const std::size_t blocks = list.size() / blockSize;
  for (std::size_t swap = 0; swap < swaps; ++swap) {
    const std::size_t a = drawIndex(blocks) * blockSize;
    const std::size_t b = drawIndex(blocks) * blockSize;
    for (std::size_t i = 0; i < blockSize; ++i) std::swap(list[a + i], list[b + i]);
  }
}

// The board's usual light shuffle: half as many swaps as there are blocks.
template <class List>
void stir(List& list, std::size_t blockSize = 1) {
  swapAtRandom(list, list.size() / blockSize / 2, blockSize);
}

}  // namespace play
