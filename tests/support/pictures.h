#pragma once

#include <initializer_list>

#include "engine/render/color_layer.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

// Small things to draw in pixel tests.
namespace pictures {

inline constexpr engine::Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};
inline constexpr engine::Color kClear{0, 0, 0, 0};

// A font of the packages that tools/setup.sh installs.
inline constexpr char kLatinFont[] = "/usr/share/fonts/opentype/cabin/Cabin-Bold.otf";

// Square blocks of `side` pixels in the given premultiplied colours, the top row first.
engine::Image blocks(std::initializer_list<std::initializer_list<engine::Color>> rows, int side);

// Both cover `place`.
engine::ColorLayer* patch(engine::Color color, engine::Rect place);
engine::Sprite* sprite(const engine::Image& image, engine::Rect place);

int countPixels(const engine::Image& image, engine::Color color, int tolerance = 3);

}  // namespace pictures
