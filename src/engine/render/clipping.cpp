/*
 * Limits drawing by wrapping it in renderer groups. ClippingNode draws its stencil in one group
 * and its content in a second, which must follow it; ScopedClip opens a scissor group and closes
 * it when destroyed. Groups nest, so each push needs its own popGroup.
 */
#include "engine/render/clipping.h"

#include "engine/render/program.h"
#include "engine/render/renderer.h"

namespace engine {

bool ClippingNode::init(Node* stencil) {
  holder_ = make<Node>();
  holder_->setVisible(false);
  addPart(holder_);
  setStencil(stencil);
  return true;
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == stencil_) return;
  holder_->removeAllChildren();
  holder_->addChild(stencil);
  stencil_ = stencil;
}

void ClippingNode::setAlphaThreshold(float threshold) {
  alphaThreshold_ = threshold;
  // From 1 upwards no test is made; 0.5 gives a program state with u_threshold at 0.5.
  alphaTest_ = threshold < 1 ? make<ProgramState>(programs().alphaTest()) : nullptr;
  if (alphaTest_) alphaTest_->setFloat("u_threshold", threshold);
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld) {
  if (!isVisible()) return;
  const Transform toWorld = parentToWorld * toParent();
  renderer.pushStencilShape(inverted_ ? Surface::Masking::Closes : Surface::Masking::Opens, alphaTest_,
                            globalZ());
  // Visited directly, because the hidden holder would draw nothing.
  if (stencil_) stencil_->visit(renderer, toWorld);
  renderer.popGroup();
  renderer.pushStenciled(globalZ());
  visitContent(renderer, toWorld);
  renderer.popGroup();
}

ScopedClip::ScopedClip(Renderer& renderer, const Transform& toWorld, Rect area, float globalZ)
    : renderer_(renderer) {
  renderer.pushScissor(toWorld.apply(area), globalZ);
}

ScopedClip::~ScopedClip() { renderer_.popGroup(); }

}  // namespace engine
