#pragma once

#include <string>

#include "engine/render/image.h"

namespace desktop {

// The value of `--size`, such as "540x960", for the game and its tools. Throws std::runtime_error for
// anything else.
engine::PixelSize parseSize(const std::string& text);

}  // namespace desktop
