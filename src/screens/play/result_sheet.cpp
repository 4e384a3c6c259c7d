/*
 * Fills in the sums shown when a level ends and animates them. setUp finds and dresses the labels
 * and hides the three rows; reveal uses the pointers it keeps, so it has to come second. reveal
 * then starts several actions that run side by side: the rows unfold one after another, the total
 * counts up with a sound and pulses, and the buttons fade in.
 */
#include "screens/play/result_sheet.h"

#include "core/tools.h"
#include "data/game_data.h"
#include "data/level_state.h"
#include "engine/actions/actions.h"
#include "engine/ui/text.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"

namespace act = engine::act;

namespace screens {
namespace {

constexpr int kTicks = 30;
constexpr float kTickSeconds = 0.05f;
constexpr float kPulseDelay = 0.25f;
constexpr float kRowStagger = 0.2f;

// Answers the row's count label.
engine::Text* dressRow(LayoutFile& layout, engine::Widget* row, const char* key, const char* style,
                       int countSize) {
  dress(layout.find<engine::Text>("Label_Name", row), gameData().text(key), {Font::Words, style});
  auto* count = layout.find<engine::Text>("Label_Count", row);
  dress(count, "0", {Font::Numbers, style, countSize});
  return count;
}

}  // namespace

void dressLevelTitle(LayoutFile& layout, const char* style, int wordSize, int numberSize) {
  engine::Widget* panel = layout.find("Panel_Level");
  auto* word = layout.find<engine::Text>("Label_Level_Name", panel);
  auto* number = layout.find<engine::Text>("Label_Level", panel);
  dress(word, gameData().text("stage"), {Font::Words, style, wordSize});
  dress(number, std::to_string(levelState().SXAWRD_getLsardndCurrentLevel()),
        {Font::Numbers, style, numberSize});
  centrePair(word, number, 40, panel->width());
}

void ResultSheet::setUp(LayoutFile& layout, const char* style, int rowCountSize) {
  // The order has to match the fields of LevelCoins, since reveal pairs rows and sums by index.
  static constexpr struct {
    const char* panel;
    const char* key;
  } kRows[] = {
      {"Panel_GetCompletion", "completion"}, {"Panel_GetStar", "stars"}, {"Panel_GetStreaks", "streaks"}};

  total_ = dressRow(layout, layout.find("Panel_GetWon"), "won", style, 70);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    engine::Widget* panel = layout.find(kRows[i].panel);
    panel->setVisible(false);
    rows_[i] = {panel, dressRow(layout, panel, kRows[i].key, style, rowCountSize)};
  }
}

void ResultSheet::reveal(const LevelCoins& coins, std::initializer_list<engine::Node*> buttons,
                         int countingSound, std::function<void()> counted) {
  unfold(rows_[0], coins.completion, 0);
  unfold(rows_[1], coins.stars, kRowStagger);
  unfold(rows_[2], coins.streak, 2 * kRowStagger);

  // Below 30 coins, total / kTicks is 0 and the label would stand still for every tick, so a small
  // sum gets one tick and one pulse.
  const bool worthCounting = coins.total() >= kTicks;
  countUp(coins.total(), worthCounting ? kTicks : 1, std::move(counted));
  const unsigned pulses = worthCounting ? kTicks / 2 : 1;
  total_->run(act::sequence(
      {act::wait(kPulseDelay), soundAction(countingSound), act::repeat(pulseAction(kTickSeconds), pulses)}));

  for (engine::Node* button : buttons) {
    button->setOpacity(0);
    // With 15 pulses the wait is 0.25 + 15 * 0.05 = 1 s, with a single one 0.3 s.
    button->run(
        act::sequence({act::wait(kPulseDelay + pulses * kTickSeconds), act::show(), act::fadeIn(0.5f)}));
  }
}

void ResultSheet::unfold(const Row& row, int coins, float delay) {
  constexpr float kFolded = 0.1f;
  // Read before the folded panel is shifted, because the move below has to end here.
  const engine::Vec2 home = row.panel->position();
  row.panel->setPosition(
      Vantor::Kesto_Tools::SXAWRD_getLsardndScaleNodePoint(row.panel, 1, kFolded, engine::kCentre));
  row.panel->setScale(1, kFolded);
  row.panel->setVisible(false);
  row.count->setText(std::to_string(coins));
  // The stretch to 1.2 and back takes 0.24 + 0.06 = 0.3 s, as long as the move, so both end
  // together.
  row.panel->run(act::sequence({
      act::wait(delay),
      act::show(),
      act::together({act::moveTo(0.3f, home),
                     act::sequence({act::scaleTo(0.24f, 1, 1.2f), act::scaleTo(0.06f, 1, 1)})}),
  }));
}

void ResultSheet::countUp(int total, int ticks, std::function<void()> counted) {
  // The calls run after this method has returned, so they hold copies of the label pointer and the
  // value.
  const auto show = [label = total_](int value) {
    return act::call([label, value] { label->setText(std::to_string(value)); });
  };
  std::vector<engine::Action*> steps{act::wait(0.2f)};
  // Whole division sets the step: 100 coins give 3 a tick, so the label runs 0, 3, 6 up to 87, and
  // the step after the loop sets the exact 100.
  for (int tick = 0; tick < ticks; ++tick)
    steps.push_back(act::after(kTickSeconds, show(total / kTicks * tick)));
  steps.push_back(show(total));
  steps.push_back(act::call(std::move(counted)));
  total_->run(act::sequence(steps));
}

}  // namespace screens
