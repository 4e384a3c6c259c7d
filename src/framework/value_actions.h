#pragma once

#include <functional>
#include <string>

#include "engine/actions/action.h"

namespace Vantor {

// Rolls the number that a label or a text widget shows. It cannot be cloned or reversed.
class Kesto_ContinuousGrowth : public engine::TimedAction {
 public:
  using Formatter = std::function<std::string(float value)>;

  // Without a formatter the text is the whole part of the value, or the value with six decimals.
  static Kesto_ContinuousGrowth* create(float duration, float from, float to, bool integerText = true,
                                        Formatter formatter = nullptr);
  virtual bool initWithDuration(float duration, float from, float to);

  void startWithTarget(engine::Node* target) override;
  void update(float progress) override;

 private:
  std::string textOf(float value) const;

  float m_fFrom = 0;
  float m_fTo = 0;
  float m_fDifference = 0;
  bool m_bIsIntegerText = true;
  Formatter m_cFormatter;
};

// Moves a loading bar or a radial progress from one percentage to another.
class Kesto_LoadingBarFromTo : public engine::TimedAction {
 public:
  static Kesto_LoadingBarFromTo* create(float duration, float from, float to);
  bool initWithDuration(float duration, float from, float to);

  engine::Action* clone() const override { return create(duration(), m_fFrom, m_fTo); }
  engine::Action* reverse() const override { return create(duration(), m_fTo, m_fFrom); }
  void update(float progress) override;

 protected:
  float m_fFrom = 0;
  float m_fTo = 0;
};

// The same from wherever the bar stands when the action starts.
class Kesto_LoadingBarTo : public Kesto_LoadingBarFromTo {
 public:
  static Kesto_LoadingBarTo* create(float duration, float percent);
  bool initWithDuration(float duration, float percent);

  engine::Action* clone() const override { return create(duration(), m_fTo); }
  engine::Action* reverse() const override { return nullptr; }
  void startWithTarget(engine::Node* target) override;
};

// Computes a value from the progress and applies it to the node, at the start and on every frame.
// It cannot be cloned or reversed.
template <typename T>
class Kesto_ContinuousAction : public engine::TimedAction {
 public:
  using ValueFunction = std::function<T(engine::Node* node, float progress, const T& from, const T& to)>;
  using ApplyFunction = std::function<void(engine::Node* node, T value)>;

  static Kesto_ContinuousAction* create(float duration, const T& from, const T& to, ValueFunction value,
                                        ApplyFunction apply) {
    auto* action = engine::make<Kesto_ContinuousAction>();
    action->initWithDuration(duration, from, to, std::move(value), std::move(apply));
    return action;
  }

  virtual bool initWithDuration(float duration, const T& from, const T& to, ValueFunction value,
                                ApplyFunction apply) {
    setDuration(duration);
    m_cFrom = from;
    m_cTo = to;
    m_cValue = std::move(value);
    m_cApply = std::move(apply);
    return true;
  }

  void startWithTarget(engine::Node* target) override {
    TimedAction::startWithTarget(target);
    update(0);
  }

  void update(float progress) override {
    engine::Node* const node = target();
    if (node && !isDone() && m_cValue && m_cApply) m_cApply(node, m_cValue(node, progress, m_cFrom, m_cTo));
  }

 private:
  T m_cFrom{};
  T m_cTo{};
  ValueFunction m_cValue;
  ApplyFunction m_cApply;
};

}  // namespace Vantor
