#pragma once

#include <functional>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/render_queue.h"

namespace engine {

class Node;
class View;

// Draws the scene in two steps: the nodes queue their quads and commands during the walk, then the queue
// runs. Without GL the walk and the batching happen all the same, and nothing is rasterised.
// There is one, kept until the process ends.
class Renderer {
 public:
  Renderer();

  // Called by the platform once a GL ES 2.0 context is current, and before it destroys the context.
  void attach() { attached_ = true; }
  void detach() { attached_ = false; }
  bool isAttached() const { return attached_; }
  // For long runs without a display: the walk stops at the scene, which saves most of a frame's time.
  void setBlind(bool blind) { blind_ = blind; }
  bool isBlind() const { return blind_; }

  // A driver compiles a program when it first draws, which costs frames. These try out the built-in
  // programs, or a given one, ahead of time and leave no trace. Pictures are those of the texture cache.
  void warmUp();
  void warmUpForPictures(Program& program);
  void warmUpForText(Program& program, Blend blend);

  // Into the framebuffer that is bound.
  void drawFrame(Node& scene, const View& view);
  // Outside a frame: visits the node and draws it into the target at once.
  void drawNow(Node& node, const Transform& parentToWorld, const RenderTarget& target);

  // The last frame; to be read before the buffers are swapped. Empty without GL.
  Image readFrame() const;
  // Waits until the GPU has drawn everything.
  void finish() const;
  // Of the last frame.
  int drawCalls() const { return drawCalls_; }

  // For nodes, during the walk. Whatever a command points to must live until the frame is drawn.

  void addQuad(const Material& material, const Quad& quad, float globalZ);
  // `command` runs in its turn, only with GL. It finds premultiplied blending on and every attribute
  // array off, and need not restore blending, program, texture or attributes.
  void addCommand(float globalZ, std::function<void()> command);
  // A group is sorted within itself and takes its turn as a whole.
  void pushGroup(float globalZ);
  // A group that shows only inside a rectangle of the world.
  void pushScissor(Rect area, float globalZ);
  // A group that draws the shape of the next stencil level, with the state's program if one is given.
  void pushStencilShape(Surface::Masking masking, const ProgramState* program, float globalZ);
  // A group that shows only where the shape before it left the stencil open.
  void pushStenciled(float globalZ);
  // A group that is drawn into the target, which is cleared first.
  void pushTarget(const RenderTarget& target, float globalZ);
  void popGroup() { queues_.pop(); }

  // The nearest corner of a pixel.
  Vec2 snapToPixel(Vec2 world);

  // For commands, while the queue runs.

  const Surface& surface() const { return surface_; }
  // Puts viewport, scissor and stencil back as the running group wants them.
  void restoreSurface() const;
  void countDrawCalls(int count) { drawCalls_ += count; }

 private:
  void tryOut(const Material& material);
  void runQueued();
  void runGroup(const RenderQueue& group);
  void runEntry(const RenderQueue::Entry& entry);
  void drawBatch(const Material& material, const std::vector<Quad>& quads);

  RenderQueues queues_;
  Surface surface_;
  std::vector<std::uint16_t> indices_;
  PixelSize frameSize_;
  int drawCalls_ = 0;
  bool attached_ = false;
  bool blind_ = false;
};

Renderer& renderer();

}  // namespace engine
