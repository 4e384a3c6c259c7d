/*
 * Provides an off-screen framebuffer, with a colour texture and a stencil of the same size, and
 * uses one to picture a node.
 */
#include "engine/render/render_target.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// Rounds to whole pixels, at least 1: 100.4 points at 2 pixels each give 201.
int pixelsFor(float points) {
  constexpr float kLongestSide = 4096;
  return static_cast<int>(
      std::clamp(std::round(points * stage().view().pixelsPerPoint()), 1.f, kLongestSide));
}

}  // namespace

unsigned boundFramebuffer() {
  GLint name = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
  return static_cast<unsigned>(name);
}

RenderTarget::RenderTarget(Rect area)
    : area_(area),
      texture_(Texture::canvas({pixelsFor(area.size.width), pixelsFor(area.size.height)}, area.size)) {
  if (!renderer().isAttached()) return;
  const PixelSize size = texture_->pixelSize();
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);

  // Remembered and bound again below, so a target can be made while another is being drawn into.
  const unsigned outer = boundFramebuffer();
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->bind(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  glBindFramebuffer(GL_FRAMEBUFFER, outer);
}

RenderTarget::~RenderTarget() {
  // The framebuffer is 0 if the target was made without GL.
  if (!framebuffer_ || !renderer().isAttached()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
}

Ref<Texture> captureNode(Node& node) {
  if (node.width() <= 0 || node.height() <= 0) return nullptr;
  const RenderTarget target({{0, 0}, node.size()});
  // The inverse cancels the node's own placement, so its lower left corner lands on the target's
  // origin.
  renderer().drawNow(node, node.toParent().inverse(), target);
  // The returned reference is taken before the target is destroyed, so the texture outlives it.
  return &target.texture();
}

}  // namespace engine
