/*
 * Holds a picture as rows of four-byte pixels whose colour is premultiplied by alpha. load checks
 * the size, decodes to four channels and premultiplies; savePng reverses that on a copy. pixel and
 * setPixel pass bytes through unchanged, so their colours are premultiplied too.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

#include "engine/io/files.h"

namespace engine {
namespace {

constexpr int kAlpha = 3;

void premultiply(std::vector<std::uint8_t>& bytes) {
  for (std::size_t i = 0; i < bytes.size(); i += Image::kChannels) {
    const int alpha = bytes[i + kAlpha];
    if (alpha == 255) continue;
    for (int channel = 0; channel < kAlpha; ++channel) {
      bytes[i + channel] = static_cast<std::uint8_t>((bytes[i + channel] * alpha + 127) / 255);
    }
  }
}

std::vector<std::uint8_t> unpremultiplied(std::vector<std::uint8_t> bytes) {
  for (std::size_t i = 0; i < bytes.size(); i += Image::kChannels) {
    const int alpha = bytes[i + kAlpha];
    // At alpha 0 there is nothing to divide by, and at 255 nothing changes.
    if (alpha == 0 || alpha == 255) continue;
    for (int channel = 0; channel < kAlpha; ++channel) {
      // Rounding down can lose a step: 200 at alpha 128 is stored as 100 and comes back as 199.
      // The cap matters when a channel exceeds its alpha, as 200 at alpha 100 would give 510.
      bytes[i + channel] = static_cast<std::uint8_t>(std::min(255, bytes[i + channel] * 255 / alpha));
    }
  }
  return bytes;
}

void appendTo(void* text, void* bytes, int count) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

// The offset of the row past the end is the buffer's length. offsetOf reads size_, which must
// therefore be set before bytes_.
Image::Image(PixelSize size, Color fill) : size_(size), bytes_(offsetOf(0, size.height)) {
  // The buffer starts zeroed, which is this colour already.
  if (fill == Color{0, 0, 0, 0}) return;
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) setPixel(x, y, fill);
  }
}

std::optional<PixelSize> Image::measure(const std::string& path) {
  PixelSize size;
  int channels = 0;
  // Reads only the file's header, so load can refuse an oversized picture before its pixels take
  // up memory.
  if (!stbi_info(path.c_str(), &size.width, &size.height, &channels)) return std::nullopt;
  if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxSide)
    return std::nullopt;
  return size;
}

std::optional<Image> Image::load(const std::string& path) {
  if (!measure(path)) return std::nullopt;
  Image image;
  int channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load(path.c_str(), &image.size_.width, &image.size_.height, &channels, kChannels),
      stbi_image_free);
  if (!pixels) return std::nullopt;
  image.bytes_.assign(pixels.get(), pixels.get() + image.offsetOf(0, image.height()));
  premultiply(image.bytes_);
  return image;
}

bool Image::savePng(const std::string& path) const {
  std::string png;
  // PNG stores colour that is not premultiplied. The file is written only once encoding into
  // memory has succeeded.
  return !bytes_.empty() &&
         stbi_write_png_to_func(appendTo, &png, width(), height(), kChannels, unpremultiplied(bytes_).data(),
                                0) &&
         writeFile(path, png);
}

Color Image::pixel(int x, int y) const {
  // Reading outside the picture gives transparent; setPixel ignores such places.
  if (!contains(x, y)) return {0, 0, 0, 0};
  const std::uint8_t* bytes = &bytes_[offsetOf(x, y)];
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void Image::setPixel(int x, int y, Color color) {
  if (contains(x, y))
    std::copy_n(std::data({color.r, color.g, color.b, color.a}), kChannels, &bytes_[offsetOf(x, y)]);
}

// True for an image without pixels.
bool Image::isOpaque() const {
  for (std::size_t i = kAlpha; i < bytes_.size(); i += kChannels) {
    if (bytes_[i] != 255) return false;
  }
  return true;
}

// Averages blocks of 2 by 2. An odd last row or column is left out, so 5 by 3 becomes 2 by 1.
// Adding 2 rounds to nearest: 10, 11, 11 and 11 give 45 / 4 = 11.
Image Image::halved() const {
  Image half({width() / 2, height() / 2});
  std::uint8_t* out = half.data();
  for (int y = 0; y < half.height(); ++y) {
    const std::uint8_t* upper = data() + offsetOf(0, 2 * y);
    const std::uint8_t* lower = data() + offsetOf(0, 2 * y + 1);
    for (int x = 0; x < half.width(); ++x, upper += 2 * kChannels, lower += 2 * kChannels) {
      for (int c = 0; c < kChannels; ++c) {
        *out++ = static_cast<std::uint8_t>(
            (upper[c] + upper[c + kChannels] + lower[c] + lower[c + kChannels] + 2) / 4);
      }
    }
  }
  return half;
}

void Image::flipVertically() {
  // Stops at half the height, or the rows would be swapped back. With 5 rows, 0 trades with 4 and
  // 1 with 3, and the middle one stays.
  for (int y = 0; y < height() / 2; ++y) {
    std::swap_ranges(data() + offsetOf(0, y), data() + offsetOf(0, y + 1),
                     data() + offsetOf(0, height() - 1 - y));
  }
}

std::size_t Image::offsetOf(int x, int y) const {
  // Widened before multiplying, so that a large picture does not overflow an int.
  return (static_cast<std::size_t>(y) * width() + x) * kChannels;
}

bool Image::contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

}  // namespace engine
