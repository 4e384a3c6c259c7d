#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Program;
}

namespace Vantor {

extern const char* const ccPositionTextureColor_frag_test;  // greys its texture
extern const char* const ccRemind_fsh;                      // fades its texture by `u_alpha`

// Draws chosen nodes a second time, into a texture, and shows that in grey over the visible area.
// The nodes are drawn as if they were its children. Without GL it shows nothing.
class Kesto_RenderShader : public engine::Node {
 public:
  static Kesto_RenderShader* create();

  Kesto_RenderShader();
  ~Kesto_RenderShader() override;
  bool init() override;
  void cleanup() override;
  void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
  void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

  // Like `init`, with a program of the caller's.
  virtual bool LoadByteArray(const std::string& vertexStage, const std::string& fragmentStage);
  // What is queued between these two goes into the texture.
  virtual void begin();
  virtual void end();
  // The node is kept until nothing else holds it.
  virtual void push2Draw(engine::Node* node);

  // These run when the renderer comes to the commands that `begin` and `end` queued.
  virtual void onBegin();
  virtual void onEnd();
  virtual void Render();

  virtual void CreateFrameBuffer();

 protected:
  // Saves the current binding and binds the framebuffer, made if need be. False when there is none.
  bool bindFramebuffer();
  void restoreFramebuffer() const;
  // As large as the view's frame; 0 when GL refuses.
  unsigned makeTexture() const;
  static void attachAndClear(unsigned texture);
  // Covers the visible area, moved by `shift`, with the current program.
  void drawTexture(unsigned texture, engine::Vec2 shift) const;
  void visitDrawList(engine::Renderer& renderer, const engine::Transform& toWorld) const;

  unsigned framebuffer_ = 0;
  unsigned savedFramebuffer_ = 0;
  // One here, one for each snapshot in the trail; the destructor deletes them.
  std::vector<unsigned> textures_;
  engine::Program* program_ = nullptr;
  std::vector<engine::Ref<engine::Node>> drawList_;

 private:
  engine::Size textureSize_;
};

// A motion trail: keeps the last few snapshots of its nodes and shows them, the older the fainter.
class Kesto_RemindShader : public Kesto_RenderShader {
 public:
  static constexpr unsigned kUsualSnapshotCount = 5;
  static Kesto_RemindShader* create(const unsigned& snapshotCount = kUsualSnapshotCount);

  explicit Kesto_RemindShader(unsigned snapshotCount) : positions_(snapshotCount, engine::Vec2{0, 0}) {}
  bool init() override;
  void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;
  void onBegin() override;
  void onEnd() override;
  void Render() override;
  void CreateFrameBuffer() override;

  // Kept up by the user. A snapshot is shown moved by as much as this has moved since it was taken.
  engine::Vec2 currentPosition{0, 0};

 private:
  void clearSnapshots();

  std::vector<engine::Vec2> positions_;
  std::size_t oldest_ = 0;
  int framesSinceSnapshot_ = 0;
};

}  // namespace Vantor
