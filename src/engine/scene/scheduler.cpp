#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

// Entries are only marked, because one of them may be running; they go at the next frame's start.
template <class Predicate>
void Scheduler::removeIf(Predicate matches) {
  for (auto* list : {&entries_, &newEntries_}) {
    for (Entry& entry : *list) {
      if (matches(entry.task)) entry.removed = true;
    }
  }
}

void Scheduler::add(Task task) {
  remove(task.owner, task.key);
  newEntries_.push_back({std::move(task)});
}

void Scheduler::remove(const void* owner, std::string_view key) {
  removeIf([&](const Task& task) { return task.owner == owner && task.key == key; });
}

void Scheduler::removeAll(const void* owner) {
  removeIf([&](const Task& task) { return task.owner == owner; });
}

void Scheduler::post(std::function<void()> call) {
  const std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(call));
}

void Scheduler::animate(Node& node) { animated_.emplace_back(&node); }

void Scheduler::runFrame(float seconds) {
  admitNewEntries();
  runActions(seconds);
  for (Entry& entry : entries_) runEntry(entry, seconds);
  runPosted();
}

void Scheduler::runActions(float seconds) {
  for (std::size_t i = 0, count = animated_.size(); i < count; ++i) {
    Node* node = animated_[i];
    if (node && node->isActive()) Ref<Node>(node)->stepActions(seconds);
  }
  const auto comesToRest = [](Node* node) {
    if (node) node->animated_ = node->actionCount() > 0;
    return !node || !node->animated_;
  };
  animated_.erase(std::remove_if(animated_.begin(), animated_.end(), comesToRest), animated_.end());
}

void Scheduler::admitNewEntries() {
  const auto byPriority = [](const Entry& a, const Entry& b) { return a.task.priority < b.task.priority; };
  if (!newEntries_.empty()) {
    std::move(newEntries_.begin(), newEntries_.end(), std::back_inserter(entries_));
    newEntries_.clear();
    std::stable_sort(entries_.begin(), entries_.end(), byPriority);
  }

  // What a dropped function has captured may remove tasks as it dies, so it outlives the erasing.
  std::vector<std::function<void(float)>> dropped;
  for (Entry& entry : entries_) {
    if (entry.removed) dropped.push_back(std::exchange(entry.task.tick, nullptr));
  }
  const auto isRemoved = [](const Entry& entry) { return entry.removed; };
  if (!dropped.empty())
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), isRemoved), entries_.end());
}

void Scheduler::runEntry(Entry& entry, float seconds) {
  const Task& task = entry.task;
  if (entry.removed || (task.node && !task.node->isActive())) return;
  entry.waited += seconds;
  if (entry.waited < task.interval) return;
  const Ref<Node> keptAlive = task.node;
  task.tick(std::exchange(entry.waited, 0.f));
}

void Scheduler::runPosted() {
  std::vector<std::function<void()>> calls;
  {
    const std::lock_guard lock(postedMutex_);
    calls.swap(posted_);
  }
  for (const auto& call : calls) call();
}

}  // namespace engine
