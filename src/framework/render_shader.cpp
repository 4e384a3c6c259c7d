/*
 * Draws a list of nodes into textures the size of the frame, then puts those textures on the
 * screen through a shader. draw() itself only queues work: begin() and end() place commands around
 * the nodes, and onBegin() and onEnd() do the GL part when the renderer runs them. The first class
 * uses one texture and turns it grey; the second keeps a ring of textures taken every third frame
 * and draws them as a fading trail. Both rely on saving the bound framebuffer before binding their
 * own and restoring it afterwards.
 */
#include "framework/render_shader.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/program.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace Vantor {
namespace {

using engine::Vec2;

constexpr int kFramesBetweenSnapshots = 3;
constexpr float kFirstAlpha = 0.3f;
constexpr float kAlphaStepBase = 0.0175f;
constexpr float kAlphaStepGrowth = 0.05f;

// The corners are ordered for a triangle strip: the first three make one triangle, the last three
// the other.
std::array<Vec2, 4> stripBetween(Vec2 low, Vec2 high) {
  return {Vec2{low.x, high.y}, high, low, Vec2{high.x, low.y}};
}

// GL keeps only the address, so the array must outlive the draw call; drawTexture holds both
// arrays as locals for that reason.
void feed(engine::Attribute attribute, const std::array<Vec2, 4>& values) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, 0, values.data());
}

}  // namespace

// The weights add up to 1, so white stays white, while pure green becomes a grey of 0.587.
const char* const ccPositionTextureColor_frag_test = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
  float gray = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(vec3(gray), color.a);
})";

// Scales colour and alpha together, which fades a picture whose colour is already multiplied by
// its alpha.
const char* const ccRemind_fsh = R"(
precision lowp float;
varying highp vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alpha;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * u_alpha; })";

Kesto_RenderShader* Kesto_RenderShader::create() { return engine::create<Kesto_RenderShader>(); }

Kesto_RenderShader::Kesto_RenderShader() : textureSize_(engine::stage().view().frameSize()) {}

Kesto_RenderShader::~Kesto_RenderShader() {
  // The names can only be deleted while GL is attached, and without a framebuffer name there is
  // nothing to delete.
  if (!framebuffer_ || !engine::renderer().isAttached()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
}

bool Kesto_RenderShader::init() {
  return LoadByteArray(engine::kVertexStage, ccPositionTextureColor_frag_test);
}

bool Kesto_RenderShader::LoadByteArray(const std::string& vertexStage, const std::string& fragmentStage) {
  CreateFrameBuffer();
  // The program store takes the fragment stage first, the reverse of this method's own order.
  program_ = &engine::programs().program(fragmentStage, vertexStage);
  return true;
}

void Kesto_RenderShader::CreateFrameBuffer() {
  if (!textures_.empty() || !bindFramebuffer()) return;
  // If no texture can be made the list stays empty, and the later steps test for that before
  // drawing.
  if (const unsigned texture = makeTexture()) {
    textures_.push_back(texture);
    attachAndClear(texture);
  }
  restoreFramebuffer();
}

void Kesto_RenderShader::push2Draw(engine::Node* node) {
  if (node && std::find(drawList_.begin(), drawList_.end(), node) == drawList_.end())
    drawList_.emplace_back(node);
}

void Kesto_RenderShader::cleanup() {
  drawList_.clear();
  Node::cleanup();
}

void Kesto_RenderShader::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
  // A count below 2 means that the list's own reference is the last one, so the node is dropped
  // before it would be drawn again.
  const auto isHeldOnlyHere = [](const engine::Node* node) { return node->referenceCount() < 2; };
  drawList_.erase(std::remove_if(drawList_.begin(), drawList_.end(), isHeldOnlyHere), drawList_.end());
  Node::visit(renderer, parentToWorld);
}

void Kesto_RenderShader::draw(engine::Renderer& renderer, const engine::Transform& toWorld) {
  begin();
  visitDrawList(renderer, toWorld);
  end();
}

// The inner group keeps nodes of any global z between the two commands.
void Kesto_RenderShader::begin() {
  // Opens two groups that end() closes, so the two calls must come in pairs. The commands capture
  // this object, which has to live until they have run.
  engine::Renderer& renderer = engine::renderer();
  renderer.pushGroup(globalZ());
  renderer.addCommand(globalZ(), [this] { onBegin(); });
  renderer.pushGroup(globalZ());
}

void Kesto_RenderShader::end() {
  engine::Renderer& renderer = engine::renderer();
  renderer.popGroup();
  renderer.addCommand(globalZ(), [this] { onEnd(); });
  renderer.popGroup();
}

void Kesto_RenderShader::onBegin() {
  if (!textures_.empty() && bindFramebuffer()) attachAndClear(textures_.front());
}

void Kesto_RenderShader::onEnd() {
  if (textures_.empty()) return;
  // The renderer's surface is set up again before the texture is drawn, since the nodes may have
  // changed its state.
  engine::renderer().restoreSurface();
  Render();
  restoreFramebuffer();
}

void Kesto_RenderShader::Render() {
  if (!program_ || textures_.empty()) return;
  // The texture must no longer be the drawing target when the shader reads from it; GL leaves the
  // result of doing both undefined.
  restoreFramebuffer();
  if (program_->use()) drawTexture(textures_.front(), {0, 0});
}

bool Kesto_RenderShader::bindFramebuffer() {
  if (!engine::renderer().isAttached()) return false;
  // Calling this twice without a restore between would save the own framebuffer and lose the one
  // to go back to.
  savedFramebuffer_ = engine::boundFramebuffer();
  if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
  if (framebuffer_) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return framebuffer_ != 0;
}

void Kesto_RenderShader::restoreFramebuffer() const { glBindFramebuffer(GL_FRAMEBUFFER, savedFramebuffer_); }

unsigned Kesto_RenderShader::makeTexture() const {
  glGetError();  // an earlier error is not this texture's
  GLuint texture = engine::newTextureName();
  // No pixels are passed, so the contents are undefined until attachAndClear has run.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(textureSize_.width),
               static_cast<GLsizei>(textureSize_.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  if (glGetError() == GL_NO_ERROR) return texture;
  glDeleteTextures(1, &texture);
  return 0;
}

void Kesto_RenderShader::attachAndClear(unsigned texture) {
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  // Transparent black, so that places no node covers let the background through.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Only the viewport's part of the texture was drawn into: the frame may have bars beside it.
void Kesto_RenderShader::drawTexture(unsigned texture, Vec2 shift) const {
  const engine::Rect& area = engine::renderer().surface().area;
  const engine::Rect& viewport = engine::renderer().surface().viewport;
  const auto positions = stripBetween(area.origin + shift, area.origin + area.size.toVec() + shift);
  // For a frame of 1000 by 600 with an 800 wide viewport starting at x = 100, the texture is read
  // from 0.1 to 0.9 across.
  const auto texCoords = stripBetween(viewport.origin / textureSize_.toVec(),
                                      (viewport.origin + viewport.size.toVec()) / textureSize_.toVec());
  feed(engine::kPositionAttribute, positions);
  feed(engine::kTexCoordAttribute, texCoords);
  glVertexAttrib4f(engine::kColorAttribute, 1, 1, 1, 1);
  glBindTexture(GL_TEXTURE_2D, texture);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(positions.size()));
  engine::renderer().countDrawCalls(1);
}

void Kesto_RenderShader::visitDrawList(engine::Renderer& renderer, const engine::Transform& toWorld) const {
  for (engine::Node* node : drawList_) node->visit(renderer, toWorld);
}

Kesto_RemindShader* Kesto_RemindShader::create(const unsigned& snapshotCount) {
  return engine::initialised(new Kesto_RemindShader(snapshotCount));
}

bool Kesto_RemindShader::init() { return LoadByteArray(engine::kVertexStage, ccRemind_fsh); }

void Kesto_RemindShader::CreateFrameBuffer() {
  if (!engine::renderer().isAttached()) return;
  // Aims at one texture for each stored position. If one fails the ring is just shorter, as the
  // index is wrapped by the number of textures.
  while (textures_.size() < positions_.size()) {
    const unsigned texture = makeTexture();
    if (!texture) break;
    textures_.push_back(texture);
  }
  clearSnapshots();
}

void Kesto_RemindShader::clearSnapshots() {
  if (!bindFramebuffer()) return;
  for (const unsigned texture : textures_) attachAndClear(texture);
  restoreFramebuffer();
}

void Kesto_RemindShader::draw(engine::Renderer& renderer, const engine::Transform& toWorld) {
  if (drawList_.empty() || textures_.empty()) {
    clearSnapshots();
    // The next draw with nodes computes (2 + 1) % 3 = 0 and so takes a snapshot at once, instead
    // of waiting up to two frames.
    framesSinceSnapshot_ = kFramesBetweenSnapshots - 1;
    return;
  }
  begin();
  framesSinceSnapshot_ = (framesSinceSnapshot_ + 1) % kFramesBetweenSnapshots;
  // On the two frames between snapshots the nodes are not visited here, and only the stored
  // pictures are drawn.
  if (framesSinceSnapshot_ == 0) visitDrawList(renderer, toWorld);
  end();
}

void Kesto_RemindShader::onBegin() {
  if (textures_.empty()) return;
  // Saved on frames without a snapshot too, because Render() and onEnd() restore it on every
  // frame.
  savedFramebuffer_ = engine::boundFramebuffer();
  if (framesSinceSnapshot_ != 0 || !bindFramebuffer()) return;
  positions_[oldest_] = currentPosition;
  attachAndClear(textures_[oldest_]);
  // After the step, `oldest_` names the slot to be overwritten next, and the newest picture lies
  // just before it in the ring.
  oldest_ = (oldest_ + 1) % textures_.size();
}

void Kesto_RemindShader::onEnd() {
  // Render() below uses the program without testing it, so the test is made here.
  if (program_) Kesto_RenderShader::onEnd();
}

void Kesto_RemindShader::Render() {
  restoreFramebuffer();
  if (!program_->use()) return;
  const auto count = static_cast<float>(textures_.size());
  float alpha = kFirstAlpha;
  // The base onEnd() has already returned if there are no textures, so count is not 0. With 4
  // textures the step starts at 5 * 0.0175 / 4 = 0.021875, and the alphas are 0.3, about 0.322,
  // 0.394 and 0.516.
  float step = (count + 1) * kAlphaStepBase / count;
  for (std::size_t age = 0; age < textures_.size(); ++age) {
    // Goes from the oldest to the newest, so that newer and stronger pictures cover the older
    // ones.
    const std::size_t slot = (oldest_ + age) % textures_.size();
    glUniform1f(program_->uniformLocation("u_alpha"), alpha);
    // A picture stored at x = 100 is drawn 30 to the right once the current position is 130.
    drawTexture(textures_[slot], currentPosition - positions_[slot]);
    alpha += step;
    step += kAlphaStepGrowth;
  }
}

}  // namespace Vantor
