#include "framework/ui_screen.h"

#include <algorithm>
#include <utility>

#include "engine/scene/menu.h"
#include "engine/ui/widget.h"

namespace Vantor {

bool UIScreen::init() {
  setTouchEnabled(false);
  setSwallowsTouches(true);
  return Layer::init();
}

void UIScreen::SXAWRD_checkLsardndTouchEnable(engine::Node* node) {
  if (!node || !node->isVisible()) return;
  const Children& children = node->children();
  const auto inFront = std::partition_point(children.begin(), children.end(),
                                            [](const engine::Node* child) { return child->z() < 0; });
  const auto walk = [this](engine::Node* child) { SXAWRD_checkLsardndTouchEnable(child); };

  std::for_each(children.begin(), inFront, walk);
  auto* target = dynamic_cast<engine::TouchTarget*>(node);
  if (target && mayClaim(*target)) m_cClaimants.push_front(target);
  std::for_each(inFront, children.end(), walk);
}

// A screen inside this one takes part only through its widgets and menus.
bool UIScreen::mayClaim(engine::TouchTarget& target) const {
  return target.isTouchEnabled() &&
         (&target == this || dynamic_cast<engine::Widget*>(&target) || dynamic_cast<engine::Menu*>(&target));
}

void UIScreen::onTouchesBegan(const engine::Touches& touches) {
  if (touches.empty()) return;
  const engine::Ref<UIScreen> self = this;
  abandonClaimants();
  SXAWRD_checkLsardndTouchEnable(this);

  for (const auto& candidate : std::exchange(m_cClaimants, {})) {
    const engine::Ref<engine::TouchTarget> target = candidate.get();
    if (!target || !target->onTouchBegan(touches.front())) continue;
    m_cClaimants.push_back(candidate);
    if (target->swallowsTouches()) break;
  }
}

void UIScreen::onTouchesMoved(const engine::Touches& touches) {
  if (!touches.empty()) tellClaimants(Claimants(m_cClaimants), &TouchTarget::onTouchMoved, touches.front());
}

void UIScreen::onTouchesEnded(const engine::Touches& touches) {
  if (!touches.empty())
    tellClaimants(std::exchange(m_cClaimants, {}), &TouchTarget::onTouchEnded, touches.front());
}

void UIScreen::onTouchesCancelled(const engine::Touches& touches) {
  if (!touches.empty())
    tellClaimants(std::exchange(m_cClaimants, {}), &TouchTarget::onTouchCancelled, touches.front());
}

void UIScreen::abandonClaimants() {
  tellClaimants(std::exchange(m_cClaimants, {}), &TouchTarget::onTouchCancelled, {});
}

void UIScreen::tellClaimants(const Claimants& claimants, TouchHook hook, const engine::Touch& touch) {
  const engine::Ref<UIScreen> self = this;
  for (const auto& claimant : claimants) {
    if (const engine::Ref<engine::TouchTarget> target = claimant.get()) (target.get()->*hook)(touch);
  }
}

}  // namespace Vantor
