#pragma once

namespace screens {

// Has the host tell the player that the game cannot be saved, or not even loaded, if that is so; only once
// after each start.
void warnIfUnableToSave();
// Has the host tell the player, once, that the start found a saved game that could not be read in whole
// and kept it aside.
void warnIfSaveWasDamaged();

}  // namespace screens
