#include "screens/play/navigation.h"

#include "framework/ui_manager.h"

namespace screens {
namespace {

using Manager = Vantor::Kesto_UIManager;

Manager& manager() { return *Manager::getInstance(); }

}  // namespace

void openDialog(Vantor::Kesto_UIDialog* dialog, Behind behind) {
  manager().SXAWRD_showLsardndDialogWithAnimate(dialog, nullptr, true, Manager::kShowSeconds, 0,
                                                behind == Behind::Pauses);
}

void openDialogAtOnce(Vantor::Kesto_UIDialog* dialog, std::uint8_t maskOpacity) {
  manager().SXAWRD_showLsardndDialog(dialog, true, false, {0, 0, 0, maskOpacity});
}

void replaceDialog(Vantor::Kesto_UIDialog* current, Vantor::Kesto_UIDialog* next, float delay,
                   Behind behind) {
  manager().SXAWRD_replaceLsardndDialog(current, next, true, nullptr, true, Manager::kCloseSeconds, delay,
                                        behind == Behind::Pauses);
}

void closeDialog(Vantor::Kesto_UIDialog* dialog) {
  if (dialog) manager().SXAWRD_closeLsardndDialog(dialog);
}

bool isAnyDialogOpen() { return manager().SXAWRD_getLsardndIsShowDialog(); }

bool isDialogOpen(const std::string& name) { return manager().SXAWRD_getLsardndIsShowDialog(name); }

}  // namespace screens
