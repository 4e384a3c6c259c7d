#include "framework/key_control.h"

namespace Vantor {

Kesto_KeyControlItem* Kesto_KeyControlItem::create(engine::Node* node) {
  auto* item = engine::create<Kesto_KeyControlItem>();
  if (item) item->SXAWRD_setLsardndBindNode(node);
  return item;
}

bool Kesto_KeyControlItem::init() {
  setName("Kesto_KeyControlItem");
  return Component::init();
}

Kesto_KeyControlItem::~Kesto_KeyControlItem() {
  for (size_t direction = 0; direction < m_cNeighbours.size(); ++direction) {
    const size_t opposite = (direction + 2) % m_cNeighbours.size();
    if (Kesto_KeyControlItem* neighbour = m_cNeighbours[direction])
      neighbour->m_cNeighbours[opposite] = nullptr;
  }
}

void Kesto_KeyControlItem::SXAWRD_setLsardndBindNode(engine::Node* node) {
  if (node) node->addComponent(this);
}

void Kesto_KeyControlItem::click() {
  if (m_cOkAction && owner()) m_cOkAction(owner());
}

}  // namespace Vantor
