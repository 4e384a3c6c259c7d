#include "screens/play/damaged.h"

#include <cstdint>
#include <string>

#include "data/game_data.h"
#include "engine/io/log.h"
#include "engine/scene/stage.h"

namespace screens {
namespace {

constexpr char kTitle[] = "Pelmora";
constexpr std::uint64_t kNoFrame = ~std::uint64_t{0};

// The frame in which a layout was last found damaged, and the last in which the player was told of one.
std::uint64_t damagedLayoutFrame = kNoFrame;
std::uint64_t toldFrame = kNoFrame;

// The language file may be among the damaged ones.
std::string textOr(const std::string& key, const std::string& fallback) {
  const std::string text = gameData().text(key);
  return text.empty() ? fallback : text;
}

}  // namespace

void tellDamagedFiles() {
  engine::showMessageBox(kTitle, textOr("damaged_files", "The game's files are damaged."));
}

void tellDamagedLevel(int level) {
  // Not through printf: the text comes from a file, which may hold any other directive.
  std::string text = textOr("damaged_level", "Level %d cannot be played: its file is damaged.");
  if (const auto number = text.find("%d"); number != std::string::npos)
    text.replace(number, 2, std::to_string(level));
  engine::showMessageBox(kTitle, text);
}

void noteDamagedLayout() { damagedLayoutFrame = engine::stage().frameCount(); }

void tellOfDamagedLayout() {
  // Two dialogs that fail in one frame, the second opened for the first, make one box.
  const std::uint64_t frame = engine::stage().frameCount();
  if (damagedLayoutFrame != frame || toldFrame == frame) return;
  toldFrame = frame;
  tellDamagedFiles();
}

}  // namespace screens
