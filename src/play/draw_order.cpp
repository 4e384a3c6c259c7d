// Tiles have a visible edge, so their pictures overlap: a higher layer is drawn over a lower one, and
// within a layer the lower and the more right tile over its neighbour.

#include "data/constants.h"
#include "play/game_play.h"
#include "play/rules.h"

using namespace play;

namespace {

constexpr int kLowestZ = 10;
// How far a tile's picture may reach over the right and the bottom of its cells.
constexpr float kEdgeThickness = 15;

struct Entry {
  SORVEK_BoxInfo* node;
  Footprint footprint;
  engine::Rect picture;
};
using Order = std::vector<Entry>;

Entry entryFor(SORVEK_BoxInfo* node) {
  const Footprint footprint = footprintOf(*node);
  const engine::Size cells{kCardCellWidth * footprint.width, kCardCellHeight * footprint.height};
  return {node,
          footprint,
          {placePoint(footprint.base) - engine::Vec2{0, kEdgeThickness},
           {cells.width + kEdgeThickness, cells.height + kEdgeThickness}}};
}

bool isAbove(const Footprint& a, const Footprint& b) {
  if (a.base.layer >= b.base.layer + b.depth) return true;
  if (b.base.layer >= a.base.layer + a.depth) return false;
  if (a.topRow() > b.base.row) return true;
  if (b.topRow() > a.base.row) return false;
  if (b.base.column >= a.base.column + a.width) return false;
  if (a.base.column >= b.base.column + b.width) return true;
  return a.base.layer > b.base.layer;
}

// Touching is not enough.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

// The relation is no total order, as rows may be staggered; so the place is found among neighbours in the
// list.
void insert(Order& order, const Entry& entry) {
  auto place = order.end();
  for (auto other = order.begin(); other != order.end(); ++other) {
    const auto next = other + 1;
    const bool isUnderOther = isAbove(other->footprint, entry.footprint);
    if (next != order.end() && isUnderOther == isAbove(entry.footprint, next->footprint)) {
      place = isUnderOther ? other : next;
      break;
    }
    if (order.end() - other <= 2) {
      place = isUnderOther ? order.begin() : order.end();
      break;
    }
  }
  order.insert(place, entry);
}

// Insertion can leave a tile under one that it overlaps and should hide, beside staggered rows and
// two-layer tiles. This draws each tile after all that it hides, and otherwise keeps the order.
class OverlapSorter {
 public:
  explicit OverlapSorter(const Order& order) : order_(order), isMet_(order.size()) {
    for (std::size_t i = 0; i < order.size(); ++i) visit(i);
  }
  const std::vector<SORVEK_BoxInfo*>& sorted() const { return sorted_; }

 private:
  void visit(std::size_t index) {
    if (isMet_[index]) return;
    isMet_[index] = true;
    const Entry& entry = order_[index];
    for (std::size_t i = 0; i < order_.size(); ++i) {
      if (!isMet_[i] && isAbove(entry.footprint, order_[i].footprint) &&
          overlaps(entry.picture, order_[i].picture))
        visit(i);
    }
    sorted_.push_back(entry.node);
  }

  const Order& order_;
  std::vector<bool> isMet_;
  std::vector<SORVEK_BoxInfo*> sorted_;
};

}  // namespace

bool SORVEK_GamePlay::SXAWRD_sortLsardndBoxInfo(const SORVEK_BoxInfo* a, const SORVEK_BoxInfo* b) {
  return a && b && a != b && isAbove(footprintOf(*a), footprintOf(*b));
}

void SORVEK_GamePlay::SXAWRD_handleLsardndCardZOrder(bool, bool applyToNodes) {
  Order order;
  BoxInfoSet met;
  for (int layer = kGridLayers - 1; layer >= 0; --layer) {
    for (int cell = cellIndex({0, 0, layer}); cell < cellIndex({0, 0, layer + 1}); ++cell) {
      SORVEK_BoxInfo* node = m_pPlaceBoxInfos[cell];
      if (node && met.insert(node).second) insert(order, entryFor(node));
    }
  }
  const OverlapSorter sorter(order);
  int z = kLowestZ;
  for (SORVEK_BoxInfo* node : sorter.sorted()) node->SXAWRD_setLsardndZOrder(z++);
  if (applyToNodes) applyDrawOrder();
}

void SORVEK_GamePlay::applyDrawOrder() {
  for (const SORVEK_BoxInfo* node : nodesBottomUp()) tileOf(node)->setZ(node->SXAWRD_getLsardndZOrder());
}
