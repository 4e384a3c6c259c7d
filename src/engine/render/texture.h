#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"
#include "engine/scene/object.h"

namespace engine {

// Makes and binds an empty GL texture that is filtered linearly and clamped to its edges.
unsigned newTextureName();

// A picture on the GPU. Without GL it knows its size and nothing else.
// `scale` is always in pixels per design point.
class Texture : public Object {
 public:
  enum class Format { Color, TwoMasks };  // RGBA; or one mask in rgb and another in alpha

  // Null when the file at the plain path is no picture.
  static Ref<Texture> fromFile(const std::string& path, float scale);
  static Ref<Texture> fromImage(const Image& image, float scale = 1);
  // To be filled with write().
  static Ref<Texture> blank(PixelSize size, Format format);
  // To be drawn into; GL stores such a picture with the bottom row first.
  static Ref<Texture> canvas(PixelSize size, Size points);

  Texture(PixelSize pixelSize, Size size) : pixelSize_(pixelSize), size_(size) {}
  ~Texture() override;

  PixelSize pixelSize() const { return pixelSize_; }
  Size size() const { return size_; }
  float scale() const { return static_cast<float>(pixelSize_.width) / size_.width; }
  bool isOpaque() const { return opaque_; }

  // The texture coordinates of a place given in pixels from the top left.
  Vec2 coordinatesOf(Vec2 pixel) const;

  // The following need GL.
  unsigned bind();
  void write(int x, int y, PixelSize size, const std::uint8_t* texels);

 private:
  bool wantsHalfSize() const;
  bool uploadFile();
  void upload(PixelSize size, const std::uint8_t* texels);

  PixelSize pixelSize_;
  Size size_;
  Format format_ = Format::Color;
  std::string path_;
  unsigned name_ = 0;
  bool opaque_ = false;
  bool bottomUp_ = false;
  bool halfSize_ = false;
};

// The textures of picture files, each loaded once. Names are found through the search paths.
class TextureCache {
 public:
  // Null, and reported, when the picture is missing or damaged. A picture has one pixel per point
  // unless "pictures.json" gives its scale: {"scene_jade/level_bg.jpg": 0.5}.
  Texture* load(const std::string& name);
  Texture* load(const std::string& name, float scale);

  std::vector<Texture*> all() const;

  // Whoever still shows a removed texture keeps it alive.
  void remove(const std::string& name);
  void clear();

  // Settings of the compressed-archive format. Our pictures are plain files, so they are only kept.
  using ArchiveKey = std::array<std::uint32_t, 4>;
  const ArchiveKey& archiveKey() const { return archiveKey_; }
  void setArchiveKey(const ArchiveKey& key) { archiveKey_ = key; }
  bool archivesArePremultiplied() const { return archivesArePremultiplied_; }
  void setArchivesArePremultiplied(bool premultiplied) { archivesArePremultiplied_ = premultiplied; }

 private:
  std::map<std::string, Ref<Texture>> byPath_;
  ArchiveKey archiveKey_{};
  bool archivesArePremultiplied_ = false;
};

TextureCache& textures();

// One white pixel, for programs that need a texture where there is no picture.
Texture& whiteTexture();

}  // namespace engine
