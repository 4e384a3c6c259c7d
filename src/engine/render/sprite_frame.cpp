/*
 * Describes pictures as parts of textures and keeps those of loaded sheets by name. A SpriteFrame
 * converts pixel positions counted from the top left into points counted from the bottom left, and
 * reduces the way to texture coordinates to an origin and a step per point. SpriteFrameCache fills
 * frames_ from a sheet's JSON and remembers which sheet each frame came from, so that removeSheet
 * can find them again. Frames hold a reference to their texture and so outlast its removal from
 * the texture cache.
 */
#include "engine/render/sprite_frame.h"

#include "engine/io/json_values.h"
#include "engine/io/log.h"

namespace engine {
namespace {

Size pixelSizeOf(const Texture& texture) {
  return {static_cast<float>(texture.pixelSize().width), static_cast<float>(texture.pixelSize().height)};
}

// Null when the description is unusable.
SpriteFrame* readFrame(const Json::Value& description, Texture& texture, float sheetScale) {
  const Json::Value& place = jsonMember(description, "rect");
  const Rect rect{{numberAt(place, 0, 0), numberAt(place, 1, 0)},
                  {numberAt(place, 2, 0), numberAt(place, 3, 0)}};
  // A missing size means that nothing was trimmed, so the rectangle's own size stands in for it.
  const Vec2 size = pairOr(jsonMember(description, "size"), rect.size.toVec());
  const Vec2 offset = pairOr(jsonMember(description, "offset"), {0, 0});
  const float scale = numberOr(jsonMember(description, "scale"), sheetScale);
  if (size.x <= 0 || size.y <= 0 || scale <= 0) return nullptr;
  return make<SpriteFrame>(texture, rect, Size{size.x, size.y}, offset, scale);
}

}  // namespace

SpriteFrame::SpriteFrame(Texture& texture)
    : texture_(&texture), size_(texture.size()), trimmedRect_{{0, 0}, size_} {
  const Size pixels = pixelSizeOf(texture);
  // Pixels count downwards, so the bottom left is at y = height. For an ordinary texture 32 points
  // high the vertical coordinate starts at 1 and changes by -1/32 per point.
  coordinatesAtOrigin_ = texture.coordinatesOf({0, pixels.height});
  coordinatesPerPoint_ = (texture.coordinatesOf({pixels.width, 0}) - coordinatesAtOrigin_) / size_.toVec();
}

SpriteFrame::SpriteFrame(Texture& texture, Rect rect, Size untrimmedSize, Vec2 offset, float pixelsPerPoint)
    : texture_(&texture), size_{untrimmedSize.width / pixelsPerPoint, untrimmedSize.height / pixelsPerPoint} {
  // With a rect of 40 by 30 at (100, 50), an untrimmed size of 60 by 50, an offset of (5, 8) and 2
  // pixels per point, the bottom margin is 50 - 8 - 30 = 12 and trimmedRect_ starts at (2.5, 6).
  const Vec2 margin{offset.x, untrimmedSize.height - offset.y - rect.size.height};
  trimmedRect_ = {margin / pixelsPerPoint, rect.size * (1 / pixelsPerPoint)};
  // The corners of the untrimmed picture, as if it lay in the texture; they may fall outside the
  // rect or even the texture. In the example they are (95, 92) and (155, 42).
  const Vec2 bottomLeft = rect.origin - offset + Vec2{0, untrimmedSize.height};
  const Vec2 topRight = bottomLeft + Vec2{untrimmedSize.width, -untrimmedSize.height};
  coordinatesAtOrigin_ = texture.coordinatesOf(bottomLeft);
  coordinatesPerPoint_ = (texture.coordinatesOf(topRight) - coordinatesAtOrigin_) / size_.toVec();
}

Ref<SpriteFrame> SpriteFrame::fromFile(const std::string& name) {
  Texture* texture = textures().load(name);
  return texture ? make<SpriteFrame>(*texture) : nullptr;
}

bool SpriteFrameCache::addSheet(const std::string& name) {
  const Json::Value sheet = readJsonFile(name);
  const Json::Value& frames = jsonMember(sheet, "frames");
  const std::string image = textOf(jsonMember(sheet, "image"));
  const float scale = numberOr(jsonMember(sheet, "scale"), 1);
  if (!frames.isObject() || image.empty() || scale <= 0) {
    reportMissing("sheet", name);
    return false;
  }
  // If the image is cached already, the texture keeps the scale it was first loaded with.
  Texture* texture = textures().load(image, scale);
  if (!texture) return false;

  imageOfSheet_[name] = image;
  for (auto entry = frames.begin(); entry != frames.end(); ++entry) {
    if (SpriteFrame* frame = readFrame(*entry, *texture, scale)) {
      frames_[entry.name()] = {frame, name};
    } else {
      // An unusable frame is skipped and reported; the rest of the sheet still loads.
      reportMissing("sprite frame", entry.name());
    }
  }
  return true;
}

void SpriteFrameCache::removeSheet(const std::string& name) {
  const auto image = imageOfSheet_.extract(name);
  if (!image) return;
  textures().remove(image.mapped());
  for (auto entry = frames_.begin(); entry != frames_.end();) {
    // A frame whose name a later sheet took over carries that sheet's name and stays.
    entry = entry->second.sheet == name ? frames_.erase(entry) : std::next(entry);
  }
}

void SpriteFrameCache::clear() {
  // Unlike removeSheet, this leaves the sheets' textures in the texture cache.
  frames_.clear();
  imageOfSheet_.clear();
}

SpriteFrame* SpriteFrameCache::frame(const std::string& name) const {
  SpriteFrame* found = find(name);
  if (!found) reportMissing("sprite frame", name);
  return found;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
  const auto entry = frames_.find(name);
  return entry != frames_.end() ? entry->second.frame.get() : nullptr;
}

SpriteFrameCache& spriteFrames() {
  static auto* cache = new SpriteFrameCache;
  return *cache;
}

Ref<SpriteFrame> loadPicture(const std::string& name, PictureSource source) {
  if (name.empty()) return nullptr;
  if (source == PictureSource::Sheet) return spriteFrames().frame(name);
  // Each call makes a new frame, though the texture behind it is shared through the cache.
  return SpriteFrame::fromFile(name);
}

}  // namespace engine
