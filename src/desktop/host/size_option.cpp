/*
 * Parses a size written as width, "x" and height, and answers malformed and out-of-range input
 * with the same error.
 */
#include "desktop/host/size_option.h"

#include <sstream>
#include <stdexcept>

namespace desktop {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = engine::Image::kMaxSide;

}  // namespace

engine::PixelSize parseSize(const std::string& text) {
  std::istringstream stream(text);
  engine::PixelSize size;
  char by = 0;
  stream >> size.width >> by >> size.height;
  const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  // Reading the height reaches the end of the text only if nothing follows it, so "540x960px"
  // fails at eof(). Both limits are themselves allowed.
  if (!stream || !stream.eof() || by != 'x' || !fits(size.width) || !fits(size.height)) {
    throw std::runtime_error("--size: '" + text + "' is not a size such as 540x960, with sides from " +
                             std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide));
  }
  return size;
}

}  // namespace desktop
