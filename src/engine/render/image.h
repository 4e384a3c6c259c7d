#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Pixels in memory: RGBA with premultiplied alpha, the top row first.
class Image {
 public:
  static constexpr int kChannels = 4;
  static constexpr int kMaxSide = 8192;

  Image() = default;
  explicit Image(PixelSize size, Color fill = {0, 0, 0, 0});

  // Both take the plain path of a PNG or JPEG file; measuring reads only its header.
  static std::optional<Image> load(const std::string& path);
  static std::optional<PixelSize> measure(const std::string& path);

  [[nodiscard]] bool savePng(const std::string& path) const;

  PixelSize size() const { return size_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }

  // Counted from the top left; transparent outside the image.
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color color);

  bool isOpaque() const;
  Image halved() const;
  void flipVertically();

 private:
  std::size_t offsetOf(int x, int y) const;
  bool contains(int x, int y) const;

  PixelSize size_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
