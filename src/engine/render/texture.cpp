/*
 * Creates textures, puts their texels on the GPU when needed and caches those read from files by
 * full path. A texture from a file remembers its path, so bind can upload it late or again at
 * another resolution, whereas one from an image is uploaded at once because the image is not kept.
 * Sizes in points and texture coordinates depend on the nominal pixel size, not on the resolution
 * stored on the GPU. Everything that draws with a texture or writes to it goes through bind, which
 * makes sure that storage exists.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/io/files.h"
#include "engine/io/json_values.h"
#include "engine/io/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr char kScaleList[] = "pictures.json";

Size inPoints(PixelSize size, float scale) {
  return {static_cast<float>(size.width) / scale, static_cast<float>(size.height) / scale};
}

GLenum glFormatOf(Texture::Format format) {
  return format == Texture::Format::Color ? GL_RGBA : GL_LUMINANCE_ALPHA;
}

float listedScale(const std::string& name) {
  // The parsed file is a temporary that lives to the end of this statement, so the number has to
  // be taken out of it here.
  const float scale = numberOr(jsonMember(readJsonFile(kScaleList), name), 1);
  return scale > 0 ? scale : 1;
}

}  // namespace

unsigned newTextureName() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The default minifying filter needs mipmaps, and GL ES 2.0 samples sides that are not powers of
  // two only when they are clamped.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

Ref<Texture> Texture::fromFile(const std::string& path, float scale) {
  const std::optional<PixelSize> size = Image::measure(path);
  if (!size) return nullptr;
  Ref<Texture> texture = make<Texture>(*size, inPoints(*size, scale));
  // uploadFile reads the path. Without GL the upload waits for the first bind.
  texture->path_ = path;
  if (renderer().isAttached() && !texture->uploadFile()) return nullptr;
  return texture;
}

Ref<Texture> Texture::fromImage(const Image& image, float scale) {
  Ref<Texture> texture = make<Texture>(image.size(), inPoints(image.size(), scale));
  texture->opaque_ = image.isOpaque();
  if (renderer().isAttached()) texture->upload(image.size(), image.data());
  return texture;
}

Ref<Texture> Texture::blank(PixelSize size, Format format) {
  Ref<Texture> texture = make<Texture>(size, inPoints(size, 1));
  // No storage exists yet; the first bind allocates it with undefined contents.
  texture->format_ = format;
  return texture;
}

Ref<Texture> Texture::canvas(PixelSize size, Size points) {
  Ref<Texture> texture = make<Texture>(size, points);
  texture->bottomUp_ = true;
  return texture;
}

Texture::~Texture() {
  if (name_ && renderer().isAttached()) glDeleteTextures(1, &name_);
}

Vec2 Texture::coordinatesOf(Vec2 pixel) const {
  const Vec2 share = pixel / Vec2(pixelSize_.width, pixelSize_.height);
  // Pictures are uploaded top row first, so their top is at 0. GL draws into a canvas from the
  // bottom up, which puts its top at 1.
  return {share.x, bottomUp_ ? 1 - share.y : share.y};
}

unsigned Texture::bind() {
  // A file is uploaded on first use and again when the window's scale changes the choice of half
  // size. On failure the path is emptied, so the loss is reported once and not retried at each
  // bind; texels already uploaded stay in use.
  if (!path_.empty() && (!name_ || halfSize_ != wantsHalfSize()) && !uploadFile()) {
    reportMissing("picture", std::exchange(path_, {}));
  }
  if (!name_) upload(pixelSize_, nullptr);
  glBindTexture(GL_TEXTURE_2D, name_);
  return name_;
}

void Texture::write(int x, int y, PixelSize size, const std::uint8_t* texels) {
  bind();
  // Rows are packed tightly. Three texels of two bytes make 6 bytes, which the default alignment
  // of 4 would read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, glFormatOf(format_), GL_UNSIGNED_BYTE,
                  texels);
}

// In a small window a picture is kept at half its size. That smooths it as a mipmap would, in a quarter
// of the memory and without the per-pixel choice of level that is so dear on a software rasteriser.
bool Texture::wantsHalfSize() const {
  const bool even = pixelSize_.width % 2 == 0 && pixelSize_.height % 2 == 0;
  // A picture of 3 pixels per point is halved at up to 1.5 screen pixels per point, so it still
  // has a texel for each pixel. Odd sides would not halve exactly.
  return even && scale() / 2 >= stage().view().pixelsPerPoint();
}

bool Texture::uploadFile() {
  std::optional<Image> image = Image::load(path_);
  if (!image) return false;
  halfSize_ = wantsHalfSize();
  if (halfSize_) image = image->halved();
  // Judged on the texels that are really uploaded, after any halving.
  opaque_ = image->isOpaque();
  upload(image->size(), image->data());
  return true;
}

void Texture::upload(PixelSize size, const std::uint8_t* texels) {
  if (!name_) name_ = newTextureName();
  glBindTexture(GL_TEXTURE_2D, name_);
  const GLenum format = glFormatOf(format_);
  // GL ES 2.0 requires the internal format to equal the format. Null texels only reserve the
  // storage, and a repeated call replaces it under the same name.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format,
               GL_UNSIGNED_BYTE, texels);
}

Texture* TextureCache::load(const std::string& name) {
  const auto known = byPath_.find(files().fullPath(name));
  // The list of scales is read only for a picture that is not cached.
  return known != byPath_.end() ? known->second.get() : load(name, listedScale(name));
}

Texture* TextureCache::load(const std::string& name, float scale) {
  const std::string path = files().fullPath(name);
  // The cached texture wins, whatever scale is asked for. Failures are not cached, so a later call
  // tries the file again.
  if (const auto known = byPath_.find(path); known != byPath_.end()) return known->second;
  const Ref<Texture> texture = Texture::fromFile(path, scale);
  if (!texture) {
    reportMissing("picture", name);
    return nullptr;
  }
  return byPath_[path] = texture;
}

std::vector<Texture*> TextureCache::all() const {
  std::vector<Texture*> loaded;
  for (const auto& [path, texture] : byPath_) loaded.push_back(texture);
  return loaded;
}

// Whoever still holds a reference keeps the old texture; the next load makes a second one.
void TextureCache::remove(const std::string& name) { byPath_.erase(files().fullPath(name)); }

void TextureCache::clear() { byPath_.clear(); }

TextureCache& textures() {
  static auto* cache = new TextureCache;
  return *cache;
}

Texture& whiteTexture() {
  // The reference itself is never destroyed, so this texture makes no GL call when the process
  // ends.
  static auto* white = new Ref<Texture>(Texture::fromImage(Image({1, 1}, kWhite)));
  return **white;
}

}  // namespace engine
