/*
 * Draws a picture as a grid of one to nine quads. The two axes are worked out independently: draw
 * describes each as an Axis, Slices cuts it into stretches that pair a part of the picture with a
 * place in the node, and each row is then combined with each column. Stretching, trimming,
 * flipping and partial display are all settled per axis, before any quad is built. Picture
 * positions are in points of the untrimmed picture, from its bottom left.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <array>

#include "engine/render/brush.h"

namespace engine {
namespace {

struct Span {
  float from, to;

  float length() const { return to - from; }
  float shareOf(float place) const { return (place - from) / length(); }
  float at(float share) const { return mix(from, to, share); }
};

// A stretch of the picture along one axis, and where in the node it is shown.
struct Slice {
  Span source, shown;
};

// What a sprite needs to know along one axis.
struct Axis {
  float pictureLength;
  Span trimmed;
  std::optional<Span> stretching;
  float length;
  Span shownPart;
  bool flipped;
};

// The one slice of an axis, or its three, without whatever is trimmed away or not shown.
class Slices {
 public:
  explicit Slices(const Axis& axis) {
    if (!axis.stretching) {
      add({{0, axis.pictureLength}, {0, axis.length}}, axis);
      return;
    }
    const Span middle = *axis.stretching;
    const float ends = axis.pictureLength - middle.length();
    // The ends keep their size until they no longer fit. A picture of 30 with its middle at 10 to
    // 20 has ends of 20: at length 100 the middle is shown at 10 to 90, while at length 10 the
    // ends shrink by half and the middle, 5 to 5, drops out.
    const float squeeze = ends > axis.length ? axis.length / ends : 1;
    const Span shown{middle.from * squeeze, axis.length - (axis.pictureLength - middle.to) * squeeze};
    add({{0, middle.from}, {0, shown.from}}, axis);
    add({middle, shown}, axis);
    add({{middle.to, axis.pictureLength}, {shown.to, axis.length}}, axis);
  }

  const Slice* begin() const { return slices_.data(); }
  const Slice* end() const { return slices_.data() + count_; }

 private:
  void add(Slice slice, const Axis& axis) {
    // Dropping empty stretches also keeps shareOf from dividing by zero. It has to happen before
    // the flip, which makes the shown length negative.
    if (slice.source.length() <= 0 || slice.shown.length() <= 0) return;
    if (axis.flipped) slice.shown = {axis.length - slice.shown.from, axis.length - slice.shown.to};
    // Shares run along the slice, 0 to 1. On a flipped axis the shown span runs backwards, so the
    // edges arrive in reverse order and need min and max. Take a picture of 100 trimmed to 20 to
    // 90, flipped, in a node of 200 that shows its first half: the edges are 1 and 0.5, so shares
    // 0.5 to 0.9 remain, and picture 50 to 90 appears at 100 down to 20.
    const float oneEdge = slice.shown.shareOf(axis.shownPart.from * axis.length);
    const float otherEdge = slice.shown.shareOf(axis.shownPart.to * axis.length);
    const float from = std::max({0.f, slice.source.shareOf(axis.trimmed.from), std::min(oneEdge, otherEdge)});
    const float to = std::min({1.f, slice.source.shareOf(axis.trimmed.to), std::max(oneEdge, otherEdge)});
    if (from >= to) return;
    slices_[count_++] = {{slice.source.at(from), slice.source.at(to)},
                         {slice.shown.at(from), slice.shown.at(to)}};
  }

  std::array<Slice, 3> slices_;
  std::size_t count_ = 0;
};

Span across(const Rect& rect) { return {rect.left(), rect.right()}; }
Span upward(const Rect& rect) { return {rect.bottom(), rect.top()}; }

// The part that stretches, from the picture's bottom left.
Rect stretchingPart(Rect centre, Size picture) {
  if (centre.size == Size{}) return {picture.toVec() / 3.f, picture * (1.f / 3)};
  // The rectangle came with y down, so its top() is the lower edge. In a picture 100 high, 10 to
  // 40 from the top becomes 60 to 90 from the bottom.
  centre.origin.y = picture.height - centre.top();
  return centre.intersection({{0, 0}, picture});
}

}  // namespace

Sprite* Sprite::fromFile(const std::string& name) {
  return fromFrame(loadPicture(name, PictureSource::File));
}

Sprite* Sprite::fromSheet(const std::string& frameName) {
  return fromFrame(loadPicture(frameName, PictureSource::Sheet));
}

Sprite* Sprite::fromTexture(Texture& texture) { return fromFrame(make<SpriteFrame>(texture)); }

Sprite* Sprite::fromFrame(SpriteFrame* frame) {
  auto* sprite = make<Sprite>();
  sprite->setFrame(frame);
  return sprite;
}

Sprite::Sprite() { setAnchor(kCentre); }

void Sprite::setFrame(SpriteFrame* frame) {
  frame_ = frame;
  // An empty sprite gets size zero, and any size set earlier is lost.
  setSize(frame ? frame->size() : Size{});
}

void Sprite::setPicture(const std::string& name, PictureSource source) {
  setFrame(loadPicture(name, source));
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
  if (!frame_ || shownColor().a == 0) return;
  const Size picture = frame_->size();
  const Rect trimmed = frame_->trimmedRect();
  Axis horizontal{picture.width, across(trimmed), {}, width(), across(shownPart_), flippedX_};
  Axis vertical{picture.height, upward(trimmed), {}, height(), upward(shownPart_), flippedY_};
  if (nineSlice_) {
    // The centre refers to the untrimmed picture; Slices takes the trimmed margins off afterwards.
    const Rect centre = stretchingPart(*nineSlice_, picture);
    horizontal.stretching = across(centre);
    vertical.stretching = upward(centre);
  }

  Brush brush(renderer, *this, toWorld);
  brush.setTexture(frame_->texture(), blend_);
  const Slices columns(horizontal);
  for (const Slice& row : Slices(vertical)) {
    for (const Slice& column : columns) {
      brush.paint(cornersBetween({column.shown.from, row.shown.from}, {column.shown.to, row.shown.to}),
                  *frame_,
                  cornersBetween({column.source.from, row.source.from}, {column.source.to, row.source.to}));
    }
  }
}

}  // namespace engine
