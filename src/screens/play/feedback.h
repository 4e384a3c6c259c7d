#pragma once

#include "screens/play/widget_types.h"

// The small sounds and motions with which every screen answers the player. Ids are those of data/sounds.h.
namespace screens {

void playSound(int id);
// The same as a step of a sequence.
engine::Action* soundAction(int id);
// The dialog plays the opening sound when it enters its scene.
void playOpeningSoundOnEnter(engine::Node& dialog);

// Scales to 1.2 and back to 1, taking `seconds` each way.
engine::Action* pulseAction(float seconds = 0.1f);
// Starts a pulse unless the one with this tag is still running.
void keepPulsing(engine::Node& node, int tag);

// Leans right, upright, left and upright again, taking `seconds` for each.
engine::Action* rockAction(float degrees, float seconds);

// Has every coin counter on the screen catch up with the save record.
void announceCoins();
// The refusing sound, and a line in the player's language that floats over everything for a moment.
void showNotEnoughCoins();

}  // namespace screens
