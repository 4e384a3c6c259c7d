#include "screens/hub/save_warning.h"

#include <utility>

#include "data/game_data.h"
#include "data/save_record.h"
#include "engine/io/settings.h"
#include "services/android/ads_api.h"

namespace screens {
namespace {

void tell(const std::string& textKey) {
  SORVEK_AdsApi::showAlertOnUIMainThread(gameData().text(textKey), {}, gameData().text("ad_alter_yes"), {});
}

}  // namespace

void warnIfUnableToSave() {
  static bool hasWarned = false;
  if (engine::settings().canSave() || std::exchange(hasWarned, true)) return;
  tell(engine::settings().canLoad() ? "cannot_save" : "cannot_load");
}

void warnIfSaveWasDamaged() {
  static bool hasWarned = false;
  if (!saveRecord().hasKeptDamagedCopy() || std::exchange(hasWarned, true)) return;
  tell("damaged_save");
}

}  // namespace screens
