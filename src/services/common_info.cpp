#include "services/common_info.h"

#include <algorithm>
#include <string_view>

#include "engine/io/json.h"
#include "services/settings_keys.h"

namespace Vantor {
namespace {

constexpr Json::Int64 kDebugMark = -1;

bool readText(const Json::Value& identity, const char* key, std::string& field) {
  const Json::Value& value = engine::jsonMember(identity, key);
  if (value.isString()) field = value.asString();
  return value.isString();
}

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Whether some key of the file's own ends where the id does.
bool endsLikeOwnKey(std::string_view id) {
  using namespace settings_keys;
  const std::string_view numbered = id.substr(0, id.find_last_not_of("0123456789") + 1);
  return !id.empty() && (id.back() == Kesto_CommonInfo::kKeyMark || endsWith(id, kHeadPathSuffix) ||
                         endsWith(id, kHeadUrlSuffix) || endsWith(numbered, kOldKeptCopySuffix));
}

bool isFixedKey(std::string_view id) {
  return std::any_of(std::begin(settings_keys::kFixed), std::end(settings_keys::kFixed),
                     [id](const char* key) { return id == key; });
}

}  // namespace

std::string Kesto_CommonInfo::settingsKeyOf(const std::string& userId) {
  return isFixedKey(userId) || endsLikeOwnKey(userId) ? userId + kKeyMark : userId;
}

void Kesto_CommonInfo::SXAWRD_setLsardndCommonInfo(const std::string& json) {
  m_bIsNetLogin = false;
  const std::optional<Json::Value> identity = engine::parseJson(json);
  if (!identity || !identity->isObject()) return;

  m_bIsNetLogin = readText(*identity, "userid", m_sUserId) && !m_sUserId.empty();
  if (m_sUserId.empty()) m_sUserId = m_sDefaultUserID;
  readText(*identity, "UserName", m_sUserName);
  readText(*identity, "SystemLanaguage", m_sSystemLanague);
  if (const Json::Value& mark = engine::jsonMember(*identity, "IsDebug"); mark.isInt64()) {
    m_bIsDebug = mark.asInt64() == kDebugMark;
  }
}

}  // namespace Vantor
