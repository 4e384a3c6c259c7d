#pragma once

#include "engine/render/texture.h"

namespace engine {

class Node;

// A texture that can be drawn into. It shows one area of the world, as sharp as the screen.
class RenderTarget {
 public:
  explicit RenderTarget(Rect area);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  Rect area() const { return area_; }
  Texture& texture() const { return *texture_; }
  unsigned framebuffer() const { return framebuffer_; }

 private:
  Rect area_;
  Ref<Texture> texture_;
  unsigned framebuffer_ = 0;
  unsigned stencil_ = 0;
};

// The GL name of the framebuffer that is drawn into at the moment. Needs GL.
unsigned boundFramebuffer();

// Draws the node's rectangle, at scale 1 and at once, into a new texture of the node's
// size. Null when that size is empty. Show it with Sprite::fromTexture.
Ref<Texture> captureNode(Node& node);

}  // namespace engine
