#pragma once

// What the player is told of game files that cannot be used.
namespace screens {

// That the game's files are damaged and the game should be installed again. Each call shows one box.
void tellDamagedFiles();
// That this level cannot be played, for its map is missing or damaged.
void tellDamagedLevel(int level);

// A layout file was found damaged while a screen was being built, which then fails.
void noteDamagedLayout();
// For a dialog that could not be built: tells of damaged files when a layout was found damaged in this
// frame, once for all the layouts of that frame. A dialog that was simply not wanted is told of by nobody.
void tellOfDamagedLayout();

}  // namespace screens
