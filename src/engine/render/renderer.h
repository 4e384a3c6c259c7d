#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/render_queue.h"

namespace engine {

class Node;
class RenderTarget;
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

  // Links and tries out every program made so far, so that none has to be compiled in mid-play.
  void warmUp();

  // Into the framebuffer that is bound.
  void drawFrame(Node& scene, const View& view);
  // Outside a frame: runs `walk`, which visits nodes, and draws what it queued into the target.
  void drawNow(RenderTarget& target, const std::function<void()>& walk);

  // The last frame; to be read before the buffers are swapped. Empty without GL.
  Image readFrame() const;
  // Waits until the GPU has drawn everything.
  void finish() const;
  // Of the last frame.
  int drawCalls() const { return drawCalls_; }

  // For nodes, during the walk. Whatever a command points to must live until the frame is drawn.

  void addQuad(const Material& material, const Quad& quad, float globalZ);
  // `command` runs in its turn, only with GL. It finds premultiplied blending on, no array buffer bound
  // and texture unit 0 active; it may change blending, program, texture and attribute pointers.
  void addCommand(float globalZ, std::function<void()> command);
  // A group is sorted within itself and takes its turn as a whole.
  void pushGroup(float globalZ);
  void popGroup();
  // A group that is drawn into the target, which is cleared first.
  void pushTarget(RenderTarget& target, float globalZ);
  void popTarget();

  // For commands, while the queue runs.

  // Where drawing goes, and how it is cut.
  struct Surface {
    unsigned framebuffer = 0;
    Rect viewport;                // in pixels
    Rect area;                    // the part of the world that the viewport shows
    std::optional<Rect> scissor;  // in the world
    int stencilDepth = 0;
  };
  const Surface& surface() const { return surface_; }
  // Makes a surface current until the matching pop.
  void pushSurface(const Surface& surface);
  void popSurface();
  // Draws every quad with this state's program, until it is set back to null.
  void overrideProgram(const ProgramState* state) { override_ = state; }
  void countDrawCalls(int count) { drawCalls_ += count; }

 private:
  void run(const RenderQueue& queue);
  void runQueued();
  void drawBatch(const Material& material, const std::vector<Quad>& quads);
  void applySurface() const;
  void enterTarget(const RenderTarget& target);

  RenderQueues queues_;
  Surface surface_;
  std::vector<Surface> outerSurfaces_;
  const ProgramState* override_ = nullptr;
  std::vector<std::uint16_t> indices_;
  PixelSize frameSize_;
  int drawCalls_ = 0;
  bool attached_ = false;
};

Renderer& renderer();

}  // namespace engine
