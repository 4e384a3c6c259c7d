#pragma once

#include <array>
#include <functional>
#include <initializer_list>

#include "screens/play/widget_types.h"

namespace screens {

class LayoutFile;

// Writes "Level 12" into the layout's "Panel_Level", centred.
void dressLevelTitle(LayoutFile& layout, const char* style, int wordSize, int numberSize);

// The coins that a level brought.
struct LevelCoins {
  int completion = 0;
  int stars = 0;
  int streak = 0;

  int total() const { return completion + stars + streak; }
};

// The sums on the win and the level-end dialog: three rows that unfold, and their total counting up.
// A member of its dialog, which owns the widgets.
class ResultSheet {
 public:
  // The last step of a dialog's reveal that unfolds the sheet.
  static constexpr int kLastUnfoldingStep = 2;

  void setUp(LayoutFile& layout, const char* style, int rowCountSize);

  // The buttons fade in while the total counts; `counted` is called once it stands.
  void reveal(const LevelCoins& coins, std::initializer_list<engine::Node*> buttons, int countingSound,
              std::function<void()> counted);

  engine::Text* totalLabel() const { return total_; }

 private:
  struct Row {
    engine::Widget* panel = nullptr;
    engine::Text* count = nullptr;
  };

  static void unfold(const Row& row, int coins, float delay);
  void countUp(int total, int ticks, std::function<void()> counted);

  std::array<Row, 3> rows_;  // in the order of LevelCoins
  engine::Text* total_ = nullptr;
};

}  // namespace screens
