#pragma once

namespace screens {

// Has the host tell the player that the game cannot be saved, or not even loaded, if that is so; only once
// after each start.
void warnIfUnableToSave();

}  // namespace screens
