#pragma once

#include <map>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// A picture: a whole texture, or one part of a sheet whose transparent margins were trimmed away.
class SpriteFrame : public Object {
 public:
  explicit SpriteFrame(Texture& texture);
  // In pixels from the top left: `rect` in the texture, `offset` of the rect in the untrimmed picture.
  SpriteFrame(Texture& texture, Rect rect, Size untrimmedSize, Vec2 offset, float pixelsPerPoint);

  // The whole picture file; null, and reported, when it cannot be loaded.
  static Ref<SpriteFrame> fromFile(const std::string& name);

  Texture& texture() const { return *texture_; }
  // The rest is in points from the bottom left of the untrimmed picture.
  Size size() const { return size_; }
  Rect trimmedRect() const { return trimmedRect_; }
  Vec2 textureCoordinatesOf(Vec2 point) const { return coordinatesAtOrigin_ + point * coordinatesPerPoint_; }

 private:
  Ref<Texture> texture_;
  Size size_;
  Rect trimmedRect_;
  Vec2 coordinatesAtOrigin_;
  Vec2 coordinatesPerPoint_;
};

// The frames of the loaded sprite sheets, by name. A sheet file holds JSON, in pixels with y down:
//   {"image": "card.png", "scale": 1.5,
//    "frames": {"a.png": {"rect": [x, y, w, h], "size": [w, h], "offset": [x, y]}}}
// "scale" is pixels per point, and a frame may have its own; "size" and "offset" may be left out for
// an untrimmed frame.
class SpriteFrameCache {
 public:
  // False, and reported, when the sheet is missing or damaged. A later sheet wins a shared name.
  bool addSheet(const std::string& name);
  // Drops the sheet's frames and its texture from the caches.
  void removeSheet(const std::string& name);
  void clear();

  // Both answer null for an unknown name; frame() also reports it as missing.
  SpriteFrame* frame(const std::string& name) const;
  SpriteFrame* find(const std::string& name) const;

 private:
  struct Entry {
    Ref<SpriteFrame> frame;
    std::string sheet;
  };

  std::map<std::string, Entry> frames_;
  std::map<std::string, std::string> imageOfSheet_;
};

SpriteFrameCache& spriteFrames();

// What the name of a picture stands for.
enum class PictureSource { File, Sheet };

// Null, and reported, when there is no such picture. The empty name is null without a report.
Ref<SpriteFrame> loadPicture(const std::string& name, PictureSource source);

}  // namespace engine
