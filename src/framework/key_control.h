#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Vantor {

// Opposite directions lie two apart.
enum KEY_DIR : int { KEY_DIR_UP, KEY_DIR_RIGHT, KEY_DIR_DOWN, KEY_DIR_LEFT };

// Makes its node a stop for moving a focus by keys: it knows its four neighbours and what the OK key
// does. Owned by the node; it owns neither its neighbours nor its target.
class Kesto_KeyControlItem : public engine::Component {
 public:
  static Kesto_KeyControlItem* create(engine::Node* node = nullptr);
  bool init() override;
  // Cuts each neighbour's link in the opposite direction.
  ~Kesto_KeyControlItem() override;

  // One way only: the neighbour gets no link back.
  void SXAWRD_setLsardndKeyControlItem(KEY_DIR direction, Kesto_KeyControlItem* item) {
    m_cNeighbours.at(direction) = item;
  }
  Kesto_KeyControlItem* SXAWRD_getLsardndKeyControlItem(KEY_DIR direction) const {
    return m_cNeighbours.at(direction);
  }

  void SXAWRD_setLsardndBindNode(engine::Node* node);
  engine::Node* SXAWRD_getLsardndBindNode() const { return owner(); }

  template <typename Target>
  void SXAWRD_setLsardndKeyOkCallFunc(Target* target, void (Target::*method)(engine::Node*)) {
    m_cOkAction = [target = engine::Weak<Target>(target), method](engine::Node* node) {
      if (target && method) (target.get()->*method)(node);
    };
  }
  // Runs the OK action with the item's node.
  void click();

 private:
  std::array<engine::Weak<Kesto_KeyControlItem>, 4> m_cNeighbours;
  std::function<void(engine::Node*)> m_cOkAction;
};

// The key items of a screen, by node.
class Kesto_KeyControl {
 public:
  void SXAWRD_removeLsardndKeyDelegate(engine::Node* node) { m_mapItems.erase(node); }

 private:
  std::map<engine::Node*, Kesto_KeyControlItem*> m_mapItems;
};

}  // namespace Vantor
