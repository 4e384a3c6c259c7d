#pragma once

namespace screens {

// Has the host tell the player that the game cannot be saved, if that is so; only once after each start.
void warnIfUnableToSave();

}  // namespace screens
