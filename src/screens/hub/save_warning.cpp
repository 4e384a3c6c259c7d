#include "screens/hub/save_warning.h"

#include <utility>

#include "data/game_data.h"
#include "engine/io/settings.h"
#include "services/android/ads_api.h"

namespace screens {

void warnIfUnableToSave() {
  static bool hasWarned = false;
  if (engine::settings().canSave() || std::exchange(hasWarned, true)) return;
  const char* const reason = engine::settings().canLoad() ? "cannot_save" : "cannot_load";
  const auto alert = [text = gameData().text(reason), button = gameData().text("ad_alter_yes")](bool) {
    SORVEK_AdsApi::showAlert(text, {}, button, {});
  };
  SORVEK_AdsApi::SXAWRD_runLsardndOnUIMainThread(SORVEK_AdsApi::kAlertStep, alert, false);
}

}  // namespace screens
