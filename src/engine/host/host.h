#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// An argument or a result. The empty state is "nothing": no result, or no such method.
using HostValue = std::variant<std::monostate, bool, int, float, double, std::string>;

// A static method is called on the class; a singleton's on what its static getInstance() answers.
enum class HostReceiver { Class, Singleton };

struct HostCall {
  HostReceiver receiver;
  std::string className;  // "com/example/Api"
  std::string method;
  std::string signature;  // in JNI notation: "(IZ)V"
  std::vector<HostValue> arguments;
};

// The application around the game: Java on a phone, a stand-in elsewhere. Called on any thread.
class Host {
 public:
  virtual ~Host() = default;
  virtual HostValue call(const HostCall& call) = 0;
};

// The host is not owned. Without one, every call answers nothing.
void setHost(Host* host);
HostValue callHost(const HostCall& call);

// A class of the host. Signatures follow from the C++ types, so the two cannot disagree:
//   HostClass("com/example/Api").call<bool>("load", 3, 4)   calls "load" "(II)Z".
// A method that is missing or fails answers false, zero or an empty text.
class HostClass {
 public:
  constexpr explicit HostClass(const char* name, HostReceiver receiver = HostReceiver::Class)
      : name_(name), receiver_(receiver) {}

  const char* name() const { return name_; }

  template <class Result = void, class... Arguments>
  Result call(const char* method, const Arguments&... arguments) const {
    if constexpr (std::is_void_v<Result>) {
      invoke(method, {value(arguments)...}, {});
    } else {
      const HostValue answer = invoke(method, {value(arguments)...}, value(Result{}));
      const Result* result = std::get_if<Result>(&answer);
      return result ? *result : Result{};
    }
  }

 private:
  template <class T>
  static HostValue value(const T& argument) {
    return HostValue(std::in_place_type<T>, argument);
  }

  HostValue invoke(const char* method, std::vector<HostValue> arguments, const HostValue& resultKind) const;

  const char* name_;
  HostReceiver receiver_;
};

}  // namespace engine
