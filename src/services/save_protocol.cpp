#include "services/save_protocol.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <tuple>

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
                           m_sLocalData.empty() && local_.fit != Fit::Unreadable;
  if (neverPlayed && !Kesto_CommonInfo::isAnonymous()) SXAWRD_setLsardndLocalToDefault();
}

void Kesto_SavaDataListener::SXAWRD_loadLsardndData() {
  SXAWRD_initLsardndSavaData();
  judge(Side::Local);
  judge(Side::Cloud);
  const Side adopted = adoptOneCopy();
  keepAsideWhatIsWrittenOver(adopted);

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

void Kesto_SavaDataListener::judge(Side side) {
  const std::string& text = side == Side::Local ? m_sLocalData : m_sNetData;
  if (text.empty()) return;
  static constexpr Fit kFitOf[] = {Fit::Whole, Fit::InPart, Fit::Unreadable};  // by Soundness
  found(side).fit = kFitOf[static_cast<int>(soundnessOf(text))];
  if (side == Side::Local && local_.fit == Fit::Unreadable) setLocalCopyAside();
}

// A copy read in whole goes before one read in part, one with a version number before one without, and
// the higher version first. The cloud's goes first on a tie.
bool Kesto_SavaDataListener::ranksAbove(Side side, Side other) const {
  const Found &a = found(side), &b = found(other);
  const auto rank = [this](Side s, const Found& f) {
    return std::make_tuple(f.fit, f.numbered, versionOf(s));
  };
  return rank(side, a) > rank(other, b) || (side == Side::Cloud && rank(side, a) == rank(other, b));
}

// A copy that the object refuses gives way to the other one, and that to a fresh record.
Kesto_SavaDataListener::Side Kesto_SavaDataListener::adoptOneCopy() {
  const Side first = ranksAbove(Side::Cloud, Side::Local) ? Side::Cloud : Side::Local;
  const Side second = first == Side::Cloud ? Side::Local : Side::Cloud;
  for (const Side side : {first, second}) {
    if (found(side).fit >= Fit::InPart && tryCopy(side)) return side;
  }
  return Side::None;
}

bool Kesto_SavaDataListener::tryCopy(Side side) {
  if (SXAWRD_setLsardndDataWithJson(side == Side::Local ? m_sLocalData : m_sNetData)) return true;
  found(side).fit = Fit::Unreadable;
  if (side == Side::Local) setLocalCopyAside();
  return false;
}

// Before anything is saved over a copy, it is kept aside unless it was taken in whole or is merely older.
// The player hears only of copies that could not be read in whole; one whose version cannot be trusted,
// or that was stored in another form, is kept without a word.
void Kesto_SavaDataListener::keepAsideWhatIsWrittenOver(Side adopted) {
  for (const Side side : {Side::Local, Side::Cloud}) {
    const Found& copy = found(side);
    const bool damaged = copy.fit == Fit::Unreadable || copy.fit == Fit::InPart;
    const bool doubtfulVersion = !copy.numbered || versionOf(side) < 0;
    const bool quietly =
        copy.fit == Fit::Whole && (!copy.storedAsText || (side != adopted && doubtfulVersion));
    if (damaged || quietly) keptDamagedCopy_ |= keepAside(copy.stored) && damaged;
  }
}

// True when the text was written to the disk under a key of its own; false also when it was kept before.
bool Kesto_SavaDataListener::keepAside(const std::string& stored) {
  if (stored.empty()) return false;
  engine::Settings& settings = engine::settings();
  const std::string stem = Kesto_CommonInfo::m_sUserId + "_damaged";
  std::string key = stem;
  for (int copy = 2; settings.text(key, stored) != stored; ++copy) key = stem + std::to_string(copy);
  if (settings.contains(key)) return false;
  settings.setText(key, stored);
  if (!settings.flush()) return false;
  engine::logText("A saved game is kept in the settings under " + key + " before anything is saved over it");
  return true;
}

void Kesto_SavaDataListener::setLocalCopyAside() {
  local_.fit = Fit::Unreadable;
  m_nLocalVersion = 0;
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

// A local copy stored as an object rather than as a text is read only when it is a plain envelope.
bool Kesto_SavaDataListener::SXAWRD_getLsardndLocalData() {
  const engine::Settings& settings = engine::settings();
  const std::string& key = Kesto_CommonInfo::m_sUserId;
  const std::optional<std::string> other = settings.contains(key) ? std::nullopt : settings.nonText(key);
  const std::string stored = other.value_or(settings.text(key));
  Copy copy = unpack(stored);
  if (other && copy.kind != Copy::Kind::Envelope) copy = {Copy::Kind::Damaged, 0, {}};
  local_ = {stored, copy.kind == Copy::Kind::Damaged ? Fit::Unreadable : Fit::NoText, isNumbered(copy),
            !other};
  m_nLocalVersion = copy.kind == Copy::Kind::Bare ? kBareRecordVersion : copy.version;
  m_sLocalData = copy.text;
  if (copy.kind == Copy::Kind::Damaged) setLocalCopyAside();
  return copy.kind == Copy::Kind::Envelope;
}

// The anonymous player's copy stays where it is, so there is nothing of it to keep aside.
void Kesto_SavaDataListener::SXAWRD_setLsardndLocalToDefault() {
  const Copy copy = unpack(engine::settings().text(Kesto_CommonInfo::m_sDefaultUserID));
  local_ = {{}, Fit::NoText, isNumbered(copy)};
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

// A record without an envelope is older than any cloud copy, and none is taken for one.
bool Kesto_SavaDataListener::readCloudEnvelope(const std::string& stored) {
  const Copy copy = unpack(stored);
  const bool hasText = copy.kind == Copy::Kind::Envelope || copy.kind == Copy::Kind::Unnumbered;
  const bool damaged = copy.kind == Copy::Kind::Damaged || copy.kind == Copy::Kind::Bare;
  cloud_ = {stored, damaged ? Fit::Unreadable : Fit::NoText, isNumbered(copy)};
  m_nNetVersion = copy.version;
  m_sNetData = hasText ? copy.text : std::string();
  return copy.kind == Copy::Kind::Envelope;
}

}  // namespace Vantor
