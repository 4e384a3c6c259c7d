#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace Vantor {

// A first-in, first-out queue of owning pointers between threads.
template <class Message>
class Kesto_TcpQueue {
 public:
  void push(Message message) {
    const std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
    filled_.notify_all();
  }

  // Waits until there is a message.
  Message take() {
    std::unique_lock lock(mutex_);
    filled_.wait(lock, [this] { return !messages_.empty(); });
    return popOldest();
  }

  // Null when there is none.
  Message tryTake() {
    const std::lock_guard lock(mutex_);
    return messages_.empty() ? Message() : popOldest();
  }

  void clear() {
    const std::lock_guard lock(mutex_);
    messages_.clear();
  }

 private:
  Message popOldest() {
    Message oldest = std::move(messages_.front());
    messages_.pop_front();
    return oldest;
  }

  std::mutex mutex_;
  std::condition_variable filled_;
  std::deque<Message> messages_;
};

}  // namespace Vantor
