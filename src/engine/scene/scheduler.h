#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Node;

// Everything that happens in a frame before it is drawn: first the nodes' actions, then the
// scheduled calls by priority and age, then what other threads have posted. Owned by the stage.
class Scheduler {
 public:
  static constexpr int kAfterUpdates = INT_MAX;

  struct Task {
    const void* owner = nullptr;
    std::string key;
    std::function<void(float seconds)> tick;
    // A lower one comes first.
    int priority = 0;
    // Seconds between calls; 0 is every frame.
    float interval = 0;
    // When set, the task waits while this node is not active.
    Node* node = nullptr;
  };

  // Replaces the owner's task of the same key. A task added during a frame first runs in the next.
  void add(Task task);
  void remove(const void* owner, std::string_view key);
  void removeAll(const void* owner);

  // Runs `call` on the main thread during the next frame. The only member that other threads may call.
  void post(std::function<void()> call);

  void runFrame(float seconds);

 private:
  friend class Node;
  struct Entry {
    Task task;
    float waited = 0;
    bool removed = false;
  };

  void animate(Node& node);
  void runActions(float seconds);
  void admitNewEntries();
  void runEntry(Entry& entry, float seconds);
  void runPosted();
  template <class Predicate>
  void removeIf(Predicate matches);

  std::vector<Weak<Node>> animated_;
  std::vector<Entry> entries_;
  std::vector<Entry> newEntries_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace engine
