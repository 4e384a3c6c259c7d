#pragma once

#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace engine {

// A node that can be handed a touch. It listens to nothing itself: its screen offers it the touch,
// and it hears the rest of a touch only when it accepted the beginning.
class TouchTarget : public Node {
 public:
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  virtual void onTouchCancelled(const Touch& /*touch*/) {}

  bool isTouchEnabled() const { return touchEnabled_; }
  virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  // Whether an accepted touch is kept from whatever lies below.
  bool swallowsTouches() const { return swallowsTouches_; }
  void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

 private:
  bool touchEnabled_ = false;
  bool swallowsTouches_ = true;
};

// A sheet as large as the design space, placed by its corner and scaled about its centre.
class Layer : public TouchTarget {
 public:
  Layer();

  virtual void onTouchesBegan(const Touches& /*touches*/) {}
  virtual void onTouchesMoved(const Touches& /*touches*/) {}
  virtual void onTouchesEnded(const Touches& /*touches*/) {}
  virtual void onTouchesCancelled(const Touches& /*touches*/) {}
};

}  // namespace engine
