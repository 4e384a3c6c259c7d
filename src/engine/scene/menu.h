#pragma once

#include "engine/scene/layer.h"

namespace engine {

// A rectangle of a menu that calls a function when it is tapped; its children give it a look.
class MenuEntry : public Node {
 public:
  MenuEntry(Size size, std::function<void(MenuEntry*)> chosen);
  void choose();

 private:
  std::function<void(MenuEntry*)> chosen_;
};

// A layer that takes the touches which begin on one of its entries. Enabled from the start.
class Menu : public Layer {
 public:
  Menu() { setTouchEnabled(true); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  MenuEntry* entryAt(Vec2 world) const;
};

}  // namespace engine
