#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/host/host.h"

// Stands in for the host while it lives. It records every call and answers as scripted; any other
// call goes to the host behind it, or counts as a missing method.
class ScriptedHost : public engine::Host {
 public:
  using Handler = std::function<engine::HostValue(const engine::HostCall&)>;

  explicit ScriptedHost(engine::Host* behind = nullptr);
  ~ScriptedHost() override;

  void answer(const std::string& method, engine::HostValue value);
  void handle(const std::string& method, Handler handler);

  // The calls since the last take, each as in `showAlert("Sorry", 3, true)`.
  std::vector<std::string> takeCalls();

  engine::HostValue call(const engine::HostCall& call) override;

 private:
  engine::Host* behind_;
  std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
  std::vector<std::string> calls_;
};
