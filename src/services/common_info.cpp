#include "services/common_info.h"

#include "engine/io/json.h"

namespace Vantor {
namespace {

constexpr Json::Int64 kDebugMark = -1;

bool readText(const Json::Value& identity, const char* key, std::string& field) {
  const Json::Value& value = engine::jsonMember(identity, key);
  if (value.isString()) field = value.asString();
  return value.isString();
}

}  // namespace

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
