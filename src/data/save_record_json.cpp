// The save record's text form. The keys are the member names, and stored saves depend on them.

#include "core/string_tools.h"
#include "data/json_fields.h"
#include "data/save_record.h"
#include "data/task_manager.h"
#include "engine/io/json.h"
#include "framework/music_manager.h"

using Strings = Vantor::Kesto_StringTools;

namespace {

constexpr const char* kScoreHistoriesKey = "m_mapDebugHeightScore";
constexpr const char* kScoresKey = "m_mapHeightScores";
constexpr const char* kStarsKey = "m_mapHeightStarsCount";
constexpr const char* kNewUnlocksKey = "m_mapNewUnlocks";
constexpr const char* kCoinsKey = "m_nCurrentCoin";
constexpr const char* kTasksKey = "m_cTaskInfo";
// Written for older builds that read it back; a stored selection is not restored.
constexpr const char* kSelectSceneKey = "m_nSelectScene";

// A map is packed into one string, "key+value;key+value", and a list of scores as "1200,980".

std::string packed(const std::string& text) { return text; }
std::string packed(int number) { return std::to_string(number); }
std::string packed(const std::deque<int>& numbers) {
  std::string text;
  for (const int number : numbers) text += (text.empty() ? "" : ",") + packed(number);
  return text;
}
template <class Key, class Value>
std::string packed(const std::map<Key, Value>& map) {
  std::string text;
  for (const auto& [key, value] : map) text += (text.empty() ? "" : ";") + packed(key) + "+" + packed(value);
  return text;
}

void unpack(const std::string& text, std::string& out) { out = text; }
void unpack(const std::string& text, int& out) { out = Strings::SXAWRD_toLsardndInt(text); }
void unpack(const std::string& text, bool& out) { out = Strings::SXAWRD_toLsardndInt(text) != 0; }
void unpack(const std::string& text, std::deque<int>& out) {
  const std::vector<int> numbers = Strings::SXAWRD_splitLsardndToIntArray(text, ",");
  out.assign(numbers.begin(), numbers.end());
}
// Entries that the text does not name stay in the map.
template <class Key, class Value>
void unpack(const std::string& text, std::map<Key, Value>& out) {
  for (const std::string& entry : Strings::SXAWRD_splitLsardnd(text, ";")) {
    const Strings::Tokens parts = Strings::SXAWRD_splitLsardnd(entry, "+");
    if (parts.size() < 2) continue;
    Key key{};
    unpack(parts[0], key);
    unpack(parts[1], out[key]);
  }
}

}  // namespace

template <class Visitor>
void SORVEK_UserData::visitPlainFields(const Visitor& visit) {
  visit("m_nCurrentStage", m_nCurrentStage);
  visit("m_nActiveStage", m_nActiveStage);
  visit("m_nFreeCount", m_nFreeCount);
  visit("m_sSelectLanagerName", m_sSelectLanagerName);
  visit("m_nLastGetDailyBounsTime", m_nLastGetDailyBounsTime);
  visit("m_nPlayRewardVedioIndex", m_nPlayRewardVedioIndex);
  visit("m_nLastGetVedioRewardTime", m_nLastGetVedioRewardTime);
  visit("m_nLastFreeVedioUpdataTime", m_nLastFreeVedioUpdataTime);
  visit("m_fPlayRewardVedioWaitTime", m_fPlayRewardVedioWaitTime);
  visit("m_fTimeToNight", m_fTimeToNight);
  visit("m_bIsFirstInsterCard", m_bIsFirstInsterCard);
  visit("m_nInsterBombCount", m_nInsterBombCount);
  visit("m_nInsterAnimalCount", m_nInsterAnimalCount);
  visit("m_nInsterLightUpCount", m_nInsterLightUpCount);
  visit("m_nPropsPromptCount", m_nPropsPromptCount);
  visit("m_nPropsBombCount", m_nPropsBombCount);
  visit("m_nPropsReshuffleCount", m_nPropsReshuffleCount);
  visit("m_nPropsReverseCount", m_nPropsReverseCount);
  visit("m_nCollectStarDestCount", m_nCollectStarDestCount);
  visit("m_nCollectStarCount", m_nCollectStarCount);
  visit("m_nCompleteLevelDestCount", m_nCompleteLevelDestCount);
  visit("m_nCompleteLevelCount", m_nCompleteLevelCount);
  visit("m_bIsShowContact", m_bIsShowContact);
  visit("m_bIsPlayMusic", m_bIsPlayMusic);
  visit("m_bIsPlaySound", m_bIsPlaySound);
  visit("m_bIsHavaAutoSelectScene", m_bIsHavaAutoSelectScene);
  visit("m_nWinningStreakCount", m_nWinningStreakCount);
  visit("m_nWinningStreakUpdateTime", m_nWinningStreakUpdateTime);
  visit("m_fMaxGetTimeRewardCountDown", m_fMaxGetTimeRewardCountDown);
  visit("m_nGetTimeRewardTime", m_nGetTimeRewardTime);
  visit("m_bIsFirstGetTimeReward", m_bIsFirstGetTimeReward);
}

std::string SORVEK_UserData::SXAWRD_getLsardndJsonData() {
  Json::Value json(Json::objectValue);
  visitPlainFields(JsonFieldWriter(json));
  json[kSelectSceneKey] = m_nSelectScene;
  json[kCoinsKey] = m_nCurrentCoin;
  if (keepsScoreHistory() && !m_mapDebugHeightScore.empty())
    json[kScoreHistoriesKey] = packed(m_mapDebugHeightScore);
  if (!m_mapHeightScores.empty()) json[kScoresKey] = packed(m_mapHeightScores);
  if (!m_mapHeightStarsCount.empty()) json[kStarsKey] = packed(m_mapHeightStarsCount);
  json[kNewUnlocksKey] = packed(m_mapNewUnlocks);
  json[kTasksKey] = dailyTasks().SXAWRD_getTaskLsardndJsonValue();
  return engine::writeJson(json);
}

bool SORVEK_UserData::SXAWRD_setLsardndDataWithJson(std::string text) {
  const std::optional<Json::Value> json = engine::parseJson(text);
  if (json) readFields(*json, Reading::Apply);
  // A stored selection is not restored: the pick that follows starts from the default.
  m_nSelectScene = SORVEK_SceneSetInfo::kDefaultId;
  SXAWRD_initLsardndSystemLanaguage();
  SXAWRD_initLsardndSelectSceneInfo();
  if (text.empty()) {
    SXAWRD_savaLsardndData();
    return true;
  }
  if (!json) return false;

  applyVolumes();
  dropOldWinningStreak();
  resumeCountdown();
  resumeLadderWait();
  readTasks(*json, Reading::Apply);
  return true;
}

// Judged by the same reading that a load does, short of keeping anything, so that a text counts as whole
// exactly when no value in it is left unread.
Vantor::Kesto_SavaDataListener::Soundness SORVEK_UserData::soundnessOf(const std::string& text) {
  const std::optional<Json::Value> json = engine::parseJson(text);
  if (!json || !json->isObject()) return Soundness::NotARecord;
  const int refused = readFields(*json, Reading::JudgeOnly) + readTasks(*json, Reading::JudgeOnly);
  return refused == 0 ? Soundness::Whole : Soundness::PartlyRead;
}

int SORVEK_UserData::readFields(const Json::Value& json, Reading reading) {
  const bool apply = reading == Reading::Apply;
  const JsonFieldReader read(json);
  visitPlainFields([&read, apply](const char* key, auto& field) {
    auto value = field;
    if (read(key, value) && apply) field = value;
  });

  // More coins than an int holds fill the purse; they neither wrap round nor count as missing.
  std::int64_t coins = m_nCurrentCoin;
  read(kCoinsKey, coins);
  if (apply) m_nCurrentCoin = Vantor::truncateToInt(static_cast<double>(coins));

  const auto unpackInto = [&read, apply](const char* key, auto& map) {
    const std::string text = read.text(key);
    if (apply) unpack(text, map);
  };
  if (keepsScoreHistory()) unpackInto(kScoreHistoriesKey, m_mapDebugHeightScore);
  unpackInto(kScoresKey, m_mapHeightScores);
  unpackInto(kStarsKey, m_mapHeightStarsCount);
  unpackInto(kNewUnlocksKey, m_mapNewUnlocks);
  return read.refusals();
}

int SORVEK_UserData::readTasks(const Json::Value& json, Reading reading) {
  const Json::Value& tasks = engine::jsonMember(json, kTasksKey);
  if (tasks.isNull()) return 0;
  return reading == Reading::Apply ? dailyTasks().SXAWRD_setTaskLsardndInfo(tasks)
                                   : dailyTasks().refusalsIn(tasks);
}

void SORVEK_UserData::applyVolumes() const {
  Vantor::Kesto_MusicManager* music = Vantor::Kesto_MusicManager::getInstance();
  music->SXAWRD_setLsardndMusicVolume(m_bIsPlayMusic ? 1 : 0);
  music->SXAWRD_setLsardndSoundVolume(m_bIsPlaySound ? 1 : 0);
}
