/*
 * Installs itself as the engine's host, writes down each call as text and lets a scripted handler,
 * the host behind it or an empty value answer. One mutex guards the handlers and the record.
 */
#include "support/scripted_host.h"

#include <sstream>
#include <utility>

namespace {

struct Printer {
  std::ostream& out;

  void operator()(std::monostate) const {}
  void operator()(const std::string& text) const { out << '"' << text << '"'; }
  // Takes the remaining kinds of value; boolalpha prints a bool as true, not 1.
  template <class Number>
  void operator()(Number number) const {
    out << std::boolalpha << number;
  }
};

std::string describe(const engine::HostCall& call) {
  std::ostringstream text;
  text << call.method << '(';
  const char* separator = "";
  for (const engine::HostValue& argument : call.arguments) {
    text << std::exchange(separator, ", ");
    std::visit(Printer{text}, argument);
  }
  return text.str() + ')';
}

}  // namespace

ScriptedHost::ScriptedHost(engine::Host* behind) : behind_(behind) { engine::setHost(this); }

// Puts back the host given at construction, which need not be the one that was installed before.
ScriptedHost::~ScriptedHost() { engine::setHost(behind_); }

void ScriptedHost::answer(const std::string& method, engine::HostValue value) {
  handle(method, [value = std::move(value)](const engine::HostCall&) { return value; });
}

void ScriptedHost::handle(const std::string& method, Handler handler) {
  const std::lock_guard lock(mutex_);
  handlers_[method] = std::move(handler);
}

std::vector<std::string> ScriptedHost::takeCalls() {
  const std::lock_guard lock(mutex_);
  return std::exchange(calls_, {});
}

engine::HostValue ScriptedHost::call(const engine::HostCall& call) {
  std::unique_lock lock(mutex_);
  calls_.push_back(describe(call));
  // The handler is copied so that it can run unlocked: it may itself call handle() or takeCalls()
  // without a deadlock. An unscripted method gets an empty handler, which tests false below.
  const Handler handler = handlers_[call.method];
  lock.unlock();
  if (handler) return handler(call);
  return behind_ ? behind_->call(call) : engine::HostValue();
}
