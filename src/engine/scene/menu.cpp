/*
 * Turns a tap on a menu into a call of the entry under it. The entry is looked up afresh when the
 * touch ends, so a finger that slides onto another entry chooses that one.
 */
#include "engine/scene/menu.h"

namespace engine {

MenuEntry::MenuEntry(Size size, std::function<void(MenuEntry*)> chosen) : chosen_(std::move(chosen)) {
  setSize(size);
  setAnchor(kCentre);
}

void MenuEntry::choose() {
  if (chosen_) chosen_(this);
}

bool Menu::onTouchBegan(const Touch& touch) {
  return isTouchEnabled() && isShown() && entryAt(touch.location);
}

void Menu::onTouchEnded(const Touch& touch) {
  if (MenuEntry* entry = entryAt(touch.location)) entry->choose();
}

MenuEntry* Menu::entryAt(Vec2 world) const {
  const Vec2 point = toLocal(world);
  // Backwards through the drawing order, so of two overlapping entries the upper one wins.
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    auto* entry = dynamic_cast<MenuEntry*>(child->get());
    if (entry && entry->isVisible() && entry->bounds().contains(point)) return entry;
  }
  return nullptr;
}

}  // namespace engine
