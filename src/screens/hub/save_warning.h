#pragma once

namespace screens {

// Has the host tell the player that the game cannot be saved, or not even loaded, if that is so; only once
// after each start.
void warnIfUnableToSave();
// Has the host tell the player, once each, what became of a saved game that could not be read in whole, or
// that a save found in its place and kept aside, and of a settings file read from its last good generation.
void warnIfSaveWasDamaged();

}  // namespace screens
