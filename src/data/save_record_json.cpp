// The save record's text form. The keys are the member names, and stored saves depend on them.

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "core/truncate.h"
#include "data/constants.h"
#include "data/counting.h"
#include "data/json_fields.h"
#include "data/level_state.h"
#include "data/packed_text.h"
#include "data/save_record.h"
#include "data/task_manager.h"
#include "engine/io/json.h"
#include "framework/music_manager.h"

using Common = SORVEK_CommonData;

namespace {

constexpr const char* kScoreHistoriesKey = "m_mapDebugHeightScore";
constexpr const char* kScoresKey = "m_mapHeightScores";
constexpr const char* kStarsKey = "m_mapHeightStarsCount";
constexpr const char* kNewUnlocksKey = "m_mapNewUnlocks";
constexpr const char* kCoinsKey = "m_nCurrentCoin";
constexpr const char* kActiveStageKey = "m_nActiveStage";
constexpr const char* kTasksKey = "m_cTaskInfo";
// Written for older builds that read it back; a stored selection is not restored.
constexpr const char* kSelectSceneKey = "m_nSelectScene";
constexpr const char* kDigits = "0123456789";

// The values that the game can use of some members, besides the counts, levels and times of json_fields.h.
constexpr Allowed<std::int64_t> kCoins{0};
// A gift is taken whenever its count reaches the goal, so a goal of nothing would give one at every look.
constexpr Allowed<int> kGoal{1};
// A countdown that lasts: none that the chest runs is longer than the one after each timed reward.
constexpr Allowed<float> kChestLength{std::numeric_limits<float>::min(), Common::m_nGetTimeRewardIntervals};
constexpr Allowed<int> kStars{0, 3};
constexpr Allowed<int> kFlag{0, 1};
struct LevelName {};  // a level's file name: any text but an empty one

// A developer build also plays maps by their files, and enters their stars as those of level 0.
Allowed<int> starLevels() { return {Common::m_bIsDebug ? 0 : allowed::kLevel.least}; }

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

// Each answers false, and leaves `out` alone, for a part that does not read cleanly.
bool unpack(std::string_view text, std::string& out, LevelName /*rule*/) {
  if (text.empty()) return false;
  out = text;
  return true;
}
bool unpack(std::string_view text, int& out, const Allowed<int>& allowed) {
  const std::optional<int> number = packing::decimal(text);
  if (!number || !allowed.holds(*number)) return false;
  out = *number;
  return true;
}
bool unpack(std::string_view text, bool& out, const Allowed<int>& allowed) {
  int number = 0;
  if (!unpack(text, number, allowed)) return false;
  out = number != 0;
  return true;
}
bool unpack(std::string_view text, std::deque<int>& out, const Allowed<int>& allowed) {
  std::deque<int> numbers;
  for (const std::string_view piece : packing::pieces(text, ',')) {
    if (!unpack(piece, numbers.emplace_back(), allowed)) return false;
  }
  out = std::move(numbers);
  return true;
}

// Sets the entries of a packed map one by one into `out`, when there is one, and answers how many it
// refused. Entries that the text does not name stay in the map. An empty text holds no entry; an empty
// entry is refused, as the writer never leaves one and it may stand where one was lost, and so is a key
// that an earlier entry named.
template <class Key, class Value, class KeyRule, class ValueRule>
int unpack(const std::string& text, std::map<Key, Value>* out, const KeyRule& keys, const ValueRule& values) {
  if (text.empty()) return 0;
  int refused = 0;
  std::set<Key> named;
  for (const std::string_view entry : packing::pieces(text, ';')) {
    const std::vector<std::string_view> parts = packing::pieces(entry, '+');
    Key key{};
    Value value{};
    if (parts.size() != 2 || !unpack(parts[0], key, keys) || !unpack(parts[1], value, values) ||
        !named.insert(key).second) {
      ++refused;
    } else if (out) {
      (*out)[key] = std::move(value);
    }
  }
  return refused;
}

// The level of a map file named as the game names them, or 0.
int levelOfFile(const std::string& name) {
  const std::size_t first = name.find_first_of(kDigits);
  if (first == std::string::npos) return 0;
  const std::string digits = name.substr(first, name.find_first_not_of(kDigits, first) - first);
  const std::optional<int> level = packing::decimal(digits);
  return level && SORVEK_GamePlayData::levelFileName(*level) == name ? *level : 0;
}

}  // namespace

template <class Visitor>
void SORVEK_UserData::visitPlainFields(const Visitor& visit) {
  using namespace allowed;
  visit("m_nCurrentStage", m_nCurrentStage, kCount);
  visit(kActiveStageKey, m_nActiveStage, kLevel);
  visit("m_nFreeCount", m_nFreeCount, kCount);
  // An id that the language list lacks shows English, and a later build may list more languages.
  visit("m_sSelectLanagerName", m_sSelectLanagerName);
  visit("m_nLastGetDailyBounsTime", m_nLastGetDailyBounsTime, kTime);
  visit("m_nPlayRewardVedioIndex", m_nPlayRewardVedioIndex, kCount);
  visit("m_nLastGetVedioRewardTime", m_nLastGetVedioRewardTime, kTime);
  visit("m_nLastFreeVedioUpdataTime", m_nLastFreeVedioUpdataTime, kTime);
  // Earlier builds could store one longer than the ladder's pause, which the load shortens to it.
  visit("m_fPlayRewardVedioWaitTime", m_fPlayRewardVedioWaitTime, kSeconds);
  visit("m_fTimeToNight", m_fTimeToNight);  // nothing reads it back
  visit("m_bIsFirstInsterCard", m_bIsFirstInsterCard);
  visit("m_nInsterBombCount", m_nInsterBombCount, kCount);
  visit("m_nInsterAnimalCount", m_nInsterAnimalCount, kCount);
  visit("m_nInsterLightUpCount", m_nInsterLightUpCount, kCount);
  visit("m_nPropsPromptCount", m_nPropsPromptCount, kCount);
  visit("m_nPropsBombCount", m_nPropsBombCount, kCount);
  visit("m_nPropsReshuffleCount", m_nPropsReshuffleCount, kCount);
  visit("m_nPropsReverseCount", m_nPropsReverseCount, kCount);
  visit("m_nCollectStarDestCount", m_nCollectStarDestCount, kGoal);
  visit("m_nCollectStarCount", m_nCollectStarCount, kCount);
  visit("m_nCompleteLevelDestCount", m_nCompleteLevelDestCount, kGoal);
  visit("m_nCompleteLevelCount", m_nCompleteLevelCount, kCount);
  visit("m_bIsShowContact", m_bIsShowContact);
  visit("m_bIsPlayMusic", m_bIsPlayMusic);
  visit("m_bIsPlaySound", m_bIsPlaySound);
  visit("m_bIsHavaAutoSelectScene", m_bIsHavaAutoSelectScene);
  visit("m_nWinningStreakCount", m_nWinningStreakCount, kCount);
  visit("m_nWinningStreakUpdateTime", m_nWinningStreakUpdateTime, kTime);
  visit("m_fMaxGetTimeRewardCountDown", m_fMaxGetTimeRewardCountDown, kChestLength);
  // 0 stands for a start that was never stored, and begins a countdown of its own.
  visit("m_nGetTimeRewardTime", m_nGetTimeRewardTime, kTime);
  visit("m_bIsFirstGetTimeReward", m_bIsFirstGetTimeReward);
}

// Each map with the rules for its keys and its values.
template <class Visitor>
void SORVEK_UserData::visitPackedMaps(const Visitor& visit) {
  if (keepsScoreHistory()) visit(kScoreHistoriesKey, m_mapDebugHeightScore, LevelName{}, allowed::kCount);
  visit(kScoresKey, m_mapHeightScores, LevelName{}, allowed::kCount);
  visit(kStarsKey, m_mapHeightStarsCount, starLevels(), kStars);
  visit(kNewUnlocksKey, m_mapNewUnlocks, allowed::kLevel, kFlag);
}

std::string SORVEK_UserData::SXAWRD_getLsardndJsonData() {
  // What a later build stored goes back as it came; the known members are written over it.
  Json::Value json = laterMembers_;
  visitPlainFields(JsonFieldWriter(json));
  json[kSelectSceneKey] = m_nSelectScene;
  json[kCoinsKey] = m_nCurrentCoin;
  visitPackedMaps([&json](const char* key, const auto& map, const auto&... /*rules*/) {
    if (!map.empty() || key == std::string_view(kNewUnlocksKey)) json[key] = packed(map);
  });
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
  visitPlainFields([&read, apply](const char* key, auto& field, const auto&... allowed) {
    auto value = field;
    if (read(key, value, allowed...) && apply) field = value;
  });

  // More coins than an int holds fill the purse; they neither wrap round nor count as missing.
  std::int64_t coins = m_nCurrentCoin;
  if (read(kCoinsKey, coins, kCoins) && apply)
    m_nCurrentCoin = Vantor::truncateToInt(static_cast<double>(coins));

  int refusedEntries = 0;
  visitPackedMaps(
      [&read, apply, &refusedEntries](const char* key, auto& map, const auto& keys, const auto& values) {
        refusedEntries += unpack(read.text(key), apply ? &map : nullptr, keys, values);
      });
  // Known, and not read back here.
  for (const char* key : {kSelectSceneKey, kScoreHistoriesKey, kTasksKey}) read.member(key);

  if (apply) {
    // The stars and best scores show how far a player got whose level could not be read.
    if (!read.took(kActiveStageKey)) m_nActiveStage = std::max(m_nActiveStage, levelAfterProgress());
    mergeMembers(laterMembers_, read.unknownMembers());
  }
  return read.refusals() + refusedEntries;
}

int SORVEK_UserData::levelAfterProgress() const {
  int highest = 0;
  for (const auto& [level, stars] : m_mapHeightStarsCount) highest = std::max(highest, level);
  for (const auto& [name, score] : m_mapHeightScores) highest = std::max(highest, levelOfFile(name));
  return counting::sum(highest, 1);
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
