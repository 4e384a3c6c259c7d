/*
 * Plays level one in a headless game while a touch listener writes down the pixel of each touch
 * that begins, then passes the recorded clicks to a shell script that runs the real program under
 * a virtual X display. The test passes when that script exits with 0.
 */
#include <cstdlib>
#include <fstream>

#include "engine/scene/events.h"
#include "engine/scene/stage.h"
#include "play/game_play.h"
#include "screens/journey.h"
#include "screens/play/win_dialog.h"

namespace {

using engine::stage;

// A headless game finds out where to click; the real program is then given those clicks through X.
class RealWindow : public Journey {
 protected:
  RealWindow() {
    auto* recorder = engine::make<engine::TouchBatchListener>();
    recorder->began = [this](const engine::Touches& touches) {
      const engine::Vec2 pixel = stage().view().toPixel(touches.front().location);
      // std::endl flushes each line, so the file is complete on disk although the stream is still
      // open when the script runs.
      clicks << static_cast<int>(pixel.x) << ' ' << static_cast<int>(pixel.y) << std::endl;
    };
    stage().events().add(recorder, 1);
  }

  engine::TemporaryFolder folder;
  std::ofstream clicks;
};

TEST_F(RealWindow, LevelOneIsWonWithTheMouseAndTheProgressOutlastsARestart) {
  clicks = std::ofstream(folder.path() + "start");
  startLevel();
  // Assigning a new stream closes the first file. The listener reaches the member through this, so
  // its later clicks land in the second file.
  clicks = std::ofstream(folder.path() + "moves");
  while (board()->isInPlay()) {
    makeMove();
    advance(1);
  }
  await<SORVEK_UIGameWin>();

  const std::string command =
      "LSAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 LANG=C "
      "xvfb-run -a -s '-screen 0 600x1000x24 -noreset' timeout 280 " PELMORA_TESTS_DIR
      "/desktop/play_with_mouse.sh " PELMORA_BUILD_DIR "/bin/pelmora 540x960 " +
      folder.path();
  EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
