/*
 * Turns the shapes that Box2D reports into vertex lists and draws them at once with a
 * single-colour program. Each Draw method ends in drawShape, which scales metres to points, sets
 * the colour and issues the GL call. The program is fetched in the constructor; if no renderer is
 * attached then, it stays null and drawShape returns early.
 */
#include "framework/physics_debug_draw.h"

#include <GLES2/gl2.h>

#include "engine/render/program.h"
#include "engine/render/renderer.h"

namespace Vantor {
namespace {

constexpr int kCirclePoints = 16;
constexpr float kAxisLength = 0.4f;
constexpr float kFillShare = 0.5f;

std::vector<b2Vec2> circleAround(const b2Vec2& centre, float radius) {
  std::vector<b2Vec2> points;
  points.reserve(kCirclePoints);
  // Sixteen points lie 22.5 degrees apart, so point 4 is straight above the centre. The first is
  // not repeated, as the line loop closes the circle itself.
  for (int i = 0; i < kCirclePoints; ++i) {
    points.push_back(centre + radius * b2Rot(2 * b2_pi * static_cast<float>(i) / kCirclePoints).GetXAxis());
  }
  return points;
}

}  // namespace

Kesto_GLESDebugDraw::Kesto_GLESDebugDraw(float ratio) : ratio_(ratio) { initShader(); }

void Kesto_GLESDebugDraw::initShader() {
  if (!engine::renderer().isAttached()) return;
  program_ = &engine::programs().uniformColor();
  colorLocation_ = program_->uniformLocation("u_color");
}

void Kesto_GLESDebugDraw::resetVertexBuffers() {
  if (program_) glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void Kesto_GLESDebugDraw::drawShape(unsigned mode, std::vector<b2Vec2> vertices, const b2Color& color,
                                    float alpha) {
  if (!program_ || !program_->use()) return;
  // The vertices were passed by value, so scaling them leaves Box2D's own data alone.
  for (b2Vec2& vertex : vertices) vertex *= ratio_;
  // With a buffer bound, GL would read the pointer below as an offset into it rather than as an
  // address in memory.
  resetVertexBuffers();
  // The colour is multiplied by alpha beforehand: red at 0.5 is sent as (0.5, 0, 0, 0.5).
  glUniform4f(colorLocation_, color.r * alpha, color.g * alpha, color.b * alpha, alpha);
  glEnableVertexAttribArray(engine::kPositionAttribute);
  // GL reads the vector only when glDrawArrays runs, so it must stay alive and unchanged until
  // then.
  glVertexAttribPointer(engine::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, vertices.data());
  glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
  engine::renderer().countDrawCalls(1);
}

void Kesto_GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  drawShape(GL_LINE_LOOP, {vertices, vertices + count}, color);
}

void Kesto_GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  // The fill goes first at half strength, so that the full-strength outline lies on top.
  drawShape(GL_TRIANGLE_FAN, {vertices, vertices + count}, color, kFillShare);
  DrawPolygon(vertices, count, color);
}

void Kesto_GLESDebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) {
  drawShape(GL_LINE_LOOP, circleAround(centre, radius), color);
}

void Kesto_GLESDebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                                          const b2Color& color) {
  // The temporary vector lives until the end of this statement, so its data stays valid throughout
  // the call.
  DrawSolidPolygon(circleAround(centre, radius).data(), kCirclePoints, color);
  DrawSegment(centre, centre + radius * axis, color);
}

void Kesto_GLESDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
  drawShape(GL_LINES, {from, to}, color);
}

void Kesto_GLESDebugDraw::DrawTransform(const b2Transform& transform) {
  // The x axis is red and the y axis green, each 0.4 metres long before scaling.
  DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), {1, 0, 0});
  DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void Kesto_GLESDebugDraw::DrawPoint(const b2Vec2& point, float /*size*/, const b2Color& color) {
  drawShape(GL_POINTS, {point}, color);
}

void Kesto_GLESDebugDraw::DrawAABB(const b2AABB* box, const b2Color& color) {
  const b2Vec2 low = box->lowerBound;
  const b2Vec2 high = box->upperBound;
  // The corners go round the box in order; any other order would make the loop cross itself.
  drawShape(GL_LINE_LOOP, {low, {high.x, low.y}, high, {low.x, high.y}}, color);
}

}  // namespace Vantor
