#include "framework/value_actions.h"

#include <algorithm>

#include "core/string_tools.h"
#include "core/truncate.h"
#include "engine/render/radial_progress.h"
#include "engine/text/atlas_label.h"
#include "engine/text/label.h"
#include "engine/ui/loading_bar.h"

namespace Vantor {
namespace {

void setLabelText(engine::Node* node, const std::string& text) {
  if (auto* widget = dynamic_cast<engine::Widget*>(node)) node = widget->renderer();
  if (auto* label = dynamic_cast<engine::Label*>(node)) label->setText(text);
  if (auto* label = dynamic_cast<engine::AtlasLabel*>(node)) label->setText(text);
}

// Calls `use` with the node if it shows a percentage.
template <typename Use>
void withGauge(engine::Node* node, Use use) {
  if (auto* bar = dynamic_cast<engine::LoadingBar*>(node)) use(*bar);
  if (auto* dial = dynamic_cast<engine::RadialProgress*>(node)) use(*dial);
}

}  // namespace

Kesto_ContinuousGrowth* Kesto_ContinuousGrowth::create(float duration, float from, float to, bool integerText,
                                                       Formatter formatter) {
  auto* action = engine::make<Kesto_ContinuousGrowth>();
  action->m_bIsIntegerText = integerText;
  action->m_cFormatter = std::move(formatter);
  action->initWithDuration(duration, from, to);
  return action;
}

bool Kesto_ContinuousGrowth::initWithDuration(float duration, float from, float to) {
  setDuration(duration);
  m_fFrom = from;
  m_fTo = to;
  m_fDifference = duration > 0 ? to - from : 0;
  return true;
}

void Kesto_ContinuousGrowth::startWithTarget(engine::Node* target) {
  TimedAction::startWithTarget(target);
  setLabelText(target, textOf(m_fFrom));
}

void Kesto_ContinuousGrowth::update(float progress) {
  if (!target() || isDone()) return;
  const float value = m_fFrom + m_fDifference * progress;
  setLabelText(target(), textOf(m_fDifference > 0 ? std::min(value, m_fTo) : std::max(value, m_fTo)));
}

std::string Kesto_ContinuousGrowth::textOf(float value) const {
  if (m_cFormatter) return m_cFormatter(value);
  if (m_bIsIntegerText) return Kesto_StringTools::SXAWRD_toLsardndString(truncateToInt(value));
  return Kesto_StringTools::SXAWRD_toLsardndString(value);
}

Kesto_LoadingBarFromTo* Kesto_LoadingBarFromTo::create(float duration, float from, float to) {
  auto* action = engine::make<Kesto_LoadingBarFromTo>();
  action->initWithDuration(duration, from, to);
  return action;
}

bool Kesto_LoadingBarFromTo::initWithDuration(float duration, float from, float to) {
  setDuration(duration);
  m_fFrom = from;
  m_fTo = to;
  return true;
}

void Kesto_LoadingBarFromTo::update(float progress) {
  withGauge(target(), [&](auto& gauge) { gauge.setPercent(engine::mix(m_fFrom, m_fTo, progress)); });
}

Kesto_LoadingBarTo* Kesto_LoadingBarTo::create(float duration, float percent) {
  auto* action = engine::make<Kesto_LoadingBarTo>();
  action->initWithDuration(duration, percent);
  return action;
}

bool Kesto_LoadingBarTo::initWithDuration(float duration, float percent) {
  return Kesto_LoadingBarFromTo::initWithDuration(duration, 0, percent);
}

void Kesto_LoadingBarTo::startWithTarget(engine::Node* target) {
  TimedAction::startWithTarget(target);
  withGauge(target, [this](const auto& gauge) { m_fFrom = gauge.percent(); });
}

}  // namespace Vantor
