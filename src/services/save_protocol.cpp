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

// A stored text, taken apart. Only an envelope has a version, and a damaged copy has no text. An
// unnumbered copy holds a text under a version that is missing or no whole number.
struct Copy {
  enum class Kind { Missing, Damaged, Bare, Unnumbered, Envelope };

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
  if (data.isString()) return {Copy::Kind::Unnumbered, 0, data.asString()};
  if (version.isNull() && data.isNull()) return {Copy::Kind::Bare, 0, stored};
  return {Copy::Kind::Damaged, 0, {}};  // half an envelope
}

bool isNumbered(const Copy& copy) { return copy.kind != Copy::Kind::Unnumbered; }
bool isTrusted(const Copy& copy) {
  return isNumbered(copy) && copy.kind != Copy::Kind::Damaged && copy.version >= 0;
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
  const Side adopted = adoptOneCopy();
  keepDamagedCopiesAside(adopted);

  // Counting on from an unreadable cloud copy lets the next saves outrank it.
  m_nCurrentVersion = std::max(m_nLocalVersion, m_nNetVersion);
  if (adopted == Side::Local && m_nNetVersion < m_nLocalVersion) {
    SXAWRD_savaLsardndNetData(m_nCurrentVersion, m_sLocalData);
  } else if (adopted == Side::Cloud && m_nLocalVersion < m_nNetVersion) {
    SXAWRD_savaLsardndLocalData(m_nCurrentVersion, m_sNetData);
  } else if (adopted == Side::None) {
    SXAWRD_setLsardndDataWithJson({});
  }
}

// The copy with the higher version goes first, the cloud's on a tie. A copy without a text, or with
// one that is no record, never goes at all; one without a version number goes after one with any.
// A copy that the object cannot read gives way to the other one, and that to a fresh record.
Kesto_SavaDataListener::Side Kesto_SavaDataListener::adoptOneCopy() {
  local_.soundness = m_sLocalData.empty() ? Soundness::Whole : soundnessOf(m_sLocalData);
  cloud_.soundness = m_sNetData.empty() ? Soundness::Whole : soundnessOf(m_sNetData);
  const auto counts = [](const std::string& text, const Reading& reading) {
    return !text.empty() && reading.soundness != Soundness::NotARecord;
  };
  if (!m_sLocalData.empty() && !counts(m_sLocalData, local_)) {
    local_.refused = true;
    setLocalCopyAside();
  }
  const bool localCounts = counts(m_sLocalData, local_), cloudCounts = counts(m_sNetData, cloud_);
  const bool cloudFirst =
      cloudCounts &&
      (!localCounts ||
       (cloud_.numbered != local_.numbered ? cloud_.numbered : m_nNetVersion >= m_nLocalVersion));
  for (const Side side : {cloudFirst ? Side::Cloud : Side::Local, cloudFirst ? Side::Local : Side::Cloud}) {
    if ((side == Side::Local ? localCounts : cloudCounts) && tryCopy(side)) return side;
  }
  return Side::None;
}

bool Kesto_SavaDataListener::tryCopy(Side side) {
  Reading& reading = side == Side::Local ? local_ : cloud_;
  if (SXAWRD_setLsardndDataWithJson(side == Side::Local ? m_sLocalData : m_sNetData)) return true;
  reading.refused = true;
  if (side == Side::Local) setLocalCopyAside();
  return false;
}

// Whatever the load found damaged, and did not take in whole, is kept before anything is saved over it.
void Kesto_SavaDataListener::keepDamagedCopiesAside(Side adopted) {
  for (const Side side : {Side::Local, Side::Cloud}) {
    const Reading& reading = side == Side::Local ? local_ : cloud_;
    const bool takenInWhole = side == adopted && reading.soundness == Soundness::Whole;
    const bool damaged = !reading.trusted || reading.refused || reading.soundness != Soundness::Whole;
    if (damaged && !takenInWhole) keepAside(reading.stored);
  }
}

void Kesto_SavaDataListener::keepAside(const std::string& stored) {
  if (stored.empty()) return;
  engine::Settings& settings = engine::settings();
  const std::string stem = Kesto_CommonInfo::m_sUserId + "_damaged";
  std::string key = stem;
  for (int copy = 2; settings.text(key, stored) != stored; ++copy) key = stem + std::to_string(copy);
  if (settings.contains(key)) return;
  settings.setText(key, stored);
  settings.flush();
  keptDamagedCopy_ = true;
  engine::logText("A saved game cannot be read in whole; it is kept in the settings under " + key);
}

void Kesto_SavaDataListener::setLocalCopyAside() {
  keepAside(local_.stored);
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
  const std::string stored = engine::settings().text(Kesto_CommonInfo::m_sUserId);
  const Copy copy = unpack(stored);
  local_ = {stored, isNumbered(copy), isTrusted(copy)};
  m_nLocalVersion = copy.kind == Copy::Kind::Bare ? kBareRecordVersion : copy.version;
  m_sLocalData = copy.text;
  if (copy.kind == Copy::Kind::Damaged) setLocalCopyAside();
  return copy.kind == Copy::Kind::Envelope;
}

// The anonymous player's copy stays where it is, so there is nothing of it to keep aside.
void Kesto_SavaDataListener::SXAWRD_setLsardndLocalToDefault() {
  const Copy copy = unpack(engine::settings().text(Kesto_CommonInfo::m_sDefaultUserID));
  local_ = {{}, isNumbered(copy), isTrusted(copy)};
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
  const bool hasText = copy.kind == Copy::Kind::Envelope || copy.kind == Copy::Kind::Unnumbered;
  // A record without an envelope is older than any cloud copy, and none is taken for one.
  cloud_ = {stored, isNumbered(copy), isTrusted(copy) && copy.kind != Copy::Kind::Bare};
  m_nNetVersion = copy.version;
  m_sNetData = hasText ? copy.text : std::string();
  return copy.kind == Copy::Kind::Envelope;
}

}  // namespace Vantor
