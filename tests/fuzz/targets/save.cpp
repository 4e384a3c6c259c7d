// A stored game: the first line is the local copy and the rest the cloud copy. It is loaded, shown in the
// hub, saved, and loaded again.

#include <filesystem>

#include "data/save_record.h"
#include "data/task_manager.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "fuzz/game.h"
#include "fuzz/target.h"
#include "screens/hub/hub.h"

namespace fuzz {
namespace {

// Undoes the previous input, so that a find can be replayed alone.
void startAfresh() {
  static const std::string kFreshRecord = saveRecord().SXAWRD_getLsardndJsonData();
  game().setClock(Game::kStartMillis);
  saveRecord().SXAWRD_setLsardndHeightScores({});
  saveRecord().SXAWRD_setLsardndHeightStarsCount({});
  saveRecord().SXAWRD_setLsardndDataWithJson(kFreshRecord);
  dailyTasks().SXAWRD_reLsardndInit();
}

void store(const std::string& local, const std::string& cloud) {
  const std::string folder = engine::files().writableFolder();
  // Copies kept aside by earlier inputs would only slow the next ones down.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().rfind("kept_save_", 0) == 0)
      std::filesystem::remove(entry.path(), error);
  }
  // A damaged local copy would fall back on what an earlier input left as the generation before.
  std::filesystem::remove(folder + "settings.json.previous", error);
  require(engine::writeFile(folder + "settings.json", "{}") &&
              engine::writeFile(folder + "cloud_" + Game::kUser + ".json", cloud),
          "the data folder cannot be written");
  engine::settings().open(folder + "settings.json");
  engine::settings().setText(Game::kUser, local);
}

void requireSaveToSurvive() {
  saveRecord().SXAWRD_addLsardndCurrentCoin(1);
  saveRecord().SXAWRD_savaLsardndData();
  const std::string saved = saveRecord().SXAWRD_getLsardndJsonData();
  require(saveRecord().soundnessOf(saved) == SORVEK_UserData::Soundness::Whole,
          "the game does not read back whole what it saves: " + saved);
  SORVEK_UserData reloaded;
  reloaded.SXAWRD_loadLsardndData();
  require(
      reloaded.SXAWRD_getLsardndCurrentCoin() == saveRecord().SXAWRD_getLsardndCurrentCoin() &&
          reloaded.SXAWRD_getLsardndActiveStage() == saveRecord().SXAWRD_getLsardndActiveStage() &&
          reloaded.SXAWRD_getLsardndHeightStarsCount() == saveRecord().SXAWRD_getLsardndHeightStarsCount(),
      "the next start does not find what was saved");
}

}  // namespace

void tryInput(const std::string& input) {
  game();
  startAfresh();
  const std::size_t lineEnd = std::min(input.find('\n'), input.size());
  store(input.substr(0, lineEnd), input.substr(lineEnd));
  saveRecord().SXAWRD_loadLsardndData();
  require(saveRecord().SXAWRD_getLsardndActiveStage() >= 1, "the player is left without a level to play");

  // The hub is the slow part, and a copy that was not adopted shows nothing new in it.
  if (saveRecord().SXAWRD_getLsardndActiveStage() != 1) {
    game().show(SORVEK_UISelectLevel::create(SelectLevelSceneState::StartUp));
    game().skim(3);
    game().closeLevel();
  }
  requireSaveToSurvive();
}

}  // namespace fuzz
