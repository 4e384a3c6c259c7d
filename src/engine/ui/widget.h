#pragma once

#include <functional>

#include "engine/scene/layer.h"

namespace engine {

class ScrollView;

// Base of the interface elements: anchored at its centre, fading and tinting its children with it.
// It has no listener; its screen hands it the touches. The touch flag only tells the screen whether
// to, so a widget with the flag off still reacts to a touch that it is given.
class Widget : public TouchTarget {
 public:
  using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;
  using ClickHandler = std::function<void(Widget* sender)>;

  Widget();

  // A widget takes the size of its picture or text until it is given a size of its own.
  void setSize(Size size) override;
  void sizeToContent();
  bool hasFixedSize() const { return fixedSize_; }

  // How the widget follows when its parent widget is resized: it moves by `pin` times the change,
  // and grows by `stretch` times the change.
  void setPin(Vec2 pin) { pin_ = pin; }
  void setStretch(Vec2 stretch) { stretch_ = stretch; }

  // A disabled widget refuses touches; a button also changes its picture.
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isPressed() const { return pressed_; }

  // A touch that ends outside the widget, or that became a scroll, is reported as cancelled.
  void whenTouched(TouchHandler handler) { touchHandler_ = std::move(handler); }
  void whenClicked(ClickHandler handler) { clickHandler_ = std::move(handler); }

  // Inside the widget and inside every clipping ancestor.
  bool hitTest(Vec2 world) const;
  virtual bool clipsChildren() const { return false; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

  // The node that shows the widget: a sprite, a label, or the widget itself.
  virtual Node* renderer() { return this; }
  // Also reaches the renderer.
  void setProgramState(ProgramState* state) override;

  // A copy with its handlers and copies of its child widgets.
  Widget* clone() const;

 protected:
  // The size of the picture or text.
  virtual Size naturalSize() const { return size(); }
  // To be called when the natural size may have changed.
  void contentChanged();
  // Fits the parts to the size.
  virtual void arrange() {}
  // Pressed or enabled has changed.
  virtual void showState() {}
  // A new widget of the same class, with what that class adds.
  virtual Widget* cloneContent() const { return make<Widget>(); }

 private:
  void resize(Size size);
  void setPressed(bool pressed);
  void report(TouchPhase phase);
  void finishTouch(const Touch& touch, bool clicked);
  ScrollView* scrollingAncestor() const;

  Vec2 pin_{0, 0};
  Vec2 stretch_{0, 0};
  bool fixedSize_ = false;
  bool enabled_ = true;
  bool pressed_ = false;
  bool holdsTouch_ = false;
  Weak<ScrollView> scroller_;
  TouchHandler touchHandler_;
  ClickHandler clickHandler_;
};

}  // namespace engine
