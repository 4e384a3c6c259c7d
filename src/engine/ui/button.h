#pragma once

#include <array>
#include <optional>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace engine {

// A picture with a title that can be clicked; its touch flag is on from the start.
// Renderer and title both lie in the button's own space, and zoom together while it is pressed.
class Button : public Widget {
 public:
  enum class State { Normal, Pressed, Disabled };

  Button();
  explicit Button(const Picture& normal);

  // A state without a picture shows the normal one.
  void setPicture(const Picture& picture, State state = State::Normal);
  // The part of the picture that stretches, from its top left corner, in points.
  void setSliceCentre(const std::optional<Rect>& centre) { sprite_->setNineSlice(centre); }

  void setZoomsWhenPressed(bool zooms) { zooms_ = zooms; }
  // By how much of its size; 0.1 at first.
  void setZoomAmount(float amount) { zoomAmount_ = amount; }

  // Centred at first and whenever the button's size changes; style and move it as any label.
  Label* title() const { return title_; }
  // Icons are added to this.
  Sprite* renderer() override { return sprite_; }

 protected:
  Size naturalSize() const override;
  void arrange() override;
  void showState() override;
  Widget* cloneContent() const override;

 private:
  void showPicture();

  Node* face_;
  Sprite* sprite_;
  Label* title_;
  std::array<Ref<SpriteFrame>, 3> frames_;
  bool zooms_ = false;
  float zoomAmount_ = 0.1f;
};

}  // namespace engine
