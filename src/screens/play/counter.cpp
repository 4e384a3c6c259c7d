/*
 * Rolls a displayed number toward its target, one frame at a time. A change is turned into a speed
 * in whole units a second, and each update moves the shown value by that speed, redraws it and
 * drops the speed to 0 on arrival. The owner has to call the update regularly for anything to
 * move.
 */
#include "screens/play/counter.h"

#include <algorithm>

#include "core/truncate.h"
#include "engine/ui/text.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"

namespace {

constexpr int kPulseTag = 10;
constexpr float kIconGap = 10;

}  // namespace

std::int64_t screens::rollToward(std::int64_t shown, std::int64_t target, std::int64_t speed, float seconds) {
  const std::int64_t step = Vantor::truncateToInt(speed * seconds);
  if (shown < target && speed >= 0) return std::min(shown + std::max<std::int64_t>(step, 1), target);
  if (shown > target && speed <= 0) return std::max(shown + std::min<std::int64_t>(step, -1), target);
  return shown;
}

std::int64_t screens::rollSpeed(std::int64_t delta, float seconds) {
  const std::int64_t speed = Vantor::truncateToInt(delta / seconds);
  // A change of 3 over 5 seconds truncates to 0 and would never arrive, so it becomes 1 a second;
  // -3 becomes -1.
  return speed != 0 ? speed : std::clamp<std::int64_t>(delta, -1, 1);
}

UIInfo::UIInfo(engine::Node* icon, engine::Node* label, int value)
    : m_pIcon(icon), m_pLabel(label), m_nInfo(value), m_nShowInfo(value) {
  SXAWRD_setLsardndUIInfo(value);
}

void UIInfo::SXAWRD_updateLsardndUIInfo(float seconds) {
  if (m_fDelayTime > 0) {
    m_fDelayTime = std::max(0.f, m_fDelayTime - seconds);
    return;
  }
  if (m_nSpeed != 0 && m_pLabel) screens::keepPulsing(*m_pLabel, kPulseTag);
  m_nShowInfo = screens::rollToward(m_nShowInfo, m_nInfo, m_nSpeed, seconds);
  if (m_nShowInfo == m_nInfo) m_nSpeed = 0;
  SXAWRD_setLsardndUIInfo(m_nShowInfo);
}

void UIInfo::SXAWRD_addLsardndInfo(int delta, float seconds) {
  // Speeds add up, so a second gain during a roll quickens it: 100 and then another 100, both over
  // one second, roll at 200.
  m_nSpeed = Vantor::truncateToInt(m_nSpeed + screens::rollSpeed(delta, seconds));
  m_nInfo += delta;
}

void UIInfo::SXAWRD_setLsardndInfo(int value, float delay) {
  m_fDelayTime = delay;
  m_nSpeed = 0;
  m_nInfo = m_nShowInfo = value;
  SXAWRD_setLsardndUIInfo(value);
}

void UIInfo::SXAWRD_setLsardndUIInfo(int value) {
  auto* widget = dynamic_cast<engine::Text*>(m_pLabel);
  auto* label = widget ? widget->label() : dynamic_cast<engine::Label*>(m_pLabel);
  if (!label) return;
  label->setText(m_funcShow ? m_funcShow(value) : screens::withThousands(value));
  // Placed after the text is set, because the label's width depends on it.
  if (m_pIcon)
    m_pLabel->setX(m_pIcon->position().x + m_pIcon->width() / 2 + kIconGap + m_pLabel->width() / 2);
}
