#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/actions/action.h"

// Instant actions that call a function with values fixed when the action was built. An optional
// modifier then changes the stored values for the next run. The classes with an N in their name
// pass the node that they run on first.
namespace Vantor {

namespace detail {

// One callback with its stored values and its modifier.
template <bool kWithNode, typename... Values>
class CallbackForm {
  template <typename... Parameters>
  using Function = std::conditional_t<kWithNode, std::function<void(engine::Node*, Parameters...)>,
                                      std::function<void(Parameters...)>>;

 public:
  using Callback = Function<Values...>;
  using Modifier = Function<Values&...>;

  bool initWithFunction(const Callback& callback, const Values&... values, Modifier modifier = nullptr) {
    callback_ = callback;
    values_ = std::tuple<Values...>(values...);
    modifier_ = std::move(modifier);
    return true;
  }

 protected:
  // False when the form has no callback.
  bool runOn(engine::Node* target) {
    if (!callback_) return false;
    call(callback_, target);
    if (modifier_) call(modifier_, target);
    return true;
  }

 private:
  template <typename Callable>
  void call(const Callable& function, [[maybe_unused]] engine::Node* target) {
    if constexpr (kWithNode) {
      std::apply([&](Values&... values) { function(target, values...); }, values_);
    } else {
      std::apply(function, values_);
    }
  }

  Callback callback_;
  std::tuple<Values...> values_;
  Modifier modifier_;
};

template <typename... Values>
using Form = CallbackForm<false, Values...>;
template <typename... Values>
using NodeForm = CallbackForm<true, Values...>;

// An action of the class `Self` that runs, in order, those of its forms that have a callback.
template <typename Self, typename... Forms>
class CallbackAction : public engine::CallAction, public Forms... {
 public:
  using Forms::initWithFunction...;

  engine::Action* clone() const override {
    Self* copy = engine::make<Self>();
    ((static_cast<Forms&>(*copy) = *this), ...);
    return copy;
  }

  void execute() override {
    engine::Node* const node = target();  // a callback may stop this action
    (Forms::runOn(node), ...);
  }

 protected:
  template <typename Chosen, typename... Arguments>
  static Self* createWith(const Arguments&... arguments) {
    Self* action = engine::make<Self>();
    action->Chosen::initWithFunction(arguments...);
    return action;
  }

  void executeFirstForm() { static_cast<void>((Forms::runOn(target()) || ...)); }
};

}  // namespace detail

class Kesto_CallFunc
    : public detail::CallbackAction<Kesto_CallFunc, detail::Form<std::string>, detail::Form<double>> {
  using Text = detail::Form<std::string>;
  using Number = detail::Form<double>;

 public:
  static Kesto_CallFunc* create(const Text::Callback& callback, const std::string& value,
                                Text::Modifier modifier = nullptr) {
    return createWith<Text>(callback, value, modifier);
  }
  static Kesto_CallFunc* create(const Number::Callback& callback, double value,
                                Number::Modifier modifier = nullptr) {
    return createWith<Number>(callback, value, modifier);
  }
};

class Kesto_CallFuncN : public detail::CallbackAction<Kesto_CallFuncN, detail::NodeForm<std::string>,
                                                      detail::NodeForm<double>> {
  using Text = detail::NodeForm<std::string>;
  using Number = detail::NodeForm<double>;

 public:
  static Kesto_CallFuncN* create(const Text::Callback& callback, const std::string& value,
                                 Text::Modifier modifier = nullptr) {
    return createWith<Text>(callback, value, modifier);
  }
  static Kesto_CallFuncN* create(const Number::Callback& callback, double value,
                                 Number::Modifier modifier = nullptr) {
    return createWith<Number>(callback, value, modifier);
  }
};

// One value of any type, or through initWithFunction a pointer to one.
template <typename T>
class Kesto_TCallFunc : public detail::CallbackAction<Kesto_TCallFunc<T>, detail::Form<T>, detail::Form<T*>> {
  using Value = detail::Form<T>;

 public:
  static Kesto_TCallFunc* create(const typename Value::Callback& callback, const T& value,
                                 typename Value::Modifier modifier = nullptr) {
    return Kesto_TCallFunc::template createWith<Value>(callback, value, modifier);
  }
};

template <typename T>
class Kesto_TCallFuncN
    : public detail::CallbackAction<Kesto_TCallFuncN<T>, detail::NodeForm<T>, detail::NodeForm<T*>> {
  using Value = detail::NodeForm<T>;

 public:
  static Kesto_TCallFuncN* create(const typename Value::Callback& callback, const T& value,
                                  typename Value::Modifier modifier = nullptr) {
    return Kesto_TCallFuncN::template createWith<Value>(callback, value, modifier);
  }
};

// Two values, two pointers, or a pointer and a value. Only the first of these forms that is set runs.
template <typename T1, typename T2>
class Kesto_TCallFunc2 : public detail::CallbackAction<Kesto_TCallFunc2<T1, T2>, detail::Form<T1, T2>,
                                                       detail::Form<T1*, T2*>, detail::Form<T1*, T2>> {
  using Values = detail::Form<T1, T2>;

 public:
  static Kesto_TCallFunc2* create(const typename Values::Callback& callback, const T1& first,
                                  const T2& second, typename Values::Modifier modifier = nullptr) {
    return Kesto_TCallFunc2::template createWith<Values>(callback, first, second, modifier);
  }

  void execute() override { this->executeFirstForm(); }
};

// A single number or text, which no modifier changes.
template <typename OnlyForm, typename Value>
class FixedCallFunc : public detail::CallbackAction<FixedCallFunc<OnlyForm, Value>, OnlyForm> {
 public:
  static FixedCallFunc* create(const typename OnlyForm::Callback& callback, const Value& value) {
    return FixedCallFunc::template createWith<OnlyForm>(callback, value);
  }
};

using Kesto_CallFuncNumber = FixedCallFunc<detail::Form<double>, double>;
using Kesto_CallFuncString = FixedCallFunc<detail::Form<std::string>, std::string>;
using Kesto_CallFuncNNumber = FixedCallFunc<detail::NodeForm<double>, double>;
using Kesto_CallFuncNString = FixedCallFunc<detail::NodeForm<std::string>, std::string>;

}  // namespace Vantor
