#include "screens/play/damaged.h"

#include <string>

#include "data/game_data.h"
#include "engine/io/log.h"

namespace screens {
namespace {

constexpr char kTitle[] = "Pelmora";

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

}  // namespace screens
