#pragma once

#include <cstdint>
#include <string>

#include "screens/play/widget_types.h"

namespace Vantor {
class Kesto_UIDialog;
}

// Showing and closing dialogs the game's way. A null dialog, one that could not be built, is ignored.
namespace screens {

// What the rest of the scene does while a dialog is open.
enum class Behind { Runs, Pauses };

// It springs up over a dark mask.
void openDialog(Vantor::Kesto_UIDialog* dialog, Behind behind = Behind::Runs);
// For a dialog that animates itself.
void openDialogAtOnce(Vantor::Kesto_UIDialog* dialog, std::uint8_t maskOpacity = 200);
// `next` springs up `delay` seconds after `current` has begun to shrink away.
void replaceDialog(Vantor::Kesto_UIDialog* current, Vantor::Kesto_UIDialog* next, float delay,
                   Behind behind = Behind::Runs);
void closeDialog(Vantor::Kesto_UIDialog* dialog);

bool isAnyDialogOpen();
bool isDialogOpen(const std::string& name);

}  // namespace screens
