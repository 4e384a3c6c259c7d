#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// How far a finger may travel, in points, before a press inside a scroll view becomes a scroll.
constexpr float kScrollSlop = 16;

}  // namespace

Widget::Widget() {
  setAnchor(kCentre);
  setCascadeOpacity(true);
  setCascadeColor(true);
}

void Widget::setSize(Size size) {
  fixedSize_ = true;
  resize(size);
}

void Widget::sizeToContent() {
  fixedSize_ = false;
  contentChanged();
}

void Widget::contentChanged() { resize(fixedSize_ ? size() : naturalSize()); }

void Widget::resize(Size size) {
  const Vec2 growth = size.toVec() - this->size().toVec();
  Node::setSize(size);
  arrange();
  if (growth == Vec2{0, 0}) return;

  for (Node* child : children()) {
    auto* widget = dynamic_cast<Widget*>(child);
    if (!widget) continue;
    widget->setPosition(widget->position() + widget->pin_ * growth);
    const Vec2 stretched = widget->size().toVec() + widget->stretch_ * growth;
    if (widget->stretch_ != Vec2{0, 0}) widget->setSize({stretched.x, stretched.y});
  }
}

void Widget::setEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) showState();
}

void Widget::setPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) showState();
}

void Widget::setProgramState(ProgramState* state) {
  Node::setProgramState(state);
  if (renderer() != this) renderer()->setProgramState(state);
}

bool Widget::hitTest(Vec2 world) const {
  const auto holds = [world](const Node& node) {
    return Rect{{0, 0}, node.size()}.contains(node.toLocal(world));
  };
  for (const Node* above = parent(); above; above = above->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(above);
    if (widget && widget->clipsChildren() && !holds(*widget)) return false;
  }
  return holds(*this);
}

ScrollView* Widget::scrollingAncestor() const {
  for (Node* above = parent(); above; above = above->parent()) {
    if (auto* view = dynamic_cast<ScrollView*>(above)) return view->isTouchEnabled() ? view : nullptr;
  }
  return nullptr;
}

void Widget::report(TouchPhase phase) {
  if (const TouchHandler handler = touchHandler_) handler(this, phase);
}

bool Widget::onTouchBegan(const Touch& touch) {
  holdsTouch_ = enabled_ && isShown() && hitTest(touch.location);
  setPressed(holdsTouch_);
  if (!holdsTouch_) return false;
  scroller_ = scrollingAncestor();
  if (scroller_) scroller_->handlePressLogic(touch);
  report(TouchPhase::Began);
  return true;
}

void Widget::onTouchMoved(const Touch& touch) {
  if (scroller_) scroller_->handleMoveLogic(touch);
  if (!holdsTouch_) return;
  const bool becameScroll = scroller_ && length(touch.location - touch.start) > kScrollSlop;
  setPressed(!becameScroll && hitTest(touch.location));
  holdsTouch_ = !becameScroll;
  report(becameScroll ? TouchPhase::Cancelled : TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) { finishTouch(touch, pressed_ && enabled_); }

void Widget::onTouchCancelled(const Touch& touch) { finishTouch(touch, false); }

void Widget::finishTouch(const Touch& touch, bool clicked) {
  if (ScrollView* scroller = std::exchange(scroller_, nullptr)) scroller->handleReleaseLogic(touch);
  if (!std::exchange(holdsTouch_, false)) return;
  const Ref<Widget> keptAlive = this;
  setPressed(false);
  report(clicked ? TouchPhase::Ended : TouchPhase::Cancelled);
  if (const ClickHandler handler = clickHandler_; clicked && handler) handler(this);
}

Widget* Widget::clone() const {
  Widget* copy = cloneContent();
  if (fixedSize_) copy->setSize(size());
  copy->setPosition(position());
  copy->setAnchor(anchor());
  copy->setScale(scaleX(), scaleY());
  copy->setRotation(rotation());
  copy->setVisible(isVisible());
  copy->setColor(color());
  copy->setOpacity(opacity());
  copy->setName(name());
  copy->setTag(tag());
  copy->setUserNumber(userNumber());
  copy->setUserText(userText());
  copy->setZ(z());
  copy->setTouchEnabled(isTouchEnabled());
  copy->setSwallowsTouches(swallowsTouches());
  copy->setEnabled(enabled_);
  copy->pin_ = pin_;
  copy->stretch_ = stretch_;
  copy->touchHandler_ = touchHandler_;
  copy->clickHandler_ = clickHandler_;
  for (Node* child : children()) {
    if (const auto* widget = dynamic_cast<Widget*>(child)) copy->addChild(widget->clone());
  }
  return copy;
}

}  // namespace engine
