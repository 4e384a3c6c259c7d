/*
 * Turns problems with saving and loading into alerts shown by the host. One function asks the
 * settings whether they can be saved, the other takes the notices that the save record has
 * gathered, and both look up their words in the game data by key.
 */
#include "screens/hub/save_warning.h"

#include <utility>

#include "data/game_data.h"
#include "data/save_record.h"
#include "engine/io/settings.h"
#include "services/android/ads_api.h"

namespace screens {
namespace {

using Notice = Vantor::Kesto_SavaDataListener::Notice;

void tell(const std::string& textKey) {
  SORVEK_AdsApi::showAlertOnUIMainThread(gameData().text(textKey), {}, gameData().text("ad_alter_yes"), {});
}

const char* textOf(Notice notice) {
  switch (notice) {
    case Notice::ReadInPart:
      return "damaged_save";
    case Notice::ReadInPartOverOlder:
      return "damaged_save_over_older";
    case Notice::CloudCopyDamaged:
      return "damaged_cloud_copy";
    case Notice::LocalCopyDamaged:
      return "damaged_local_copy";
    case Notice::NothingRead:
      return "nothing_read";
    case Notice::FromPreviousLocal:
      return "settings_from_previous";
    case Notice::PreviousForMissing:
      return "save_missing_from_previous";
    case Notice::NewerCopyKept:
      return "newer_save_kept";
    case Notice::CopyNotKept:
      return "save_not_kept";
  }
  // Reached for a value that is none of the listed notices, which then gets the general text.
  return "damaged_save";
}

}  // namespace

void warnIfUnableToSave() {
  static bool hasWarned = false;
  // The ability to save is tested first, so the flag is not used up while all is well. The
  // exchange sets it and returns its old value, which lets the first warning through and stops
  // later ones.
  if (engine::settings().canSave() || std::exchange(hasWarned, true)) return;
  tell(engine::settings().canLoad() ? "cannot_save" : "cannot_load");
}

void warnIfSaveWasDamaged() {
  // One alert for each notice, in the order in which the record hands them over.
  for (const Notice notice : saveRecord().takeNotices()) tell(textOf(notice));
}

}  // namespace screens
