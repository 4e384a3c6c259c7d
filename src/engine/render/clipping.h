#pragma once

#include "engine/scene/node.h"

namespace engine {

// Shows its children only where its stencil draws or, inverted, only where it does not. The stencil
// lives in this node's space and runs its actions, but is not a child.
class ClippingNode : public Node {
 public:
  bool init(Node* stencil = nullptr);

  Node* stencil() const { return stencil_.get(); }
  void setStencil(Node* stencil);

  void setInverted(bool inverted) { inverted_ = inverted; }

  // Only stencil pixels with an alpha above the threshold count. At 1, the default, all of them do.
  float alphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold);

  void visit(Renderer& renderer, const Transform& parentToWorld) override;

 private:
  Ref<ProgramState> alphaTest_;
  Node* holder_ = nullptr;  // a hidden part, which keeps the stencil running without drawing it
  Ref<Node> stencil_;
  float alphaThreshold_ = 1;
  bool inverted_ = false;
};

// While it lives, whatever is drawn is cut to a rectangle (to its upright bounds when it is turned).
// Much cheaper than a stencil; a widget holds one while it visits its children.
class ScopedClip {
 public:
  ScopedClip(Renderer& renderer, const Transform& toWorld, Rect area, float globalZ = 0);
  ~ScopedClip();
  ScopedClip(const ScopedClip&) = delete;
  ScopedClip& operator=(const ScopedClip&) = delete;

 private:
  Renderer& renderer_;
};

}  // namespace engine
