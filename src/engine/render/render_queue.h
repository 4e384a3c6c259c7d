#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/quad.h"
#include "engine/scene/object.h"

namespace engine {

class RenderTarget;

// How a group's drawing is placed and cut.
struct Surface {
  // Instead of being shown, the drawing opens or closes the next stencil level.
  enum class Masking { None, Opens, Closes };

  Rect viewport;                // in pixels
  Rect area;                    // the part of the world that the viewport shows
  std::optional<Rect> scissor;  // in the world
  int stencilLevels = 0;        // a pixel is drawn where all of them are open
  Masking masking = Masking::None;
  const ProgramState* program = nullptr;  // replaces that of every quad
};

// What one group has to draw, in order. It keeps its memory from frame to frame.
class RenderQueue {
 public:
  // What 16-bit indices can reach.
  static constexpr std::size_t kMostQuadsInBatch = 16384;

  // Exactly one of `quads`, `command` and `group` is set.
  struct Entry {
    float globalZ = 0;
    Material material;
    // Keep the material alive, should its node change before the queue runs.
    Ref<Object> texture, uniforms;
    std::vector<Quad> quads;
    Vec2 low{0, 0}, high{0, 0};  // the bounds of the quads
    std::function<void()> command;
    const RenderQueue* group = nullptr;
  };

  Surface surface;
  // When set, the group is drawn into it.
  const RenderTarget* target = nullptr;
  // Whether the group starts a stencil level, which it then resets first.
  bool startsStencilLevel = false;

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
  // The new group starts with the surface of the current one.
  RenderQueue& push(float globalZ);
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
