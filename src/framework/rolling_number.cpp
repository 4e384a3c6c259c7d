#include "framework/rolling_number.h"

#include "engine/render/clipping.h"
#include "engine/render/draw_node.h"
#include "engine/text/atlas_label.h"
#include "engine/text/label.h"

namespace Vantor {
namespace {

// Cells that show the value's text, centred, in a label made of the text and `style`.
template <typename Label, typename... Style>
Kesto_NumberColumn::CellCreator labelCells(Style... style) {
  return [=](int value, int, int, const engine::Size& cell) {
    engine::Node* label = engine::create<Label>(std::to_string(value), style...);
    if (label) label->setPosition(cell.centre());
    return label;
  };
}

}  // namespace

bool Kesto_NumberColumn::init(int firstValue, int valueCount, const engine::Size& cell,
                              const std::string& font, int fontSize) {
  return init(firstValue, valueCount, cell, labelCells<engine::Label>(font, static_cast<float>(fontSize)));
}

bool Kesto_NumberColumn::init(int firstValue, int valueCount, const engine::Size& cell,
                              const std::string& characterMap, int itemWidth, int itemHeight,
                              int firstCharacter) {
  const engine::Size item{static_cast<float>(itemWidth), static_cast<float>(itemHeight)};
  return init(firstValue, valueCount, cell,
              labelCells<engine::AtlasLabel>(characterMap, item, static_cast<char>(firstCharacter)));
}

bool Kesto_NumberColumn::init(int firstValue, int valueCount, const engine::Size& cell,
                              const CellCreator& creator) {
  if (valueCount < 1 || !creator || !Node::init()) return false;
  m_nFirstValue = firstValue;
  m_nValueCount = valueCount;
  setSize(cell);
  m_pStrip = engine::create<Node>();
  addChild(m_pStrip);
  for (int index = 0; index <= valueCount; ++index) {
    auto* holder = engine::create<Node>();
    holder->setSize(cell);
    holder->setY(static_cast<float>(index) * cell.height);
    holder->addChild(creator(firstValue + wrapped(index), firstValue, valueCount, cell));
    m_pStrip->addChild(holder);
    m_cCells.push_back(holder);
  }
  scheduleUpdate();
  return true;
}

void Kesto_NumberColumn::setNumber(int number, float duration, int turns) {
  m_nTarget = number % m_nValueCount - m_nFirstValue;
  if (duration <= 0) return standOn(m_nTarget);

  standOn(wrapped(m_nCurrent));
  m_nTarget += m_nValueCount * turns;
  if (m_nTarget < m_nCurrent) m_nTarget = m_nCurrent + wrapped(m_nTarget - m_nCurrent);
  m_fSpeed = height() * static_cast<float>(m_nTarget - m_nCurrent) / duration;
  if (m_cOnStep) m_cOnStep(number);
}

void Kesto_NumberColumn::update(float seconds) {
  if (m_nCurrent == m_nTarget) return;
  const float step = m_fSpeed * seconds;
  m_pStrip->setY(m_pStrip->position().y - step);
  m_fProgress += step;
  if (m_fProgress < height()) return;
  standOn(m_nCurrent + 1);
  if (m_cOnStep) m_cOnStep(m_nFirstValue + wrapped(m_nCurrent));
}

int Kesto_NumberColumn::wrapped(int index) const {
  return (index % m_nValueCount + m_nValueCount) % m_nValueCount;
}

void Kesto_NumberColumn::standOn(int index) {
  m_nCurrent = index;
  m_fProgress = 0;
  m_pStrip->setY(-height() * static_cast<float>(wrapped(index)));
}

bool Kesto_NumberScroller::init(int columns, const engine::Size& cell,
                                const std::function<Kesto_NumberColumn*()>& makeColumn) {
  if (!Node::init()) return false;
  auto* row = engine::create<Node>();
  for (int index = 0; index < columns; ++index) {
    Kesto_NumberColumn* column = makeColumn();
    if (!column) return false;
    column->setX(static_cast<float>(index) * cell.width);
    row->addChild(column);
    m_cColumns.push_back(column);
  }

  auto* window = engine::create<engine::DrawNode>();
  window->addRect({{0, 0}, {static_cast<float>(columns) * cell.width, cell.height}}, engine::kBlack);
  auto* clip = engine::create<engine::ClippingNode>(window);
  clip->addChild(row);
  addChild(clip);
  return true;
}

void Kesto_NumberScroller::setNumber(int number, float duration, int turns) {
  m_nNumber = number;
  for (auto column = m_cColumns.rbegin(); column != m_cColumns.rend(); ++column, number /= 10) {
    (*column)->setNumber(duration > 0 ? number : number % 10, duration, turns);
  }
}

void Kesto_NumberScroller::setUpFunction(Kesto_NumberColumn::StepCallback callback) {
  if (!m_cColumns.empty()) m_cColumns.front()->setUpFunction(std::move(callback));
}

}  // namespace Vantor
