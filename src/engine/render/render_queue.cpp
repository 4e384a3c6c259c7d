/*
 * Gathers a frame's drawing into ordered entries and merges quads into batches where that cannot
 * change the picture. RenderQueues lends out pooled queues: push() nests one in the current queue
 * and pop() returns to its parent. Once everything is queued, sorted() puts each queue in order,
 * and clear() readies them all for the next frame without giving up their memory.
 */
#include "engine/render/render_queue.h"

#include <algorithm>

#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// How many batches back a quad may go. Further back, something nearly always lies in between.
constexpr std::size_t kReach = 12;

Vec2 lowest(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 highest(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// Strict comparisons, so quads that merely share an edge do not block each other.
bool overlaps(const RenderQueue::Entry& entry, Vec2 low, Vec2 high) {
  return low.x < entry.high.x && entry.low.x < high.x && low.y < entry.high.y && entry.low.y < high.y;
}

}  // namespace

void RenderQueue::addQuad(const Material& material, const Quad& quad, float globalZ) {
  const Vec2 low =
      lowest(lowest(quad[0].position, quad[1].position), lowest(quad[2].position, quad[3].position));
  const Vec2 high =
      highest(highest(quad[0].position, quad[1].position), highest(quad[2].position, quad[3].position));
  Entry* batch = batchFor(material, low, high, globalZ);
  if (batch) {
    batch->low = lowest(batch->low, low);
    batch->high = highest(batch->high, high);
  } else {
    batch = &append(globalZ);
    batch->material = material;
    batch->texture = material.texture;
    batch->uniforms = material.uniforms;
    batch->low = low;
    batch->high = high;
  }
  batch->quads.push_back(quad);
}

// Walks back from the newest entry. With batches A and B queued, another quad of A joins the first
// batch if it is clear of B's bounds; otherwise it would slip beneath B, and a new batch begins.
RenderQueue::Entry* RenderQueue::batchFor(const Material& material, Vec2 low, Vec2 high, float globalZ) {
  for (std::size_t back = 1; back <= std::min(count_, kReach); ++back) {
    Entry& entry = entries_[count_ - back];
    // Entries of another depth are passed over, since sorting separates them anyway.
    if (entry.globalZ != globalZ) continue;
    // Commands and groups have no known bounds, so nothing may move past them.
    if (entry.quads.empty()) break;
    // Precedes the overlap test, because a quad added at the end of a batch still covers that
    // batch's earlier quads.
    if (entry.material == material && entry.quads.size() < kMostQuadsInBatch) return &entry;
    if (overlaps(entry, low, high)) break;
  }
  return nullptr;
}

void RenderQueue::addCommand(float globalZ, std::function<void()> command) {
  append(globalZ).command = std::move(command);
}

void RenderQueue::addGroup(float globalZ, const RenderQueue& group) { append(globalZ).group = &group; }

RenderQueue::Entry& RenderQueue::append(float globalZ) {
  // Reuses cleared entries with their quad storage. The returned reference holds only until the
  // next append, which may move the entries.
  if (count_ == entries_.size()) entries_.emplace_back();
  Entry& entry = entries_[count_++];
  entry.globalZ = globalZ;
  return entry;
}

void RenderQueue::sort() {
  const auto last = entries_.begin() + static_cast<std::ptrdiff_t>(count_);
  const auto isBehind = [](const Entry& a, const Entry& b) { return a.globalZ < b.globalZ; };
  // Stable, so equal depths keep the order in which they were queued.
  if (!std::is_sorted(entries_.begin(), last, isBehind)) std::stable_sort(entries_.begin(), last, isBehind);
}

void RenderQueue::clear() {
  for (; count_ > 0; --count_) {
    Entry& entry = entries_[count_ - 1];
    entry.quads.clear();
    entry.texture = entry.uniforms = nullptr;
    entry.command = nullptr;
    entry.group = nullptr;
  }
  target = nullptr;
  startsStencilLevel = false;
}

RenderQueue& RenderQueues::push(float globalZ) {
  RenderQueue& group = take();
  group.surface = current().surface;
  current().addGroup(globalZ, group);
  open_.push_back(&group);
  return group;
}

void RenderQueues::pop() {
  // The outermost queue stays open, so that current() always has one to answer.
  if (open_.size() > 1) open_.pop_back();
}

const RenderQueue& RenderQueues::sorted() {
  for (std::size_t i = 0; i < used_; ++i) pool_[i].sort();
  return pool_.front();
}

void RenderQueues::clear() {
  for (; used_ > 0; --used_) pool_[used_ - 1].clear();
  // With used_ back at 0 this takes the pool's first queue, which sorted() relies on.
  open_.assign(1, &take());
}

RenderQueue& RenderQueues::take() {
  // Growing a deque at its end leaves the others in place, so the pointers in open_ and in group
  // entries hold.
  if (used_ == pool_.size()) pool_.emplace_back();
  return pool_[used_++];
}

}  // namespace engine
