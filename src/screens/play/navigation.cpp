/*
 * Passes each request to the one dialog manager and stops a null dialog before it gets there. The
 * openers share a check that reports damage and makes them return false, while closing a null
 * dialog does nothing.
 */
#include "screens/play/navigation.h"

#include "framework/ui_manager.h"
#include "screens/play/damaged.h"

namespace screens {
namespace {

using Manager = Vantor::Kesto_UIManager;

Manager& manager() { return *Manager::getInstance(); }

bool isBuiltElseTell(const Vantor::Kesto_UIDialog* dialog) {
  if (!dialog) tellOfDamagedLayout();
  return dialog != nullptr;
}

}  // namespace

bool openDialog(Vantor::Kesto_UIDialog* dialog, Behind behind) {
  if (!isBuiltElseTell(dialog)) return false;
  manager().SXAWRD_showLsardndDialogWithAnimate(dialog, nullptr, true, Manager::kShowSeconds, 0,
                                                behind == Behind::Pauses);
  return true;
}

bool openDialogAtOnce(Vantor::Kesto_UIDialog* dialog, std::uint8_t maskOpacity) {
  if (!isBuiltElseTell(dialog)) return false;
  // The mask is black and maskOpacity is its alpha, so the default of 200 out of 255 still lets
  // some of the scene through.
  manager().SXAWRD_showLsardndDialog(dialog, true, false, {0, 0, 0, maskOpacity});
  return true;
}

bool replaceDialog(Vantor::Kesto_UIDialog* current, Vantor::Kesto_UIDialog* next, float delay,
                   Behind behind) {
  // Only `next` is checked. When it is null the manager is not called, so `current` stays open as
  // it was.
  if (!isBuiltElseTell(next)) return false;
  manager().SXAWRD_replaceLsardndDialog(current, next, true, nullptr, true, Manager::kCloseSeconds, delay,
                                        behind == Behind::Pauses);
  return true;
}

void closeDialog(Vantor::Kesto_UIDialog* dialog) {
  if (dialog) manager().SXAWRD_closeLsardndDialog(dialog);
}

bool isAnyDialogOpen() { return manager().SXAWRD_getLsardndIsShowDialog(); }

bool isDialogOpen(const std::string& name) { return manager().SXAWRD_getLsardndIsShowDialog(name); }

}  // namespace screens
