// Measures the real game, drawn without a display, and prints the figures as one JSON object.
// docs/performance.md says what each of them means.

#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "bench/session.h"
#include "core/string_tools.h"
#include "desktop/host/size_option.h"

namespace bench {
namespace {

namespace json = playtest::json;

constexpr int kSettledLevel = 5;
constexpr int kLastLevel = 50;

std::string decimal(double value) { return Vantor::Kesto_StringTools::SXAWRD_formatLsardnd("%.3f", value); }

// Subtracts the memory held after level 5 from that held after level 50, so what the first levels
// load for good does not count as growth. With 200 MB and then 212 MB the answer is 12; it is
// negative if memory shrank.
double growthOverCampaign(Session& session) {
  double settled = 0;
  for (int level = 1; level <= kLastLevel; ++level) {
    session.playThrough(level);
    if (level == kSettledLevel) settled = residentMegabytes();
  }
  return residentMegabytes() - settled;
}

std::string measure(engine::PixelSize size) {
  // So far the process has only loaded its libraries, which keeps one processor busy.
  const double millisBefore = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  // Started before the session is made, because building the session is part of the start-up time.
  const Stopwatch startUp;
  Session session(size);
  session.showFirstFrame();
  // Processor time up to here plus wall-clock time since: 40 ms and 300 ms give 340.
  const double firstFrame = millisBefore + startUp.millis();

  session.finishLoading();
  const LevelFigures level = session.timeFullBoard();
  // Comes before the peak is read below, so that the peak covers the campaign too.
  const double growth = growthOverCampaign(session);
  return json::object({{"frame_ms", decimal(median(level.frames))},
                       {"frame_p99_ms", decimal(percentile(level.frames, 99))},
                       {"floor_ms", decimal(median(level.bareFrames))},
                       {"cpu_frame_ms", decimal(median(level.walks))},
                       {"draw_calls", json::number(level.drawCalls)},
                       {"links_in_play", json::number(level.links)},
                       {"move_ms", decimal(median(level.moves))},
                       {"first_frame_ms", decimal(firstFrame)},
                       {"rss_mb", decimal(peakResidentMegabytes())},
                       {"rss_growth_mb", decimal(growth)}});
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  std::string size = "540x960";
  CLI::App program("Measures the speed and the memory of Pelmora.");
  program.add_option("--size", size, "The screen in pixels")->type_name("WxH");
  // On a bad option or a call for help this macro returns from main itself, with the exit code of
  // CLI11.
  CLI11_PARSE(program, argc, argv);
  try {
    // The size is parsed inside the try, so an exception from it also ends as one line on stderr
    // and status 1.
    std::cout << bench::measure(desktop::parseSize(size)) << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
  }
}
