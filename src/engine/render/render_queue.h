#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/render/quad.h"

namespace engine {

// What one group has to draw, in order. It keeps its memory from frame to frame.
class RenderQueue {
 public:
  // Exactly one of `quads`, `command` and `group` is set.
  struct Entry {
    float globalZ = 0;
    Material material;
    std::vector<Quad> quads;
    Vec2 low{0, 0}, high{0, 0};  // the bounds of the quads
    std::function<void()> command;
    const RenderQueue* group = nullptr;
  };

  // Joins an earlier batch of the same material when nothing queued since lies under the quad.
  void addQuad(const Material& material, const Quad& quad, float globalZ);
  void addCommand(float globalZ, std::function<void()> command);
  void addGroup(float globalZ, const RenderQueue& group);

  void sort();
  void clear();

  const Entry* begin() const { return entries_.data(); }
  const Entry* end() const { return entries_.data() + count_; }

 private:
  Entry& append(float globalZ);
  Entry* batchFor(const Material& material, Vec2 low, Vec2 high, float globalZ);

  std::vector<Entry> entries_;
  std::size_t count_ = 0;
};

// The queue of a frame and those of its nested groups.
class RenderQueues {
 public:
  RenderQueues() { clear(); }

  RenderQueue& current() { return *open_.back(); }
  void push(float globalZ);
  void pop();

  // Sorts every queue and answers the outermost.
  const RenderQueue& sorted();
  void clear();

 private:
  RenderQueue& take();

  std::deque<RenderQueue> pool_;
  std::size_t used_ = 0;
  std::vector<RenderQueue*> open_;
};

}  // namespace engine
