#pragma once

#include <optional>
#include <string>

#include "engine/scene/events.h"
#include "engine/scene/node.h"

namespace engine {
class Label;
}

namespace desktop {

// What the host lays over the game. It takes all input, and its one button or the back key closes it.
// Its origin is the middle of the screen. Owned by the scene that it covers.
class Overlay : public engine::Node {
 public:
  // The names by which tests and tools find an overlay in the running scene, and its button.
  static constexpr char kName[] = "host_overlay";
  static constexpr char kButtonName[] = "host_button";

 protected:
  static constexpr engine::Color kLacquer{14, 46, 44, 255};
  static constexpr engine::Color kWood{94, 52, 22, 255};
  static constexpr engine::Color kGold{232, 190, 98, 255};
  static constexpr engine::Color kIvory{250, 244, 226, 255};

  // False when no scene is running.
  bool cover();

  // Each is centred at that height and drawn over the earlier ones.
  void addGround(engine::Color color);  // over the whole screen
  // A frame of the game's sheets. With a `stretching` part it is drawn in nine slices.
  engine::Node* addPicture(const std::string& frame, engine::Size size, float y,
                           const std::optional<engine::Rect>& stretching = {});
  engine::Label* addText(const std::string& text, engine::Color color, float fontSize, engine::Size box,
                         float y);
  void addButton(const std::string& title, float y);

  void onEnter() override;
  void onExit() override;

 private:
  void addOnTop(engine::Node* node, float y);
  bool hitsButton(engine::Vec2 point) const;

  engine::Node* button_ = nullptr;
  engine::Ref<engine::TouchListener> touches_;
  engine::Ref<engine::KeyListener> keys_;
};

}  // namespace desktop
