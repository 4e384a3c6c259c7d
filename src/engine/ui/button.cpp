/*
 * Shows a picture and a title inside a face node, and zooms that node, which leaves the button's
 * own scale alone. Arranging and changes of state both go through showPicture, which picks a frame
 * by the enabled and pressed flags.
 */
#include "engine/ui/button.h"

#include "engine/actions/actions.h"

namespace engine {
namespace {

constexpr float kZoomSeconds = 0.05f;

constexpr std::size_t slot(Button::State state) { return static_cast<std::size_t>(state); }

}  // namespace

Button::Button() : face_(make<Node>()), sprite_(make<Sprite>()), title_(create<Label>()) {
  setTouchEnabled(true);
  face_->setAnchor(kCentre);
  face_->setCascadeOpacity(true);
  face_->setCascadeColor(true);
  sprite_->setCascadeOpacity(true);
  title_->setAlignment(TextAlign::Center, VerticalAlign::Center);
  face_->addChild(sprite_);
  face_->addChild(title_);
  addPart(face_);
}

Button::Button(const Picture& normal) : Button() { setPicture(normal); }

void Button::setPicture(const Picture& picture, State state) {
  frames_[slot(state)] = picture.load();
  contentChanged();
}

Size Button::naturalSize() const {
  const SpriteFrame* normal = frames_[slot(State::Normal)];
  return normal ? normal->size() : title_->size();
}

void Button::arrange() {
  // Has to compare before the face takes the new size. A resize centres the title again; any other
  // arranging leaves it where it was moved to.
  if (face_->size() != size()) title_->setPosition(size().centre());
  face_->setSize(size());
  face_->setPosition(size().centre());
  sprite_->setPosition(size().centre());
  showPicture();
}

void Button::showPicture() {
  const State state = !isEnabled() ? State::Disabled : isPressed() ? State::Pressed : State::Normal;
  // A state without a frame falls back to the normal one, which may itself be null.
  sprite_->setFrame(frames_[slot(frames_[slot(state)] ? state : State::Normal)]);
  sprite_->setSize(size());
}

void Button::showState() {
  showPicture();
  // A zoom still under way would overwrite the scale set below.
  face_->stopAllActions();
  // The way back is instant, since the click may pause the screen.
  if (zooms_ && isPressed()) {
    face_->run(act::scaleTo(kZoomSeconds, 1 + zoomAmount_));
  } else {
    face_->setScale(1);
  }
}

Widget* Button::cloneContent() const {
  auto* copy = make<Button>();
  copy->frames_ = frames_;
  copy->zooms_ = zooms_;
  copy->zoomAmount_ = zoomAmount_;
  copy->setSliceCentre(sprite_->nineSlice());
  copy->title_->setStyle(title_->style());
  copy->title_->setText(title_->text());
  copy->contentChanged();
  if (hasFixedSize()) copy->setSize(size());
  // Comes last, because resizing the copy may centre its title again.
  copy->title_->setPosition(title_->position());
  return copy;
}

}  // namespace engine
