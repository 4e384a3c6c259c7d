#pragma once

#include "engine/ui/widget.h"

namespace engine {

class ColorLayer;

// A rectangle that holds other widgets, anchored at its lower left corner.
// It can have a solid background and can cut its children off at its edges.
class Panel : public Widget {
 public:
  Panel();
  explicit Panel(Size size);

  void setBackground(Color color);
  bool clipsChildren() const override { return clips_; }
  void setClipsChildren(bool clips) { clips_ = clips; }

  // Has `doLayout` run before the next drawing; a change of size asks for it too.
  void requestLayout() { needsLayout_ = true; }
  bool needsLayout() const { return needsLayout_; }
  // Places the children if that was asked for. An override ends by calling this one.
  virtual void doLayout() { needsLayout_ = false; }

  void visit(Renderer& renderer, const Transform& parentToWorld) override;

 protected:
  void arrange() override;
  Widget* cloneContent() const override;

 private:
  ColorLayer* background_ = nullptr;
  bool clips_ = false;
  bool needsLayout_ = true;
};

}  // namespace engine
