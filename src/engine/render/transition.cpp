/*
 * Turns a kind of scene change into a Transition that paints both scenes into textures and lets
 * one effect arrange those pictures for the current progress. The builders, such as inTurn, tiled
 * and reveal, return closures that hold their settings by value and keep nothing from one frame to
 * the next. effectOf picks the closure for a kind, makeTransition hands it to PaintedTransition,
 * and draw runs it on a fresh canvas. Inside an effect the order of calls matters, since a picture
 * shown later covers what was shown before it.
 */
#include "engine/render/transition.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/sector.h"
#include "engine/render/transition_canvas.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

using Canvas = TransitionCanvas;
constexpr Canvas::Side kOld = Canvas::Old;
constexpr Canvas::Side kNew = Canvas::New;

// Paints the frame at a progress `t` from 0 to 1.
using Effect = std::function<void(Canvas& canvas, float t)>;

// Draws both scenes into textures, and lets an effect arrange those.
class PaintedTransition : public Transition {
 public:
  PaintedTransition(float seconds, Effect effect)
      : Transition(seconds), effect_(std::move(effect)), old_(stage().visibleRect()), new_(old_.area()) {}

  void draw(Renderer& renderer, const Transform& /*toWorld*/) override {
    // Both scenes are painted anew on each draw and dereferenced without a test, so both must
    // exist for as long as this transition is drawn.
    drawScene(renderer, *outgoing(), old_);
    drawScene(renderer, *incoming(), new_);
    // The effects count from the bottom left of the picture, so the brush is moved to the corner
    // of the visible rectangle: if that starts at (0, 80), canvas point (0, 0) lands there.
    Canvas canvas(Brush(renderer, *this, {{1, 0}, {0, 1}, old_.area().origin}), old_.texture(),
                  new_.texture());
    effect_(canvas, progress());
  }

 private:
  void drawScene(Renderer& renderer, Scene& scene, const RenderTarget& target) {
    renderer.pushTarget(target, 0);
    // The black goes first, so that places the scene leaves bare are black in its picture.
    Brush backdrop(renderer, *this, {});
    backdrop.setTint(kBlack);
    backdrop.paint(cornersOf(target.area()));
    renderer.pushGroup(0);
    scene.visit(renderer, {});
    // Two pops answer two pushes: the scene's group closes first, then the target.
    renderer.popGroup();
    renderer.popGroup();
  }

  Effect effect_;
  // The order of declaration counts: new_ is built from the area of old_, which must be
  // initialised by then.
  RenderTarget old_, new_;
};

float clamped(float share) { return std::clamp(share, 0.f, 1.f); }
// Fast at first and slow at the end, exact at both: 0 gives 0, 0.5 gives 0.75, 1 gives 1.
float easedOut(float t) { return 1 - (1 - t) * (1 - t); }

// Corners 0 and 2 must lie opposite each other, as their midpoint is taken for the centre. A scale
// of 0 on one axis flattens the shape to a line.
Corners scaledAboutCentre(Corners corners, Vec2 scale) {
  const Vec2 centre = (corners[0] + corners[2]) / 2.f;
  for (Vec2& corner : corners) corner = centre + (corner - centre) * scale;
  return corners;
}

// The old scene leaves in the first half, and the new one comes by the same way backwards. `away` runs
// from 0 to 1 and back; `sign` is 1 for the old scene and -1 for the new.
Effect inTurn(std::function<void(Canvas&, Canvas::Side, float away, float sign)> paint) {
  return [paint = std::move(paint)](Canvas& canvas, float t) {
    // At t = 0.25 the old scene has `away` 0.5, and at t = 0.75 the new one has the same. The
    // change falls on t = 0.5, where `away` is 1 for both.
    t < 0.5f ? paint(canvas, kOld, 2 * t, 1) : paint(canvas, kNew, 2 - 2 * t, -1);
  };
}

void jumpZoom(Canvas& canvas, Canvas::Side side, float away, float sign) {
  // The first half of `away` only shrinks the picture to half size; the second half moves it
  // sideways by one screen. The sine makes two hops on the way, each an eighth of a screen high,
  // and is back on the ground at `leap` 0, 0.5 and 1.
  const float leap = clamped(2 * away - 1);
  const float height = std::abs(std::sin(2 * kPi * leap)) / 8;
  canvas.show(side, {-sign * leap, height}, 1 - clamped(2 * away) / 2);
}

Effect flip(Vec2 axis, bool zooms, FlipDirection direction) {
  // The side that comes towards the viewer first.
  const Vec2 rising = Vec2{axis.y, -axis.x} * (direction == FlipDirection::Second ? -1.f : 1.f);
  return inTurn([=](Canvas& canvas, Canvas::Side side, float away, float sign) {
    const Vec2 centre = canvas.size().centre();
    // The old scene turns from 0 to 90 degrees and the new one from -90 to 0, so both are edge-on
    // when they change places.
    const float angle = sign * away * kPi / 2;
    const float scale = zooms ? 1 - away / 2 : 1;
    MeshGrid mesh({12, 12}, canvas.size());
    mesh.deform([&](Vec2 place) {
      const Vec2 arm = (place - centre) * scale;
      // The signed distance from the axis of the flip. It is a true distance only because `rising`
      // has length 1, so the axis handed to flip must have length 1 too, as (0.6, 0.8) has.
      const float reach = arm.x * rising.x + arm.y * rising.y;
      // Only the part of the arm along `rising` turns. With a reach of 100 at 60 degrees, the
      // point moves 50 towards the axis and rises by about 87.
      return MeshGrid::Vec3(centre + arm + rising * reach * (std::cos(angle) - 1), reach * std::sin(angle));
    });
    canvas.showThrough(side, mesh);
  });
}

// The page rolls around a cylinder that travels from its bottom right corner across it.
void turnPage(Canvas& canvas, Canvas::Side page, float t) {
  constexpr Vec2 kTowardsCorner{0.96f, -0.28f};
  const Size size = canvas.size();
  const float radius = size.width / 8;
  // The fold starts at the bottom right corner and ends one radius past the top left one, because
  // the roll bulges up to a radius ahead of the fold. On 800 by 480 the radius is 100 and the fold
  // runs from 768 to -234.4.
  const float fold = mix(kTowardsCorner.x * size.width, kTowardsCorner.y * size.height - radius, t);
  MeshGrid mesh({32, 32}, size);
  mesh.deform([&](Vec2 place) {
    const float beyond = std::max(0.f, place.x * kTowardsCorner.x + place.y * kTowardsCorner.y - fold);
    const float angle = std::min(beyond / radius, kPi);
    // Where the point lies, measured from the fold. Up to half a turn it follows the cylinder;
    // what is left over then runs back flat on top. With radius 100 and `beyond` 400, about 86 is
    // left over, so the reach is -86 at height 200.
    const float reach = radius * std::sin(angle) - (beyond - radius * angle);
    return MeshGrid::Vec3(place + kTowardsCorner * (reach - beyond), radius * (1 - std::cos(angle)));
  });
  // The other scene lies flat beneath and must be painted before the page.
  canvas.show(page == kOld ? kNew : kOld);
  canvas.showThrough(page, mesh);
}

Effect radial(bool clockwise) {
  return [clockwise](Canvas& canvas, float t) {
    canvas.show(kOld);
    for (const Corners& triangle : sectorOf(canvas.whole(), canvas.size().centre(), t, clockwise)) {
      canvas.showPart(kNew, triangle);
    }
  };
}

// A rectangle of the new scene grows out of `seed` (a share of the screen) along the axes in `grows`.
Effect reveal(Vec2 seed, Vec2 grows, Canvas::Side inside = kNew) {
  return [=](Canvas& canvas, float t) {
    // An axis that is not in `grows` keeps its full extent of 1. Growing from the centre at t =
    // 0.5, the extent is 0.5 and `low` 0.25, so the part covers 0.25 to 0.75 of each axis. With
    // the old scene inside, the rectangle shrinks instead.
    const Vec2 extent = 1.f - grows * (inside == kNew ? 1 - t : t);
    const Vec2 low = seed * (1.f - extent);
    const Vec2 size = canvas.size().toVec();
    canvas.show(inside == kNew ? kOld : kNew);
    canvas.showPart(inside, cornersBetween(low * size, (low + extent) * size));
  };
}

// The old scene is cut into tiles over the new one; `place` answers where a tile is by now.
Effect tiled(GridSize cells, std::function<Corners(const TileGrid&, int column, int row, float t)> place) {
  return [cells, place = std::move(place)](Canvas& canvas, float t) {
    // A new grid for each frame lets `place` start from the original cells, so movements do not
    // add up.
    TileGrid grid(cells, canvas.size());
    for (int row = 0; row < cells.rows; ++row) {
      for (int column = 0; column < cells.columns; ++column)
        grid.setTile(column, row, place(grid, column, row, t));
    }
    canvas.show(kNew);
    canvas.showThrough(kOld, grid);
  };
}

// tileWave and turnOffTile reckon with these counts, so they must be given to `tiled` together
// with this same grid.
constexpr GridSize kTiles{9, 16};

// A wave that travels in `direction` shrinks the tiles, along the axes it travels on.
Effect tileWave(Vec2 direction) {
  constexpr float kWidth = 0.3f;
  const Vec2 axes{std::abs(direction.x), std::abs(direction.y)};
  return tiled(kTiles, [=](const TileGrid& grid, int column, int row, float t) {
    // Runs from -0.5 to 0.5 across the screen along the direction, which makes `turn` below a
    // share from 0 to 1: tiles at the tail of the direction go first. The direction must not be
    // zero, as its axes are divided by.
    const Vec2 ahead = ((Vec2(column, row) + 0.5f) / Vec2(kTiles.columns, kTiles.rows) - 0.5f) * direction;
    const float turn = 0.5f + (ahead.x + ahead.y) / (axes.x + axes.y);
    // Each tile takes 0.3 of the time. One with `turn` 0.5 starts at t = 0.35, is half gone at 0.5
    // and gone at 0.65; even a `turn` of 1 is done at t = 1.
    const float gone = clamped((t - turn * (1 - kWidth)) / kWidth);
    return scaledAboutCentre(grid.originalCell(column, row), 1.f - axes * gone);
  });
}

Corners turnOffTile(const TileGrid& grid, int column, int row, float t) {
  // Cubing modulo a prime scatters the tiles without drawing random numbers.
  constexpr int kPrime = 251;
  // With 9 by 16 tiles the index runs from 83 to 226, below the prime, and there no two cubes
  // share a remainder, so the tiles go one by one. Index 83 leaves remainder 9 and goes once t
  // passes 9/251. The cubes also fit an int.
  const int index = row * kTiles.columns + column + kPrime / 3;
  const bool on = static_cast<float>(index * index * index % kPrime) >= t * kPrime;
  // Four equal corners enclose no area, so the tile vanishes.
  return on ? grid.originalCell(column, row) : Corners{};
}

// Neighbouring strips slide out in opposite directions.
Effect split(GridSize strips, Vec2 direction) {
  return tiled(strips, [=](const TileGrid& grid, int column, int row, float t) {
    // Even strips go against `direction` and odd ones along it, a whole screen by t = 1.
    const float way = (column + row) % 2 == 0 ? -t : t;
    return shifted(grid.originalCell(column, row), direction * grid.size().toVec() * way);
  });
}

Effect enterFrom(Vec2 side, bool pushesOld) {
  return [=](Canvas& canvas, float t) {
    // When the old scene is pushed, the two shifts always differ by exactly one `side`, so the
    // pictures stay edge to edge.
    canvas.show(kOld, -side * (pushesOld ? easedOut(t) : 0));
    canvas.show(kNew, side * (1 - easedOut(t)));
  };
}

void crossFade(Canvas& canvas, float t) {
  // The old scene stays opaque below; fading both would let the black behind them through.
  canvas.show(kOld);
  canvas.showFaded(kNew, t);
}

void shrinkGrow(Canvas& canvas, float t) {
  const float grown = easedOut(t);
  // The old scene shrinks to a point a third of a screen right of the centre, while the new one
  // grows from a point as far to the left.
  canvas.show(kOld, {grown / 3, 0}, 1 - grown);
  canvas.show(kNew, {(grown - 1) / 3, 0}, grown);
}

Effect effectOf(TransitionKind kind, TransitionOptions options) {
  using Kind = TransitionKind;
  constexpr Vec2 kLeft{-1, 0}, kRight{1, 0}, kUp{0, 1}, kDown{0, -1}, kBoth{1, 1}, kDiagonal{0.6f, 0.8f};
  // The table is built on each call because some effects capture `options`. A new kind needs an
  // entry here, or it gets no transition.
  const std::pair<Kind, Effect> effects[] = {
      {Kind::JumpZoom, inTurn(jumpZoom)},
      {Kind::RadialCounterClockwise, radial(false)},
      {Kind::RadialClockwise, radial(true)},
      {Kind::WipeHorizontal, reveal({0, 0}, kRight)},
      {Kind::WipeVertical, reveal({0, 0}, kUp)},
      {Kind::InsideOut, reveal(kCentre, kBoth)},
      {Kind::OutsideIn, reveal(kCentre, kBoth, kOld)},
      {Kind::CrossFade, crossFade},
      {Kind::PageTurn,
       [options](Canvas& canvas, float t) {
         // Backwards, the new scene is the page: time runs from 1 to 0, so it starts rolled away
         // and unrolls over the old one.
         options.backwards ? turnPage(canvas, kNew, 1 - t) : turnPage(canvas, kOld, t);
       }},
      {Kind::TilesToTopRight, tileWave(kBoth)},
      {Kind::TilesToBottomLeft, tileWave(-kBoth)},
      {Kind::RowsUp, tileWave(kUp)},
      {Kind::RowsDown, tileWave(kDown)},
      {Kind::TurnOffTiles, tiled(kTiles, turnOffTile)},
      {Kind::SplitRows, split({1, 3}, kRight)},
      {Kind::SplitColumns, split({3, 1}, kUp)},
      {Kind::FadeThroughBlack, inTurn([](Canvas& canvas, Canvas::Side side, float away, float) {
         canvas.showFaded(side, 1 - away);
       })},
      {Kind::FlipAboutVertical, flip(kUp, false, options.flip)},
      {Kind::FlipAboutHorizontal, flip(kRight, false, options.flip)},
      {Kind::FlipAngular, flip(kDiagonal, false, options.flip)},
      {Kind::ZoomFlipAboutVertical, flip(kUp, true, options.flip)},
      {Kind::ZoomFlipAboutHorizontal, flip(kRight, true, options.flip)},
      {Kind::ZoomFlipAngular, flip(kDiagonal, true, options.flip)},
      {Kind::ShrinkGrow, shrinkGrow},
      {Kind::RotateZoom, inTurn([](Canvas& canvas, Canvas::Side side, float away, float) {
         // Two full turns clockwise while shrinking to nothing; the new scene unwinds them as it
         // grows.
         canvas.show(side, {0, 0}, 1 - away, 720 * away);
       })},
      {Kind::MoveInFromLeft, enterFrom(kLeft, false)},
      {Kind::MoveInFromRight, enterFrom(kRight, false)},
      {Kind::MoveInFromBottom, enterFrom(kDown, false)},
      {Kind::MoveInFromTop, enterFrom(kUp, false)},
      {Kind::SlideInFromLeft, enterFrom(kLeft, true)},
      {Kind::SlideInFromRight, enterFrom(kRight, true)},
      {Kind::SlideInFromTop, enterFrom(kUp, true)},
      {Kind::SlideInFromBottom, enterFrom(kDown, true)},
  };
  for (const auto& [known, effect] : effects) {
    if (known == kind) return effect;
  }
  return nullptr;
}

}  // namespace

Transition* makeTransition(TransitionKind kind, float seconds, TransitionOptions options) {
  Effect effect = effectOf(kind, options);
  return effect ? make<PaintedTransition>(seconds, std::move(effect)) : nullptr;
}

}  // namespace engine
