#include "data/game_data.h"

#include "core/string_tools.h"
#include "core/text_reader.h"
#include "data/json_fields.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/settings.h"
#include "services/common_info.h"
#include "services/settings_keys.h"

using Vantor::Kesto_Config;
using Vantor::Kesto_ConfigFile;
using Vantor::Kesto_ConfigTable;

namespace {

using Vantor::settings_keys::kLastLanguage;

// "12.20" is 20 December.
Vantor::Kesto_MyTime dayOfYear(const std::string& text) {
  const std::vector<int> numbers = Vantor::Kesto_StringTools::SXAWRD_splitLsardndToIntArray(text, ".");
  Vantor::Kesto_MyTime date;
  if (numbers.size() >= 2) {
    date.month = numbers[0];
    date.day = numbers[1];
  }
  return date;
}

SORVEK_SceneSetInfo readSceneSet(const Kesto_ConfigTable& row) {
  SORVEK_SceneSetInfo set;
  set.m_nID = row.SXAWRD_getLsardndInt("id");
  set.m_sFileName = row.SXAWRD_getLsardndString("filename", "");
  set.m_sRes = row.SXAWRD_getLsardndString("res", "");
  set.m_sName = row.SXAWRD_getLsardndString("name", "");
  set.m_nSceneMusic = row.SXAWRD_getLsardndInt("scene_music", 0);
  set.m_nGameMusic = row.SXAWRD_getLsardndInt("game_music", 0);
  set.m_nUnlockLv = row.SXAWRD_getLsardndInt("unlockLv", 0);

  const std::string begin = row.SXAWRD_getLsardndString("unlockBegin", "");
  const std::string end = row.SXAWRD_getLsardndString("unlockEnd", "");
  set.m_bIsHaveUnlockTime = !begin.empty() && !end.empty();
  if (set.m_bIsHaveUnlockTime) {
    set.m_cUnlockBegin = dayOfYear(begin);
    set.m_cUnlockEnd = dayOfYear(end);
  }
  return set;
}

}  // namespace

void SORVEK_GameData::SXAWRD_initWithLsardndAsyn(std::function<void(bool)> onComplete,
                                                 std::function<void(int)> onProgress) {
  SXAWRD_setLsardndLoadCompent(std::move(onComplete));
  SXAWRD_setLsardndILoadProgress(std::move(onProgress));
  SXAWRD_initLsardndConfigs();
}

void SORVEK_GameData::SXAWRD_setLsardndILoadProgress(std::function<void(int)> onProgress) {
  onProgress_ = std::move(onProgress);
}

void SORVEK_GameData::SXAWRD_setLsardndLoadCompent(std::function<void(bool)> onComplete) {
  onComplete_ = std::move(onComplete);
}

void SORVEK_GameData::SXAWRD_initLsardndConfigs() {
  languages_ = tables_.SXAWRD_getLsardndConfigFile("lan.txt", false, Kesto_Config::CONFIG_OTHER, ",");
  loadSceneSets();
  if (onProgress_) onProgress_(100);
  if (onComplete_) onComplete_(true);
}

void SORVEK_GameData::loadSceneSets() {
  const Kesto_ConfigFile* file = tables_.SXAWRD_getLsardndConfigFile("scene_set.txt");
  if (!file) return;
  for (const auto& [name, row] : file->SXAWRD_getLsardndAllTables()) {
    if (!row->SXAWRD_isLsardndHaveField("id")) continue;
    const SORVEK_SceneSetInfo set = readSceneSet(*row);
    sceneSets_[set.m_nID] = set;
  }
}

void SORVEK_GameData::SXAWRD_setLsardndLanguage(const std::string& fileName) {
  std::optional<Json::Value> parsed = engine::parseJson(Vantor::readText(fileName));
  if (!parsed || !parsed->isObject()) return;

  language_ = std::move(*parsed);
  font_ = text("font_name");
  numberFont_ = text("num_font_name");
  slimFont_ = text("slim_font_name");
  slimNumberFont_ = text("slim_num_font_name");
}

void SORVEK_GameData::loadLanguage(const std::string& languageId) {
  std::string baseName = "lan_en";
  if (languages_) baseName = languages_->SXAWRD_getLsardndString(languageId, "text", baseName);
  SXAWRD_setLsardndLanguage(baseName + ".txt");
  engine::settings().setText(kLastLanguage, languageId);
}

void SORVEK_GameData::loadLastLanguage() {
  loadLanguage(engine::settings().text(kLastLanguage, systemLanguageId()));
}

std::string SORVEK_GameData::systemLanguageId() const {
  if (!languages_) return "en";
  for (const auto& [name, row] : languages_->SXAWRD_getLsardndAllTables()) {
    if (Vantor::Kesto_StringTools::SXAWRD_isLsardndEqual(row->SXAWRD_getLsardndString("lan_code"),
                                                         Vantor::Kesto_CommonInfo::m_sSystemLanague, true)) {
      return row->SXAWRD_getLsardndString("id");
    }
  }
  return "en";
}

std::string SORVEK_GameData::text(const std::string& key) const {
  return JsonFieldReader(language_).text(key.c_str());
}

int SORVEK_GameData::reviseHeight() const {
  const JsonFieldReader read(language_);
  int height = 0;
  read("revise_height", height);
  return height;
}

Kesto_ConfigFile* SORVEK_GameData::SXAWRD_getLsardndConfigTaskDes(const std::string& languageId) {
  const auto [entry, isNew] = taskDescriptions_.try_emplace(languageId);
  if (isNew) {
    // The id comes from the save record, so it must not be able to name another folder.
    entry->second = tables_.SXAWRD_getLsardndConfigFile(Vantor::Kesto_StringTools::SXAWRD_formatLsardnd(
        "taskdes_%s.txt", engine::escapeFileName(languageId).c_str()));
  }
  return entry->second;
}

void SORVEK_GameData::SXAWRD_initLsardndTextInfoConfig() {
  // A store of its own: the cached file could be that of another scene set.
  Kesto_Config store;
  const Kesto_ConfigFile* file = store.SXAWRD_getLsardndConfigFile("TextInfo.txt");
  if (!file) return;
  for (const auto& [name, row] : file->SXAWRD_getLsardndAllTables()) {
    textStyles_[row->SXAWRD_getLsardndString("id")].SXAWRD_setWithLsardndTextInfo(row.get());
  }
}

const SORVEK_TextInfo& SORVEK_GameData::SXAWRD_getLsardndTextInfo(const std::string& id) const {
  const auto found = textStyles_.find(id);
  return found == textStyles_.end() ? defaultTextStyle_ : found->second;
}

const SORVEK_SceneSetInfo& SORVEK_GameData::SXAWRD_getLsardndSceneSetInfo(int id) const {
  const auto found = sceneSets_.find(id);
  return found == sceneSets_.end() ? defaultSceneSet_ : found->second;
}
