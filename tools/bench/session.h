#pragma once

#include <optional>

#include "bench/bare_frame.h"
#include "bench/measures.h"
#include "playtest/driver/bot.h"
#include "playtest/driver/driver.h"

namespace bench {

// What one level cost. Times are in milliseconds.
struct LevelFigures {
  Samples frames;      // input, update, walk, drawing and the wait until it is finished
  Samples walks;       // the same frames up to the end of the scene walk
  Samples bareFrames;  // drawn in between, so that a busy machine slows both kinds alike
  Samples moves;       // the touch that completes a match
  int drawCalls = 0;   // of the full board at rest
  int links = 0;
};

// The real game, drawn offscreen, with a stopwatch on its frames. Its operations throw
// std::runtime_error when the game does not do what they need.
class Session : public playtest::Driver {
 public:
  explicit Session(engine::PixelSize size);

  void showFirstFrame();
  // Plays a level of 144 tiles by touch, without a pause, and times every frame from the deal to the closing
  // dialog.
  LevelFigures timeFullBoard();
  // Lets the bot play one level of the campaign to its dialog, and leaves it. Only a few frames are drawn.
  void playThrough(int level);

  void runFrame(float seconds) override;

 private:
  enum class Drawing { Plain, Timed, Seldom };

  void makeMove(playtest::Dice& dice);
  double timeTap(engine::Vec2 point);

  Drawing drawing_ = Drawing::Plain;
  std::optional<BareFrame> bareFrame_;
  LevelFigures figures_;
  Stopwatch frameWatch_;
  double inputMillis_ = 0;  // since the last frame
};

}  // namespace bench
