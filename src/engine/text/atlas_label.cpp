#include "engine/text/atlas_label.h"

#include <cmath>

#include "engine/render/brush.h"

namespace engine {

AtlasLabel::AtlasLabel() { setAnchor(kCentre); }

bool AtlasLabel::init(const std::string& text, const std::string& picture, Size cell, char firstCharacter) {
  frame_ = loadPicture(picture, spriteFrames().find(picture) ? PictureSource::Sheet : PictureSource::File);
  cell_ = cell;
  firstCharacter_ = static_cast<unsigned char>(firstCharacter);
  setText(text);
  return true;
}

void AtlasLabel::setText(const std::string& text) {
  text_ = text;
  setSize({cell_.width * static_cast<float>(text.size()), cell_.height});
}

void AtlasLabel::draw(Renderer& renderer, const Transform& toWorld) {
  if (!frame_ || cell_.width <= 0) return;
  // A picture's size in points is rounded to its pixels, so it may fall a little short of its cells.
  constexpr float kSlack = 0.1f;
  const float columns = std::floor(frame_->size().width / cell_.width + kSlack);
  Brush brush(renderer, *this, toWorld);
  brush.setTexture(frame_->texture());
  for (std::size_t i = 0; i < text_.size() && columns > 0; ++i) {
    const auto index = static_cast<float>(static_cast<unsigned char>(text_[i]) - firstCharacter_);
    if (index < 0) continue;
    const Vec2 cell{std::fmod(index, columns) * cell_.width,
                    frame_->size().height - (std::floor(index / columns) + 1) * cell_.height};
    const Rect source = Rect{cell, cell_}.intersection(frame_->trimmedRect());
    const Vec2 place = Vec2{cell_.width * static_cast<float>(i), 0} + source.origin - cell;
    brush.paint(cornersOf({place, source.size}), *frame_, cornersOf(source));
  }
}

}  // namespace engine
