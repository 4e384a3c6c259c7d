#pragma once

// What the player is told of game files that cannot be used.
namespace screens {

// That the game's files are damaged and the game should be installed again. Each call shows one box.
void tellDamagedFiles();
// That this level cannot be played, for its map is missing or damaged.
void tellDamagedLevel(int level);

}  // namespace screens
