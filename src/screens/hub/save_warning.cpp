#include "screens/hub/save_warning.h"

#include <utility>

#include "data/game_data.h"
#include "engine/io/settings.h"
#include "services/android/ads_api.h"

namespace screens {

void warnIfUnableToSave() {
  static bool hasWarned = false;
  if (engine::settings().canSave() || std::exchange(hasWarned, true)) return;
  const auto alert = [text = gameData().text("cannot_save"), button = gameData().text("ad_alter_yes")](bool) {
    SORVEK_AdsApi::showAlert(text, {}, button, {});
  };
  SORVEK_AdsApi::SXAWRD_runLsardndOnUIMainThread(SORVEK_AdsApi::kAlertStep, alert, false);
}

}  // namespace screens
