/*
 * Builds small images and nodes for pixel tests, and counts the pixels of a result that come close
 * to a colour.
 */
#include "support/pictures.h"

#include "support/engine_test.h"

namespace pictures {

engine::Image blocks(std::initializer_list<std::initializer_list<engine::Color>> rows, int side) {
  // The first row sets the width, so there must be one, and every other row needs at least as many
  // colours.
  engine::Image image({static_cast<int>(rows.begin()->size()) * side, static_cast<int>(rows.size()) * side});
  for (int y = 0; y < image.height(); ++y) {
    // Integer division finds the block: with a side of 4, x = 7 falls in column 1.
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, rows.begin()[y / side].begin()[x / side]);
  }
  return image;
}

engine::ColorLayer* patch(engine::Color color, engine::Rect place) {
  auto* layer = engine::create<engine::ColorLayer>(color, place.size);
  layer->setPosition(place.origin);
  return layer;
}

engine::Sprite* sprite(const engine::Image& image, engine::Rect place) {
  auto* sprite = engine::Sprite::fromTexture(*engine::Texture::fromImage(image));
  sprite->setSize(place.size);
  // A sprite is placed by its centre, whereas patch() places its layer by the origin.
  sprite->setPosition(place.centre());
  return sprite;
}

int countPixels(const engine::Image& image, engine::Color color, int tolerance) {
  const testing::Matcher<engine::Color> matcher = IsColor(color, tolerance);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += matcher.Matches(image.pixel(x, y));
  }
  return count;
}

}  // namespace pictures
