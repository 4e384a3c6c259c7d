/*
 * Scrolls a row or column of items by moving one container behind a clipping view. The offset runs
 * from 0 at the start of the content to maxOffset at its end, in both directions. Drags change it
 * through dragBy, and a release may start a glide that update carries on; both end in setOffset,
 * which moves the container and tells the handler. PageView gives its items the view's size and
 * glides to a whole page where the base class coasts.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/stage.h"

namespace engine {
namespace {

// Past an end, the content follows the finger by only this share.
constexpr float kOverpull = 0.4f;
constexpr float kSpringSeconds = 0.35f;
// A flick is judged by the finger's last moments.
constexpr double kFlickSeconds = 0.12;
constexpr float kCoastSeconds = 0.9f;
constexpr float kMinCoastSpeed = 60;
constexpr float kPageSeconds = 0.4f;
constexpr float kPageFlickSpeed = 600;

// Starts at three times its mean speed and comes to rest.
float glideCurve(float progress) {
  const float rest = 1 - progress;
  return 1 - rest * rest * rest;
}

}  // namespace

ScrollView::ScrollView(Direction direction) : container_(make<Panel>()), direction_(direction) {
  setTouchEnabled(true);
  setClipsChildren(true);
  addChild(container_);
}

void ScrollView::onEnter() { scheduleUpdate(); }

void ScrollView::setDirection(Direction direction) {
  direction_ = direction;
  requestLayout();
}

void ScrollView::addItem(Widget* item) {
  if (!item) return;
  container_->addChild(item);
  items_.emplace_back(item);
  requestLayout();
}

void ScrollView::removeAllItems() {
  container_->removeAllChildren();
  items_.clear();
  requestLayout();
}

// Leaves out items that the view no longer holds; doLayout then drops them from items_ as well.
std::vector<Widget*> ScrollView::items() const {
  std::vector<Widget*> present;
  std::copy_if(items_.begin(), items_.end(), std::back_inserter(present),
               [this](const Widget* item) { return holds(item); });
  return present;
}

Widget* ScrollView::container() {
  if (needsLayout()) doLayout();
  return container_;
}

float ScrollView::lengthOf(Size size) const {
  return direction_ == Direction::Vertical ? size.height : size.width;
}

// Turns a motion of the finger into a change of offset: up is forward in a column, left is forward
// in a row.
float ScrollView::forward(Vec2 motion) const {
  return direction_ == Direction::Vertical ? motion.y : -motion.x;
}

float ScrollView::maxOffset() const {
  float length = 0;
  for (const Widget* item : items()) length += lengthOf(item->size());
  return std::max(0.f, length - viewLength());
}

void ScrollView::doLayout() {
  // Clears the flag first, since setOffset may call the handler, and a handler that asks for
  // container() would start the layout again.
  Panel::doLayout();
  const std::vector<Widget*> present = items();
  items_.assign(present.begin(), present.end());
  const bool vertical = direction_ == Direction::Vertical;
  // At least the view's length, so that a short column still begins at the top.
  const float length = maxOffset() + viewLength();
  container_->setSize(vertical ? Size{width(), length} : Size{length, height()});

  float covered = 0;
  for (Widget* item : present) {
    // The y axis points up, so a column fills from the top: in a length of 500, a first item 100
    // high has its lower edge at 400.
    const Vec2 corner = vertical ? Vec2{(width() - item->width()) / 2, length - covered - item->height()}
                                 : Vec2{covered, (height() - item->height()) / 2};
    item->setPosition(corner + item->anchor() * item->size().toVec());
    covered += lengthOf(item->size());
  }
  setOffset(std::clamp(offset_, 0.f, maxOffset()));
}

void ScrollView::setOffset(float offset) {
  const bool moved = std::exchange(offset_, offset) != offset;
  // With a maxOffset of 300, offset 0 puts the container at -300, which shows its top, and offset
  // 300 puts it at 0. It is placed even if the offset is unchanged, because maxOffset may not be.
  container_->setPosition(direction_ == Direction::Vertical ? Vec2{0, offset - maxOffset()}
                                                            : Vec2{-offset, 0});
  if (moved) notify(ScrollEvent::ContainerMoved);
}

void ScrollView::notify(ScrollEvent event) {
  // Calls a copy, so the handler may replace itself while it runs.
  if (const auto handler = scrollHandler_) handler(event);
}

void ScrollView::jumpToStart() { jumpTo(0); }

void ScrollView::jumpTo(float offset) {
  gliding_ = false;
  setOffset(offset);
}

void ScrollView::glideTo(float offset, float seconds) {
  glide_ = {offset_, offset, seconds, 0};
  gliding_ = true;
}

void ScrollView::update(float seconds) {
  if (!std::all_of(items_.begin(), items_.end(), [this](const Widget* item) { return holds(item); }))
    doLayout();
  if (!gliding_) return;
  glide_.elapsed += seconds;
  const bool arrived = glide_.elapsed >= glide_.seconds;
  // Settled before the handler is called, so that a glide it starts is not switched off here.
  gliding_ = !arrived;
  // Arriving sets the exact goal, and a glide of 0 seconds never gets to the division.
  setOffset(arrived ? glide_.to : mix(glide_.from, glide_.to, glideCurve(glide_.elapsed / glide_.seconds)));
  if (arrived) notify(ScrollEvent::AutoScrollEnded);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (!Panel::onTouchBegan(touch)) return false;
  handlePressLogic(touch);
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  Panel::onTouchMoved(touch);
  if (dragging_) handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
  Panel::onTouchEnded(touch);
  if (std::exchange(dragging_, false)) handleReleaseLogic(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
  Panel::onTouchCancelled(touch);
  // Without samples the speed is 0, so a cancelled touch can spring back or settle on a page but
  // not coast.
  samples_.clear();
  if (std::exchange(dragging_, false)) handleReleaseLogic(touch);
}

void ScrollView::handlePressLogic(const Touch&) {
  dragging_ = true;
  gliding_ = false;
  samples_.clear();
}

void ScrollView::handleMoveLogic(const Touch& touch) {
  // Measured in local space, so the content keeps up with the finger in a scaled view.
  const Vec2 step = toLocal(touch.location) - toLocal(touch.previous);
  samples_.push_back({stage().time(), step});
  dragBy(step);
}

void ScrollView::dragBy(Vec2 step) {
  const float wanted = offset_ + forward(step);
  const float inside = std::clamp(wanted, 0.f, maxOffset());
  // At offset 0, a pull of 10 backwards moves to -4 with bouncing and stays at 0 without.
  jumpTo(wanted != inside && bounces_ ? offset_ + forward(step) * kOverpull : inside);
}

Vec2 ScrollView::dragVelocity() const {
  Vec2 travelled{0, 0};
  for (const DragSample& sample : samples_) {
    if (stage().time() - sample.time < kFlickSeconds) travelled += sample.step;
  }
  // Divides by the whole window, not by the time between samples: 60 points within it make 500 a
  // second, and a finger that rests before it lifts loses speed.
  return travelled / static_cast<float>(kFlickSeconds);
}

void ScrollView::handleReleaseLogic(const Touch&) {
  const float inside = std::clamp(offset_, 0.f, maxOffset());
  if (inside != offset_) return glideTo(inside, kSpringSeconds);

  const float speed = forward(dragVelocity());
  if (std::abs(speed) < kMinCoastSpeed) return;
  // The glide curve starts at three times its mean speed, hence the 3. At 600 points a second the
  // content travels 180 in 0.9 seconds; if an end leaves 90, it takes 0.45 and still starts at
  // 600.
  const float goal = std::clamp(offset_ + speed * kCoastSeconds / 3, 0.f, maxOffset());
  glideTo(goal, 3 * (goal - offset_) / speed);
}

long PageView::clampPage(long index) const {
  // The lower bound is applied last, so a view without pages gives 0 and not -1.
  return std::max(0L, std::min(index, static_cast<long>(items().size()) - 1));
}

void PageView::jumpToPage(long index) {
  currentPage_ = clampPage(index);
  doLayout();
}

void PageView::scrollToPage(long index) {
  // A pending layout must come first: it jumps to the current page and would end the glide if it
  // ran later.
  if (needsLayout()) doLayout();
  currentPage_ = clampPage(index);
  glideTo(static_cast<float>(currentPage_) * viewLength(), kPageSeconds);
}

void PageView::doLayout() {
  // Pages are resized before the base class adds up their lengths.
  for (Widget* page : items()) page->setSize(size());
  ScrollView::doLayout();
  jumpTo(static_cast<float>(currentPage_) * viewLength());
}

void PageView::handleReleaseLogic(const Touch&) {
  if (viewLength() <= 0) return;
  const float place = offset() / viewLength();
  const float speed = forward(dragVelocity());
  float page = std::round(place);
  // A flick goes to the next edge in its direction: from 1.2 a fast one forward reaches page 2,
  // while a slow release returns to 1.
  if (std::abs(speed) > kPageFlickSpeed) page = speed > 0 ? std::ceil(place) : std::floor(place);
  scrollToPage(static_cast<long>(page));
}

}  // namespace engine
