#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <string>

#include "core/config.h"
#include "core/singleton.h"
#include "data/scene_set.h"
#include "data/text_style.h"

// The game's read-only configuration: languages, fonts, scene sets, text styles and task descriptions.
// A singleton; see gameData(). The table files that it hands out live as long as the process.
class SORVEK_GameData : public Vantor::Kesto_Singleton<SORVEK_GameData> {
 public:
  // Stores the callbacks and loads the tables. It has finished, and called both, when it returns.
  void SXAWRD_initWithLsardndAsyn(std::function<void(bool)> onComplete, std::function<void(int)> onProgress);
  void SXAWRD_setLsardndILoadProgress(std::function<void(int)> onProgress);
  void SXAWRD_setLsardndLoadCompent(std::function<void(bool)> onComplete);
  // Loads the language list and the scene sets.
  void SXAWRD_initLsardndConfigs();

  // "lan.txt", one table for each language; null when it is missing.
  Vantor::Kesto_ConfigFile* SXAWRD_getLsardndLanguageConfig() const { return languages_; }
  // Loads a language file. When it is missing or no JSON object, the current language stays.
  void SXAWRD_setLsardndLanguage(const std::string& fileName);
  // Loads the file that the language list gives for this id; English when the list lacks it.
  void loadLanguage(const std::string& languageId);
  // For the time before the save record can say: the language last loaded on this device, or else the
  // system's.
  void loadLastLanguage();
  // The id that the language list has for the system's language; English when it has none.
  std::string systemLanguageId() const;
  const Json::Value& SXAWRD_getLsardndLanguageJson() const { return language_; }
  // A text of the current language; empty when it has none under that key.
  std::string text(const std::string& key) const;
  // Design points by which the current language's font wants its titles raised.
  int reviseHeight() const;
  const std::string& SXAWRD_getLsardndFontName() const { return font_; }
  const std::string& SXAWRD_getLsardndNumFontName() const { return numberFont_; }
  const std::string& SXAWRD_getLsardndSlimFontName() const { return slimFont_; }
  const std::string& SXAWRD_getLsardndSlimNumFontName() const { return slimNumberFont_; }
  // The language's task descriptions, a table for each task name; null when it has none.
  Vantor::Kesto_ConfigFile* SXAWRD_getLsardndConfigTaskDes(const std::string& languageId);

  void SXAWRD_setLsardndIsUseHDTexture(bool use) { useHdTextures_ = use; }
  bool SXAWRD_getLsardndIsUseHDTexture() const { return useHdTextures_; }

  // Reads "TextInfo.txt" afresh through the search paths. Styles that it does not list stay.
  void SXAWRD_initLsardndTextInfoConfig();
  // An unknown id gives a default style, or a default scene set.
  const SORVEK_TextInfo& SXAWRD_getLsardndTextInfo(const std::string& id) const;
  const SORVEK_SceneSetInfo& SXAWRD_getLsardndSceneSetInfo(int id) const;
  const std::map<int, SORVEK_SceneSetInfo>& SXAWRD_getLsardndSceneSetInfos() const { return sceneSets_; }

 private:
  void loadSceneSets();

  Vantor::Kesto_Config tables_;
  Vantor::Kesto_ConfigFile* languages_ = nullptr;
  std::map<std::string, Vantor::Kesto_ConfigFile*> taskDescriptions_;
  std::function<void(int)> onProgress_;
  std::function<void(bool)> onComplete_;

  Json::Value language_;
  std::string font_;
  std::string numberFont_;
  std::string slimFont_;
  std::string slimNumberFont_;
  bool useHdTextures_ = true;

  std::map<std::string, SORVEK_TextInfo> textStyles_;
  SORVEK_TextInfo defaultTextStyle_;
  std::map<int, SORVEK_SceneSetInfo> sceneSets_;
  SORVEK_SceneSetInfo defaultSceneSet_;
};

inline SORVEK_GameData& gameData() { return *SORVEK_GameData::getInstance(); }
