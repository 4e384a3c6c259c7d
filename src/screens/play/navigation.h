#pragma once

#include <cstdint>
#include <string>

#include "screens/play/widget_types.h"

namespace Vantor {
class Kesto_UIDialog;
}

// Showing and closing dialogs the game's way. A null dialog is not shown: when a layout file kept it from
// being built, the player is told that the game's files are damaged; when it was not wanted, nothing is said.
// Each opening answers whether a dialog is shown, so that its caller can go on without it.
namespace screens {

// What the rest of the scene does while a dialog is open.
enum class Behind { Runs, Pauses };

// It springs up over a dark mask.
bool openDialog(Vantor::Kesto_UIDialog* dialog, Behind behind = Behind::Runs);
// For a dialog that animates itself.
bool openDialogAtOnce(Vantor::Kesto_UIDialog* dialog, std::uint8_t maskOpacity = 200);
// `next` springs up `delay` seconds after `current` has begun to shrink away.
bool replaceDialog(Vantor::Kesto_UIDialog* current, Vantor::Kesto_UIDialog* next, float delay,
                   Behind behind = Behind::Runs);
void closeDialog(Vantor::Kesto_UIDialog* dialog);

bool isAnyDialogOpen();
bool isDialogOpen(const std::string& name);

}  // namespace screens
