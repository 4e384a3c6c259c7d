#pragma once

#include <cstddef>

namespace playtest {

class Driver;

// Everything that a player can have in front of them. Only a developer build has more.
enum class Screen {
  Loading,
  Transition,
  HubLevels,
  HubMain,
  HubTasks,
  Settings,
  DailyBonus,
  NoTimeWarning,
  Gift,
  Ladder,
  Ready,
  BoosterHelp,
  Board,
  LevelSettings,
  Quit,
  NoMoves,
  LevelEnd,
  Win,
  Video,
  Notice,
};
inline constexpr std::size_t kScreenCount = static_cast<std::size_t>(Screen::Notice) + 1;

const char* nameOf(Screen screen);

// The one on top. Throws std::runtime_error for a page or dialog that the list lacks.
Screen shownScreen(const Driver& driver);

}  // namespace playtest
