#include "services/save_protocol.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/io/json.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "services/common_info.h"
#include "services/user_data_manager.h"

namespace Vantor {
namespace {

constexpr char kDataKey[] = "data";
constexpr char kVersionKey[] = "version";
constexpr char kLastUserKey[] = "LastLoginUser";
constexpr int kVersionsPerCloudSave = 10;
// Given to a save from before the envelope existed, so that it beats a young cloud copy.
constexpr int kBareRecordVersion = 100;

// A stored text, taken apart. Only an envelope has a version, and a damaged copy has no text.
struct Copy {
  enum class Kind { Missing, Damaged, Bare, Envelope };

  Kind kind = Kind::Missing;
  int version = 0;
  std::string text;
};

Copy unpack(const std::string& stored) {
  if (stored.empty()) return {};
  const std::optional<Json::Value> json = engine::parseJson(stored);
  // The parser stops after the first value, so what is left of a broken text may pass for a string or a
  // number.
  if (!json || !json->isObject()) return {Copy::Kind::Damaged, 0, {}};
  const Json::Value& version = engine::jsonMember(*json, kVersionKey);
  const Json::Value& data = engine::jsonMember(*json, kDataKey);
  if (version.isInt() && data.isString()) return {Copy::Kind::Envelope, version.asInt(), data.asString()};
  if (version.isNull() && data.isNull()) return {Copy::Kind::Bare, 0, stored};
  return {Copy::Kind::Damaged, 0, {}};  // half an envelope
}

std::string envelopeOf(int version, const std::string& text) {
  Json::Value envelope;
  envelope[kDataKey] = text;
  envelope[kVersionKey] = version;
  return engine::writeJson(envelope);
}

}  // namespace

void Kesto_SavaDataListener::SXAWRD_initLsardndSavaData() {
  Kesto_CommonInfo::SXAWRD_setLsardndCommonInfo(userDataManager().SXAWRD_getLsardndCommonInfo());
  if (Kesto_CommonInfo::isAnonymous()) {
    // Without the host's word on who plays, the last player goes on with their local copy.
    Kesto_CommonInfo::m_sUserId = engine::settings().text(kLastUserKey, Kesto_CommonInfo::m_sDefaultUserID);
    readCloudEnvelope({});
  } else {
    SXAWRD_getLsardndNetData();
  }
  SXAWRD_getLsardndLocalData();

  const bool neverPlayed = m_nNetVersion <= 0 && m_sNetData.empty() && m_nLocalVersion <= 0 &&
                           m_sLocalData.empty() && !localCopyDamaged_;
  if (neverPlayed && !Kesto_CommonInfo::isAnonymous()) SXAWRD_setLsardndLocalToDefault();
}

void Kesto_SavaDataListener::SXAWRD_loadLsardndData() {
  SXAWRD_initLsardndSavaData();
  // A local copy that was set aside as damaged gives way to any cloud text, whatever its version.
  const bool cloudFirst = m_nNetVersion > m_nLocalVersion ||
                          (!m_sNetData.empty() && (m_nNetVersion == m_nLocalVersion || localCopyDamaged_));
  // A copy that the object cannot read gives way to the other one, and that to a fresh record.
  const bool adopted =
      cloudFirst ? adoptCloudCopy() || adoptLocalCopy() : adoptLocalCopy() || adoptCloudCopy();
  if (!adopted) SXAWRD_setLsardndDataWithJson({});
}

bool Kesto_SavaDataListener::adoptLocalCopy() {
  // Counting on from an unreadable cloud copy lets the next saves outrank it.
  m_nCurrentVersion = std::max(m_nLocalVersion, m_nNetVersion);
  const bool cloudIsBehind = m_nNetVersion < m_nLocalVersion;
  if (!SXAWRD_setLsardndDataWithJson(m_sLocalData)) {
    setLocalCopyAside();
    return false;
  }
  if (cloudIsBehind) SXAWRD_savaLsardndNetData(m_nCurrentVersion, m_sLocalData);
  return true;
}

bool Kesto_SavaDataListener::adoptCloudCopy() {
  // Below the local version, which is 0 for a copy that was set aside, no save would be written.
  m_nCurrentVersion = std::max(m_nLocalVersion, m_nNetVersion);
  if (!SXAWRD_setLsardndDataWithJson(m_sNetData)) return false;
  if (m_nLocalVersion < m_nNetVersion) SXAWRD_savaLsardndLocalData(m_nCurrentVersion, m_sNetData);
  return true;
}

// The damaged text reaches the disk in the same write as whatever replaces it.
void Kesto_SavaDataListener::setLocalCopyAside() {
  engine::Settings& settings = engine::settings();
  const std::string stored = settings.text(Kesto_CommonInfo::m_sUserId);
  const std::string stem = Kesto_CommonInfo::m_sUserId + "_damaged";
  std::string key = stem;
  for (int copy = 2; settings.text(key, stored) != stored; ++copy) key = stem + std::to_string(copy);
  settings.setText(key, stored);
  engine::logText("The saved game cannot be read; it is kept in the settings under " + key);

  localCopyDamaged_ = true;
  m_nLocalVersion = 0;
  m_nCurrentVersion = std::max(m_nCurrentVersion, m_nLocalVersion);
  m_sLocalData.clear();
}

void Kesto_SavaDataListener::SXAWRD_savaLsardndData(int versions) {
  const std::int64_t raised = std::int64_t{m_nCurrentVersion} + versions;
  m_nCurrentVersion = static_cast<int>(std::clamp<std::int64_t>(raised, INT_MIN, INT_MAX));
  const std::string text = SXAWRD_getLsardndJsonData();
  // Compared unclamped, so that saving goes on at the highest version.
  if (m_nLocalVersion < raised) SXAWRD_savaLsardndLocalData(m_nCurrentVersion, text);
  if (raised - m_nNetVersion >= kVersionsPerCloudSave || raised > INT_MAX) {
    SXAWRD_savaLsardndNetData(m_nCurrentVersion, text);
  }
}

void Kesto_SavaDataListener::SXAWRD_savaLsardndJsonDataFromLua(std::string text) {
  m_sLuaData = std::move(text);
  SXAWRD_savaLsardndData();
}

bool Kesto_SavaDataListener::SXAWRD_savaLsardndLocalData(int version, const std::string& text) {
  m_nLocalVersion = version;
  m_sLocalData = text;
  engine::Settings& settings = engine::settings();
  settings.setText(Kesto_CommonInfo::m_sUserId, envelopeOf(version, text));
  if (!Kesto_CommonInfo::isAnonymous()) settings.setText(kLastUserKey, Kesto_CommonInfo::m_sUserId);
  return settings.flush();
}

bool Kesto_SavaDataListener::SXAWRD_getLsardndLocalData() {
  const Copy copy = unpack(engine::settings().text(Kesto_CommonInfo::m_sUserId));
  m_nLocalVersion = copy.kind == Copy::Kind::Bare ? kBareRecordVersion : copy.version;
  m_sLocalData = copy.text;
  if (copy.kind == Copy::Kind::Damaged) setLocalCopyAside();
  return copy.kind == Copy::Kind::Envelope;
}

void Kesto_SavaDataListener::SXAWRD_setLsardndLocalToDefault() {
  const Copy copy = unpack(engine::settings().text(Kesto_CommonInfo::m_sDefaultUserID));
  m_nLocalVersion = copy.version;
  m_sLocalData = copy.text;
}

bool Kesto_SavaDataListener::SXAWRD_savaLsardndNetData(int version, const std::string& text) {
  if (Kesto_CommonInfo::isAnonymous()) return false;
  m_nNetVersion = version;
  m_sNetData = text;
  return userDataManager().SXAWRD_savaLsardndData(envelopeOf(version, text), version);
}

bool Kesto_SavaDataListener::SXAWRD_getLsardndNetData() {
  return readCloudEnvelope(userDataManager().SXAWRD_getLsardndNetSavaData());
}

void Kesto_SavaDataListener::SXAWRD_setLsardndNetData(const std::string& envelope) {
  readCloudEnvelope(envelope);
  m_nNetVersion = std::max(m_nNetVersion, 0);
}

bool Kesto_SavaDataListener::readCloudEnvelope(const std::string& stored) {
  const Copy copy = unpack(stored);
  const bool isEnvelope = copy.kind == Copy::Kind::Envelope;
  m_nNetVersion = copy.version;
  m_sNetData = isEnvelope ? copy.text : std::string();
  return isEnvelope;
}

}  // namespace Vantor
