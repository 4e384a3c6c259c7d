#pragma once

#include <functional>
#include <vector>

#include "engine/ui/panel.h"

namespace engine {

enum class Direction { Horizontal, Vertical };
enum class ScrollEvent { ContainerMoved, AutoScrollEnded };

// A clipping panel whose items lie in a row in a container that is dragged along one axis.
// While its touch flag is on, as it is at first, a drag that began on a widget inside scrolls it too.
// Its clone is a plain panel that shows the same and does not scroll.
class ScrollView : public Panel {
 public:
  Direction direction() const { return direction_; }
  void setDirection(Direction direction);
  // Whether the content can be pulled past its ends, to spring back.
  void setBounces(bool bounces) { bounces_ = bounces; }
  void whenScrolled(std::function<void(ScrollEvent)> handler) { scrollHandler_ = std::move(handler); }

  // Items follow each other from the left or from the top. When one is removed, the rest close up.
  void addItem(Widget* item);
  void removeAllItems();
  std::vector<Widget*> items() const;

  // At least as large as the view. Its x is 0 at the left end; its y is 0 at the bottom end, and
  // the view's height less its own at the top.
  Widget* container();
  // To the top, or to the left end.
  void jumpToStart();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void doLayout() override;
  void update(float seconds) override;

 protected:
  explicit ScrollView(Direction direction);

  // The three phases of a drag. A move passes the finger's step, in the view's space, to `dragBy`.
  virtual void handlePressLogic(const Touch& touch);
  virtual void handleMoveLogic(const Touch& touch);
  virtual void handleReleaseLogic(const Touch& touch);
  virtual void dragBy(Vec2 step);
  // Of the finger over the last moments, in points a second.
  Vec2 dragVelocity() const;

  // The offset counts in points from the start of the content.
  float offset() const { return offset_; }
  float maxOffset() const;
  float viewLength() const { return lengthOf(size()); }
  // Positive when a motion scrolls toward the end.
  float forward(Vec2 motion) const;
  void jumpTo(float offset);
  void glideTo(float offset, float seconds);

  void onEnter() override;

 private:
  friend class Widget;
  struct DragSample {
    double time;
    Vec2 step;
  };
  struct Glide {
    float from = 0, to = 0, seconds = 0, elapsed = 0;
  };

  bool holds(const Widget* item) const { return item && item->parent() == container_; }
  float lengthOf(Size size) const;
  void setOffset(float offset);
  void notify(ScrollEvent event);

  Ref<Widget> container_;
  std::vector<Weak<Widget>> items_;
  Direction direction_;
  bool bounces_ = false;
  bool dragging_ = false;
  bool gliding_ = false;
  float offset_ = 0;
  Glide glide_;
  std::vector<DragSample> samples_;
  std::function<void(ScrollEvent)> scrollHandler_;
};

// Rows from top to bottom, centred across, that coast on after a flick.
class ListView : public ScrollView {
 public:
  ListView() : ScrollView(Direction::Vertical) {}
};

// Pages of the view's size side by side; a drag settles on one of them.
class PageView : public ScrollView {
 public:
  PageView() : ScrollView(Direction::Horizontal) {}

  // The page that shows, or that a running scroll ends on.
  long currentPage() const { return currentPage_; }
  void jumpToPage(long index);
  virtual void scrollToPage(long index);

  void doLayout() override;

 protected:
  void handleReleaseLogic(const Touch& touch) override;
  // For a subclass that moves its pages itself.
  void setCurrentPage(long index) { currentPage_ = index; }

 private:
  long clampPage(long index) const;

  long currentPage_ = 0;
};

}  // namespace engine
