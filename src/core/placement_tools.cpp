// Kesto_Tools: positions between nodes, scaling about a point, and rows.

#include "core/tools.h"

namespace Vantor {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

constexpr Vec2 kNowhere{0, 0};

float bottomBeside(const Rect& box, RELATIVE_VERTICAL_TYPE side, float distance, float height) {
  switch (side) {
    case RELATIVE_VERTICAL_TYPE::Above:
      return box.top() + distance;
    case RELATIVE_VERTICAL_TYPE::Below:
      return box.bottom() - distance - height;
    case RELATIVE_VERTICAL_TYPE::InsideTop:
      return box.top() - distance - height;
    case RELATIVE_VERTICAL_TYPE::InsideBottom:
      return box.bottom() + distance;
    default:
      return box.centre().y + distance - height / 2;
  }
}

float leftBeside(const Rect& box, RELATIVE_HORIZONTAL_TYPE side, float distance, float width) {
  switch (side) {
    case RELATIVE_HORIZONTAL_TYPE::Left:
      return box.left() - distance - width;
    case RELATIVE_HORIZONTAL_TYPE::Right:
      return box.right() + distance;
    case RELATIVE_HORIZONTAL_TYPE::InsideLeft:
      return box.left() + distance;
    case RELATIVE_HORIZONTAL_TYPE::InsideRight:
      return box.right() - distance - width;
    default:
      return box.centre().x + distance - width / 2;
  }
}

Vec2 scaledSize(const Node& node) { return node.size().toVec() * Vec2{node.scaleX(), node.scaleY()}; }

}  // namespace

Vec2 Kesto_Tools::SXAWRD_getLsardndRelativePosition(const Node* node, const Node* target) {
  return node ? SXAWRD_getLsardndRelativePosition(node->position(), node->parent(), target) : kNowhere;
}

Vec2 Kesto_Tools::SXAWRD_getLsardndRelativePosition(Vec2 point, const Node* from, const Node* to) {
  return from && to ? to->toLocal(from->toWorld(point)) : kNowhere;
}

Vec2 Kesto_Tools::SXAWRD_setLsardndRelativePoint(const Node* node, const Node* reference,
                                                 RELATIVE_VERTICAL_TYPE vertical, float dy,
                                                 RELATIVE_HORIZONTAL_TYPE horizontal, float dx) {
  if (!node || !reference || !node->parent() || !reference->parent()) return kNowhere;
  const auto besideReference = [&](Vec2 point) {
    return SXAWRD_getLsardndRelativePosition(point, node->parent(), reference->parent());
  };
  const Rect own = node->bounds();
  const Vec2 size = besideReference({own.right(), own.top()}) - besideReference(own.origin);

  const Rect box = reference->bounds();
  const Vec2 corner{leftBeside(box, horizontal, dx, size.x), bottomBeside(box, vertical, dy, size.y)};
  return SXAWRD_getLsardndRelativePosition(corner + node->anchor() * size, reference->parent(),
                                           node->parent());
}

Vec2 Kesto_Tools::SXAWRD_getLsardndScaleNodePoint(const Node* node, float scaleX, float scaleY, Vec2 point) {
  if (!node) return kNowhere;
  return SXAWRD_getLsardndScaleNodePoint(node->position(), node->size(), node->scaleX(), node->scaleY(),
                                         node->anchor(), scaleX, scaleY, point);
}

Vec2 Kesto_Tools::SXAWRD_getLsardndScaleNodePoint(const Node* node, float scale, Vec2 point) {
  return SXAWRD_getLsardndScaleNodePoint(node, scale, scale, point);
}

Vec2 Kesto_Tools::SXAWRD_getLsardndScaleNodePoint(Vec2 position, engine::Size size, float oldScaleX,
                                                  float oldScaleY, Vec2 anchor, float scaleX, float scaleY,
                                                  Vec2 point) {
  return position + Vec2{oldScaleX - scaleX, oldScaleY - scaleY} * size.toVec() * (point - anchor);
}

Vec2 Kesto_Tools::SXAWRD_getLsardndScaleNodePoint(Vec2 position, engine::Size size, float oldScale,
                                                  Vec2 anchor, float scale, Vec2 point) {
  return SXAWRD_getLsardndScaleNodePoint(position, size, oldScale, oldScale, anchor, scale, scale, point);
}

void Kesto_Tools::SXAWRD_adjustmentLsardndNodeScale(Node* node, float scaleX, float scaleY, Vec2 point) {
  if (!node) return;
  node->setPosition(SXAWRD_getLsardndScaleNodePoint(node, scaleX, scaleY, point));
  node->setScale(scaleX, scaleY);
}

void Kesto_Tools::SXAWRD_adjustmentLsardndNodeScale(Node* node, float scale, Vec2 point) {
  SXAWRD_adjustmentLsardndNodeScale(node, scale, scale, point);
}

void Kesto_Tools::SXAWRD_adjustLsardndMidNodePoint(const Node* area, bool horizontal, float maxLength,
                                                   Node* first, std::initializer_list<Kesto_ChildInfo> rest) {
  if (area) SXAWRD_adjustLsardndMidNodePoint(Rect{{0, 0}, area->size()}, horizontal, maxLength, first, rest);
}

void Kesto_Tools::SXAWRD_adjustLsardndMidNodePoint(const Rect& area, bool horizontal, float maxLength,
                                                   Node* first, std::initializer_list<Kesto_ChildInfo> rest) {
  if (!first) return;
  std::vector<Kesto_ChildInfo> entries{{first, 0}};
  for (auto entry = rest.begin(); entry != rest.end() && entry->node; ++entry) entries.push_back(*entry);
  SXAWRD_adjustLsardndMidNodePoint(area, horizontal, maxLength, entries);
}

void Kesto_Tools::SXAWRD_adjustLsardndMidNodePoint(const Rect& area, bool horizontal, float maxLength,
                                                   const std::vector<Kesto_ChildInfo>& entries) {
  const int axis = horizontal ? 0 : 1;
  float length = 0;
  for (const auto& [node, gap] : entries) {
    if (node) length += gap + scaledSize(*node)[axis];
  }
  const float shrink = maxLength > 0 && length > maxLength ? maxLength / length : 1;

  float next = area.centre()[axis] - length * shrink / 2;
  for (const auto& [node, gap] : entries) {
    if (!node) continue;
    node->setScale(node->scaleX() * shrink, node->scaleY() * shrink);
    const Vec2 size = scaledSize(*node);
    Vec2 corner = area.centre() - size / 2.f;
    corner[axis] = next + gap;
    node->setPosition(corner + node->anchor() * size);
    next += gap + size[axis];
  }
}

}  // namespace Vantor
