/*
 * Passes calls to the one registered host, with a JNI signature built from the kinds of the
 * values. Of resultKind only the type counts, not its value.
 */
#include "engine/host/host.h"

#include <atomic>
#include <iterator>

namespace engine {
namespace {

std::atomic<Host*> currentHost{nullptr};

const char* typeCode(const HostValue& value) {
  // In the order of HostValue's alternatives, as index() picks the code; the assertion compares
  // only the counts.
  static constexpr const char* kCodes[] = {"V", "Z", "I", "F", "D", "Ljava/lang/String;"};
  static_assert(std::size(kCodes) == std::variant_size_v<HostValue>);
  return kCodes[value.index()];
}

}  // namespace

void setHost(Host* host) { currentHost = host; }

HostValue callHost(const HostCall& call) {
  // Read once, so that another thread's setHost() cannot fall between the test and the call.
  Host* host = currentHost;
  return host ? host->call(call) : HostValue();
}

HostValue HostClass::invoke(const char* method, std::vector<HostValue> arguments,
                            const HostValue& resultKind) const {
  // An int and a bool with a float result give "(IZ)F".
  std::string signature = "(";
  for (const HostValue& argument : arguments) signature += typeCode(argument);
  signature += ')';
  signature += typeCode(resultKind);
  return callHost({receiver_, name_, method, std::move(signature), std::move(arguments)});
}

}  // namespace engine
