#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Vantor {

// One wheel of an odometer: a strip of cells for `valueCount` values from `firstValue` on, which
// only ever rolls forward. It is one cell large and does not clip the others.
class Kesto_NumberColumn : public engine::Node {
 public:
  // Makes what a cell shows, placed in the cell's own space.
  using CellCreator =
      std::function<engine::Node*(int value, int firstValue, int valueCount, const engine::Size& cell)>;
  using StepCallback = std::function<void(int value)>;

  // `look` is what one of the init functions takes after the cell size. Null for no values.
  template <typename... Look>
  static Kesto_NumberColumn* create(int firstValue, int valueCount, const engine::Size& cell,
                                    const Look&... look) {
    return engine::create<Kesto_NumberColumn>(firstValue, valueCount, cell, look...);
  }
  using Node::init;
  bool init(int firstValue, int valueCount, const engine::Size& cell, const std::string& font, int fontSize);
  bool init(int firstValue, int valueCount, const engine::Size& cell, const std::string& characterMap,
            int itemWidth, int itemHeight, int firstCharacter);
  bool init(int firstValue, int valueCount, const engine::Size& cell, const CellCreator& creator);

  // Rolls to the number, by way of `turns` further full turns, or of one if the number lies behind.
  // With no duration it jumps there and tells nobody.
  void setNumber(int number, float duration, int turns);
  // Hears the goal when a roll starts, then every value that comes to stand.
  void setUpFunction(StepCallback callback) { m_cOnStep = std::move(callback); }
  // From the bottom up; the last one repeats the first, so that a turn closes without a jump.
  const std::deque<engine::Node*>& getNumRenders() const { return m_cCells; }

  void update(float seconds) override;

 private:
  int wrapped(int index) const;
  void standOn(int index);

  engine::Node* m_pStrip = nullptr;
  std::deque<engine::Node*> m_cCells;
  int m_nFirstValue = 0;
  int m_nValueCount = 1;
  int m_nCurrent = 0;
  int m_nTarget = 0;
  float m_fProgress = 0;  // points rolled since the last cell stood
  float m_fSpeed = 0;     // points a second
  StepCallback m_cOnStep;
};

// An odometer: one column for each decimal digit, clipped to a single row of cells.
class Kesto_NumberScroller : public engine::Node {
 public:
  // After the number of columns come the arguments of Kesto_NumberColumn::create.
  template <typename... Look>
  static Kesto_NumberScroller* create(int columns, int firstValue, int valueCount, const engine::Size& cell,
                                      const Look&... look) {
    return engine::create<Kesto_NumberScroller>(
        columns, cell, [&] { return Kesto_NumberColumn::create(firstValue, valueCount, cell, look...); });
  }
  using Node::init;
  bool init(int columns, const engine::Size& cell, const std::function<Kesto_NumberColumn*()>& makeColumn);

  void setNumber(int number, float duration, int turns);
  int getNumber() const { return m_nNumber; }
  // For the leftmost column only.
  void setUpFunction(Kesto_NumberColumn::StepCallback callback);

 private:
  std::vector<engine::Ref<Kesto_NumberColumn>> m_cColumns;  // from the left
  int m_nNumber = 0;
};

}  // namespace Vantor
