/*
 * Lays out all quads once, as plain triangles in two parallel vectors, and then draws them with
 * direct GL calls. The constructor fills the vectors and draw hands them to GL unchanged, so each
 * call costs the same work.
 */
#include "bench/bare_frame.h"

#include <GLES2/gl2.h>

#include "engine/render/brush.h"
#include "engine/scene/stage.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kScreenQuads = 2;
constexpr int kTileColumns = 16;
constexpr int kTileRows = 18;
constexpr PixelSize kTextureSize{512, 512};
constexpr Color kTexel{60, 90, 80, 128};
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
constexpr Size kTileInTexture{0.125f, 0.125f};

}  // namespace

BareFrame::BareFrame(Size tile) : texture_(Texture::fromImage(Image(kTextureSize, kTexel))) {
  const Rect screen = stage().visibleRect();
  for (int i = 0; i < kScreenQuads; ++i) addQuad(screen, kWholeTexture);
  for (int row = 0; row < kTileRows; ++row) {
    for (int column = 0; column < kTileColumns; ++column) {
      // Runs from 0 to 1 on both axes, so the first and last tiles touch the screen's edges and
      // the ones between spread or overlap to fit.
      const Vec2 share = Vec2(column, row) / Vec2(kTileColumns - 1, kTileRows - 1);
      addQuad({screen.origin + share * (screen.size.toVec() - tile.toVec()), tile},
              {share * (1.f - kTileInTexture.toVec()), kTileInTexture});
    }
  }
}

void BareFrame::addQuad(Rect area, Rect source) {
  // Two triangles that share the diagonal from corner 0 to corner 2, six vertices for a quad.
  for (const int corner : {0, 1, 2, 0, 2, 3}) {
    positions_.push_back(cornersOf(area)[corner]);
    texCoords_.push_back(cornersOf(source)[corner]);
  }
}

// Viewport, projection and attribute arrays are as the game's last frame left them.
void BareFrame::draw() {
  glClear(GL_COLOR_BUFFER_BIT);
  programs().sprite().use();
  texture_->bind();
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, positions_.data());
  glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, 0, texCoords_.data());
  // With its array off, the attribute has one value for all vertices, here white.
  glDisableVertexAttribArray(kColorAttribute);
  glVertexAttrib4f(kColorAttribute, 1, 1, 1, 1);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(positions_.size()));
  // Waits for GL to complete the work, so that a stopwatch around draw covers more than the
  // handing over of commands.
  glFinish();
}

}  // namespace bench
