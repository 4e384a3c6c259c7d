/*
 * Turns a walk over the scene into GL calls. During the walk the push and add methods fill the
 * current queue in queues_; runQueued then sorts the queues and runs them recursively, with
 * runGroup putting a group's surface in force and runEntry drawing a batch, calling a command or
 * descending into a nested group. surface_ is the surface in force while the queue runs, whereas
 * the walk works on the surface of the current queue. Every push needs its popGroup before the
 * queue runs. GL state carries over from one run to the next, so runGroup puts back what it
 * changes.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <utility>

#include "engine/render/program.h"
#include "engine/render/render_target.h"
#include "engine/scene/node.h"
#include "engine/scene/view.h"

namespace engine {
namespace {

constexpr std::uint16_t kTrianglesOfQuad[] = {0, 1, 2, 0, 2, 3};

Vec2 pixelsPerPoint(const Surface& surface) {
  return surface.viewport.size.toVec() / surface.area.size.toVec();
}

// Sets the viewport or the scissor box.
void setBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) {
  // Rounds the edges and takes the size from them, so that boxes sharing an edge neither overlap
  // nor leave a gap. Edges at 10.4 and 20.6 become 10 and 21, a width of 11, where rounding the
  // width of 10.2 would give 10.
  const auto whole = [](float place) { return static_cast<GLint>(std::lround(place)); };
  setter(whole(pixels.left()), whole(pixels.bottom()), whole(pixels.right()) - whole(pixels.left()),
         whole(pixels.top()) - whole(pixels.bottom()));
}

void setEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void applyScissor(const Surface& surface) {
  setEnabled(GL_SCISSOR_TEST, surface.scissor.has_value());
  if (!surface.scissor) return;
  const Vec2 scale = pixelsPerPoint(surface);
  // A world point p lands on viewport.origin + (p - area.origin) * scale, written here as one
  // transform.
  const Transform toPixels{{scale.x, 0}, {0, scale.y}, surface.viewport.origin - surface.area.origin * scale};
  setBox(glScissor, toPixels.apply(*surface.scissor).intersection(surface.viewport));
}

// Each level of nested stencils has one bit, which is set where the level is open.
void applyStencil(const Surface& surface) {
  constexpr int kStencilBits = 8;
  // At level 2, nextLevel is 4. Content then passes where bits 0 and 1 (mask 3) are both set, and
  // writes no stencil. A shape passes everywhere, writes bit 2 alone and leaves the colours
  // untouched.
  const GLuint nextLevel = 1u << std::min(surface.stencilLevels, kStencilBits);
  const bool shown = surface.masking == Surface::Masking::None;
  setEnabled(GL_STENCIL_TEST, !shown || surface.stencilLevels > 0);
  glColorMask(shown, shown, shown, shown);
  glStencilMask(shown ? 0 : nextLevel);
  glStencilOp(GL_KEEP, GL_KEEP, shown ? GL_KEEP : GL_REPLACE);
  glStencilFunc(shown ? GL_EQUAL : GL_ALWAYS, surface.masking == Surface::Masking::Closes ? 0 : 0xFF,
                nextLevel - 1);
}

void applyBlend(Blend blend) {
  setEnabled(GL_BLEND, blend != Blend::Opaque);
  // Colours count as premultiplied except with Straight, which multiplies them by their alpha
  // here. The alpha channel is combined in the same way for every blend.
  glBlendFuncSeparate(blend == Blend::Straight ? GL_SRC_ALPHA : GL_ONE,
                      blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void pointAt(const Vertex& first) {
  // These pointers lead into client memory that GL reads at the draw call, so the vertices must
  // stay in place until then and no array buffer may be bound.
  glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
  glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
  glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
}

void enableAttributes(bool enabled) {
  for (const Attribute attribute : {kPositionAttribute, kTexCoordAttribute, kColorAttribute}) {
    enabled ? glEnableVertexAttribArray(attribute) : glDisableVertexAttribArray(attribute);
  }
}

void clearColor(float alpha) {
  glClearColor(0, 0, 0, alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer() { surface_.viewport = surface_.area = {{0, 0}, {1, 1}}; }

void Renderer::warmUp() {
  warmUpForPictures(programs().sprite());
  warmUpForText(programs().text(), Blend::Normal);
  tryOut({&programs().sprite(), nullptr, &whiteTexture()});  // stands for pictures with power-of-two sides
  tryOut({&programs().solid()});
}

// A driver may compile a program anew for each kind of texture and blend.
void Renderer::warmUpForPictures(Program& program) {
  for (Texture* texture : textures().all()) {
    tryOut({&program, nullptr, texture});
    // Asked after the first try, because binding is what uploads a file that is not on the GPU
    // yet, and only the upload finds out whether its picture is opaque.
    if (texture->isOpaque()) tryOut({&program, nullptr, texture, Blend::Opaque});
  }
}

void Renderer::warmUpForText(Program& program, Blend blend) {
  // The blank texture is a temporary; it lives until tryOut has returned.
  tryOut({&program, nullptr, Texture::blank({4, 4}, Texture::Format::TwoMasks), blend});
}

void Renderer::tryOut(const Material& material) {
  if (!attached_) return;
  // This runs outside runQueued, so the arrays must be switched on here. The corners of the quad
  // coincide and cover no pixel, and going straight to drawBatch leaves drawCalls_ alone.
  enableAttributes(true);
  drawBatch(material, {Quad{}});
}

void Renderer::drawFrame(Node& scene, const View& view) {
  frameSize_ = {static_cast<int>(view.frameSize().width), static_cast<int>(view.frameSize().height)};
  drawCalls_ = 0;
  Surface& screen = queues_.current().surface = {};
  screen.viewport = view.viewport();
  screen.area = view.visibleRect();
  scene.visit(*this, {});
  // glClear ignores the viewport, so any margin around it turns black too. It does obey scissor
  // and colour mask, which the previous run left as the outermost surface has them.
  if (attached_) clearColor(1);
  runQueued();
}

void Renderer::drawNow(Node& node, const Transform& parentToWorld, const RenderTarget& target) {
  if (!attached_) return;
  // Drawing outside a frame must not change the count reported for the last frame.
  const int drawCallsOfFrame = drawCalls_;
  pushTarget(target, 0);
  node.visit(*this, parentToWorld);
  popGroup();
  runQueued();
  drawCalls_ = drawCallsOfFrame;
}

Image Renderer::readFrame() const {
  if (!attached_) return {};
  Image image(frameSize_);
  glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  // GL delivers the bottom row first.
  image.flipVertically();
  return image;
}

void Renderer::finish() const {
  if (attached_) glFinish();
}

void Renderer::addQuad(const Material& material, const Quad& quad, float globalZ) {
  queues_.current().addQuad(material, quad, globalZ);
}

void Renderer::addCommand(float globalZ, std::function<void()> command) {
  queues_.current().addCommand(globalZ, std::move(command));
}

void Renderer::pushGroup(float globalZ) { queues_.push(globalZ); }

void Renderer::pushScissor(Rect area, float globalZ) {
  std::optional<Rect>& scissor = queues_.push(globalZ).surface.scissor;
  // A nested scissor can only narrow the one around it: 0 to 100 with 50 to 150 inside leaves 50
  // to 100.
  scissor = scissor ? scissor->intersection(area) : area;
}

void Renderer::pushStencilShape(Surface::Masking masking, const ProgramState* program, float globalZ) {
  RenderQueue& group = queues_.push(globalZ);
  // The level count stays as it is, so at level 0 the shape writes bit 0. The pushStenciled group
  // that follows counts one level more and tests that bit; the shape therefore has to take its
  // turn first.
  group.startsStencilLevel = true;
  group.surface.masking = masking;
  group.surface.program = program;
}

void Renderer::pushStenciled(float globalZ) { ++queues_.push(globalZ).surface.stencilLevels; }

void Renderer::pushTarget(const RenderTarget& target, float globalZ) {
  const PixelSize pixels = target.texture().pixelSize();
  RenderQueue& group = queues_.push(globalZ);
  group.target = &target;
  // Scissor and stencil levels of the enclosing group belong to another framebuffer, so the target
  // starts without them.
  group.surface = {};
  group.surface.viewport.size = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
  group.surface.area = target.area();
}

Vec2 Renderer::snapToPixel(Vec2 world) {
  const Surface& surface = queues_.current().surface;
  const Vec2 scale = pixelsPerPoint(surface);
  // At 2 pixels per point and with the area's origin at 0, 10.3 becomes pixel 20.6, rounds to 21
  // and returns as 10.5.
  const Vec2 pixel = (world - surface.area.origin) * scale;
  return surface.area.origin + Vec2{std::round(pixel.x), std::round(pixel.y)} / scale;
}

void Renderer::restoreSurface() const {
  setBox(glViewport, surface_.viewport);
  applyScissor(surface_);
  applyStencil(surface_);
}

void Renderer::runQueued() {
  const RenderQueue& outermost = queues_.sorted();
  surface_ = outermost.surface;
  if (attached_) enableAttributes(true);
  runGroup(outermost);
  queues_.clear();
}

void Renderer::runGroup(const RenderQueue& group) {
  if (!attached_) {
    // Nothing is drawn, but the entries are still walked so that the draw calls are counted.
    for (const RenderQueue::Entry& entry : group) runEntry(entry);
    return;
  }
  const Surface outerSurface = std::exchange(surface_, group.surface);
  const unsigned outerFramebuffer = group.target ? boundFramebuffer() : 0;
  // Must come before the clears, since glClear obeys the scissor, the colour mask and the stencil
  // mask. A target is thus cleared whole, and a new stencil level resets its own bit only.
  restoreSurface();
  if (group.target) {
    glBindFramebuffer(GL_FRAMEBUFFER, group.target->framebuffer());
    clearColor(0);
  }
  if (group.startsStencilLevel) {
    // A shape that closes starts with the level open everywhere and writes 0 where it draws; any
    // other starts with it shut and opens it.
    glClearStencil(surface_.masking == Surface::Masking::Closes ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
  }

  for (const RenderQueue::Entry& entry : group) runEntry(entry);

  if (group.target) glBindFramebuffer(GL_FRAMEBUFFER, outerFramebuffer);
  surface_ = outerSurface;
  restoreSurface();
}

void Renderer::runEntry(const RenderQueue::Entry& entry) {
  if (entry.group) {
    runGroup(*entry.group);
  } else if (!entry.command) {
    ++drawCalls_;
    if (attached_) drawBatch(entry.material, entry.quads);
  } else if (attached_) {
    applyBlend(Blend::Normal);
    enableAttributes(false);
    entry.command();
    enableAttributes(true);
  }
}

void Renderer::drawBatch(const Material& material, const std::vector<Quad>& quads) {
  // A program set on the surface, as by pushStencilShape, replaces the material's program together
  // with its uniforms. Texture and blend still come from the material.
  const ProgramState* uniforms = surface_.program ? surface_.program : material.uniforms;
  Program& program = surface_.program ? surface_.program->program() : *material.program;
  if (!program.use()) return;
  if (uniforms) uniforms->applyUniforms();
  (material.texture ? *material.texture : whiteTexture()).bind();
  applyBlend(material.blend);

  const std::size_t indexCount = quads.size() * std::size(kTrianglesOfQuad);
  // The index list only grows and is shared by all batches. The second quad starts at 6 / 6 * 4 =
  // 4 and adds 4, 5, 6, 4, 6, 7. With 16-bit indices a batch can address 65536 / 4 = 16384 quads.
  while (indices_.size() < indexCount) {
    const std::size_t first = indices_.size() / std::size(kTrianglesOfQuad) * std::tuple_size_v<Quad>;
    for (const std::uint16_t corner : kTrianglesOfQuad)
      indices_.push_back(static_cast<std::uint16_t>(first + corner));
  }
  pointAt(quads.front().front());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices_.data());
}

Renderer& renderer() {
  static auto* instance = new Renderer;
  return *instance;
}

}  // namespace engine
