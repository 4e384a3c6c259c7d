#pragma once

namespace engine {
class ImageView;
class Text;
}  // namespace engine

// What a level can ask the player to clear.
enum SORVEK_LEVEL_DEST_TYPE : int {
  LEVEL_DEST_NONE = 0,
  LEVEL_DEST_GENERAL = 1,
  LEVEL_DEST_GOLD_MEDAL = 2,
  LEVEL_DEST_YELLOW_CARD = 3,
  LEVEL_DEST_BEAR = 4,
  LEVEL_DEST_CLOTHES = 5,
  LEVEL_DEST_BOWLING = 6,  // counted in pins
};

// One live target of the level. Its widgets belong to the display's target panel.
struct SORVEK_UIDestLevel {
  SORVEK_LEVEL_DEST_TYPE kind = LEVEL_DEST_NONE;
  int shownCount = 0;  // trails `count`; the counter pulses until it has caught up
  int count = 0;       // still to be done
  int step = 0;        // the pace of `shownCount`, in units per second
  engine::Text* text = nullptr;
  engine::ImageView* icon = nullptr;
};
