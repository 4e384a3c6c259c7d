#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

#include <vector>

namespace engine {
class Program;
}

namespace Vantor {

// Draws a Box2D world at once, in world space. So `b2World::DebugDraw` is to be called from a command
// of the renderer (see engine::Renderer::addCommand). Without GL it draws nothing.
class Kesto_GLESDebugDraw : public b2Draw {
 public:
  // `ratio` is in points per metre.
  explicit Kesto_GLESDebugDraw(float ratio = 1);

  void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
  void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override;
  void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) override;
  void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
  void DrawTransform(const b2Transform& transform) override;
  void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
  // There is no text in this drawing.
  virtual void DrawString(int /*x*/, int /*y*/, const char* /*format*/, ...) {}
  virtual void DrawAABB(const b2AABB* box, const b2Color& color);

  void resetVertexBuffers();

 private:
  void initShader();
  void drawShape(unsigned mode, std::vector<b2Vec2> vertices, const b2Color& color, float alpha = 1);

  float ratio_;
  engine::Program* program_ = nullptr;
  int colorLocation_ = -1;
};

}  // namespace Vantor
