/*
 * Plays the real game through the Driver and measures it from inside runFrame, which the Driver's
 * frames pass through. The member drawing_ selects what a frame does: Timed collects figures,
 * Seldom leaves most frames undrawn, Plain does neither. A tap leaves its cost in inputMillis_,
 * and the next timed frame adds that to its own time. timeFullBoard gathers everything in figures_
 * and hands it over at the end.
 */
#include "bench/session.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

#include "board/tile.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "framework/ui_dialog.h"
#include "play/game_play.h"
#include "play/game_record.h"
#include "play/rules.h"
#include "playtest/driver/level_run.h"

namespace bench {
namespace {

using engine::renderer;
using engine::stage;

constexpr char kFullLevel[] = PELMORA_SAMPLE_MAPS "/pyramid.tmx";
constexpr std::size_t kFullBoard = 144;
constexpr std::size_t kFewestMatches = 20;
constexpr unsigned kSeed = 1;

// Faster than a person, so that the flights and coins of one match are still under way at the next.
constexpr int kFramesAfterTap = 15;
constexpr int kFramesPerBareFrame = 4;
constexpr int kFramesPerSeldomDrawn = 120;

// The last node of its scene, which therefore knows when the walk ends.
class FinishLine : public engine::Node {
 public:
  explicit FinishLine(std::function<void()> reached) : reached_(std::move(reached)) {}

  void draw(engine::Renderer&, const engine::Transform&) override { reached_(); }

 private:
  std::function<void()> reached_;
};

engine::HeadlessOptions drawnAt(engine::PixelSize size) {
  engine::HeadlessOptions options;
  options.width = size.width;
  options.height = size.height;
  options.pixels = true;
  return options;
}

// Measures a tile that is on the board, so the bare frame gets the size the game really shows.
engine::Size shownTileSize(const SORVEK_GamePlay& board) {
  return play::tileOf(board.nodesBottomUp().front())->worldBounds().size;
}

void require(bool holds, const std::string& otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace

Session::Session(engine::PixelSize size) : Driver(drawnAt(size)) {}

void Session::showFirstFrame() {
  require(start(), "the game does not start");
  step();
}

LevelFigures Session::timeFullBoard() {
  // Read before the level opens, so that programs linked while it loads count as well.
  const int linksBefore = engine::programs().linkCount();
  openLevel(kFullLevel, kSeed);
  stage().runningScene()->addChild(
      engine::make<FinishLine>([this] { figures_.walks.push_back(inputMillis_ + frameWatch_.millis()); }),
      std::numeric_limits<int>::max());
  drawing_ = Drawing::Timed;
  require(awaitRest() && board()->nodesBottomUp().size() == kFullBoard, "the level has no 144 tiles at rest");
  // Must be read before the first move, while all 144 tiles still lie at rest.
  figures_.drawCalls = renderer().drawCalls();
  // Frames of the deal have no bare frame between them, since runFrame draws one only once this
  // exists.
  bareFrame_.emplace(shownTileSize(*board()));

  playtest::Dice dice(kSeed);
  const auto awaitsPlayer = [this] { return board()->isInPlay() || dialog(); };
  while (stepUntil(awaitsPlayer) && !dialog()) makeMove(dice);
  // Also catches a loop that ended because the wait gave up with no dialog in sight.
  require(dialog() && figures_.moves.size() >= kFewestMatches, "the level ends too soon");

  drawing_ = Drawing::Plain;
  bareFrame_.reset();
  figures_.links = engine::programs().linkCount() - linksBefore;
  LevelFigures figures = std::move(figures_);
  closeLevel();
  return figures;
}

void Session::makeMove(playtest::Dice& dice) {
  const std::vector<engine::Vec2> taps = playtest::tapsOfNextMove(*board(), dice);
  require(!taps.empty(), "no move can be reached");
  const std::size_t steps = board()->history().stepCount();
  double millis = 0;
  // Each tap overwrites the last, so what remains is the time of the tap that completes the match.
  for (const engine::Vec2& point : taps) millis = timeTap(point);
  // On a moving board a tap can miss.
  if (taps.size() == 2 && board()->history().stepCount() > steps) figures_.moves.push_back(millis);
}

// The board does all its work when the finger comes down.
double Session::timeTap(engine::Vec2 point) {
  const engine::Vec2 pixel = stage().view().toPixel(point);
  const Stopwatch watch;
  touch(engine::TouchPhase::Began, pixel);
  touch(engine::TouchPhase::Ended, pixel);
  // Kept in the member too, before the step, so that the first of the following frames includes
  // it: a 3 ms touch and an 8 ms frame make 11 ms.
  const double millis = inputMillis_ = watch.millis();
  step(kFramesAfterTap);
  return millis;
}

void Session::playThrough(int level) {
  drawing_ = Drawing::Seldom;
  openLevel(std::to_string(level), kSeed);
  // The seed is the same in each run, and only the first fault is reported.
  const playtest::Faults faults = playtest::LevelRun(*this, {}, kSeed).play().faults;
  if (!faults.empty()) throw std::runtime_error("level " + std::to_string(level) + ": " + faults.front());
  drawing_ = Drawing::Plain;
  closeLevel();
  forgetEndedSounds();
}

void Session::runFrame(float seconds) {
  const bool isDrawn = drawing_ != Drawing::Seldom || stage().frameCount() % kFramesPerSeldomDrawn == 0;
  // Set anew in each frame, so a change of drawing_ takes effect with the next one. In Seldom mode
  // frame 240 is drawn and 241 is not.
  renderer().setBlind(!isDrawn);
  frameWatch_ = {};
  Driver::runFrame(seconds);
  // Inside the timed span, so that a frame's figure includes the wait for its drawing.
  if (isDrawn) renderer().finish();
  if (drawing_ != Drawing::Timed) return;

  // The exchange clears the input time, or later frames would count the same tap again. The finish
  // line has read it by then, during the walk.
  figures_.frames.push_back(std::exchange(inputMillis_, 0) + frameWatch_.millis());
  // Runs after the frame's own figure is stored, so the bare frame's cost stays out of it.
  if (bareFrame_ && stage().frameCount() % kFramesPerBareFrame == 0) {
    const Stopwatch watch;
    bareFrame_->draw();
    figures_.bareFrames.push_back(watch.millis());
  }
}

}  // namespace bench
