/*
 * Puts off its layout: arrange and requestLayout set a flag, and the next visit while visible runs
 * doLayout before anything is drawn. The background is a part made on first use.
 */
#include "engine/ui/panel.h"

#include <optional>

#include "engine/render/clipping.h"
#include "engine/render/color_layer.h"

namespace engine {

Panel::Panel() { setAnchor({0, 0}); }

Panel::Panel(Size size) : Panel() { Widget::setSize(size); }

void Panel::setBackground(Color color) {
  if (!background_) {
    background_ = create<ColorLayer>(color, size());
    addPart(background_);
  }
  background_->setColor(color);
  // Alpha is kept as the layer's opacity, so cloneContent joins the two again.
  background_->setOpacity(color.a);
}

void Panel::arrange() {
  if (background_) background_->setSize(size());
  requestLayout();
}

void Panel::visit(Renderer& renderer, const Transform& parentToWorld) {
  if (!isVisible()) return;
  if (needsLayout_) doLayout();
  const Transform toWorld = parentToWorld * toParent();
  // Declared outside the condition so that the clip lasts until the content is drawn.
  std::optional<ScopedClip> clip;
  if (clips_) clip.emplace(renderer, toWorld, Rect{{0, 0}, size()});
  visitContent(renderer, toWorld);
}

Widget* Panel::cloneContent() const {
  auto* copy = make<Panel>();
  copy->clips_ = clips_;
  if (background_) {
    Color color = background_->color();
    color.a = background_->opacity();
    copy->setBackground(color);
  }
  return copy;
}

}  // namespace engine
