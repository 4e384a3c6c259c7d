/*
 * Fits a sprite to the widget: the sprite's frame gives the natural size, and arrange stretches it
 * over the actual one. The Picture is kept as well, so that a clone can load it again.
 */
#include "engine/ui/image_view.h"

namespace engine {

ImageView::ImageView() : sprite_(make<Sprite>()) {
  sprite_->setCascadeOpacity(true);
  addPart(sprite_);
}

ImageView::ImageView(const Picture& picture) : ImageView() { setPicture(picture); }

void ImageView::setPicture(const Picture& picture) {
  picture_ = picture;
  sprite_->setFrame(picture.load());
  contentChanged();
}

Size ImageView::naturalSize() const { return sprite_->frame() ? sprite_->frame()->size() : Size{}; }

void ImageView::arrange() {
  sprite_->setSize(size());
  sprite_->setPosition(size().centre());
}

Widget* ImageView::cloneContent() const { return withSamePicture(make<ImageView>()); }

// Fills a copy that the caller has made, so a derived class can pass one of its own type.
Widget* ImageView::withSamePicture(ImageView* copy) const {
  copy->setPicture(picture_);
  copy->setSliceCentre(sprite_->nineSlice());
  return copy;
}

}  // namespace engine
