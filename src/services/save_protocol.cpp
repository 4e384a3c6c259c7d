#include "services/save_protocol.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <tuple>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "services/common_info.h"
#include "services/settings_keys.h"
#include "services/user_data_manager.h"

namespace Vantor {
namespace {

constexpr char kDataKey[] = "data";
constexpr char kVersionKey[] = "version";
constexpr const char* kLastUserKey = settings_keys::kLastLoginUser;
constexpr int kVersionsPerCloudSave = 10;
// Beyond this many kept copies of one player's saves, more are not kept, and not saved over either.
constexpr int kMostKeptCopies = 1000;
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

std::string localKey() { return Kesto_CommonInfo::settingsKeyOf(Kesto_CommonInfo::m_sUserId); }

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
  readPreviousLocalCopy();
  const Adopted adopted = adopt();
  keepAsideWhatIsWrittenOver(adopted.side);
  noteWhatTheLoadKept(adopted);

  // Counting on from an unreadable cloud copy lets the next saves outrank it.
  m_nCurrentVersion = std::max(m_nLocalVersion, m_nNetVersion);
  if (readable(Side::Previous)) m_nCurrentVersion = std::max(m_nCurrentVersion, previousVersion_);
  bringCopiesUpToDate(adopted);
}

void Kesto_SavaDataListener::judge(Side side) {
  const std::string& text = textOf(side);
  if (text.empty()) return;
  static constexpr Fit kFitOf[] = {Fit::Unreadable, Fit::Unreadable, Fit::InPart, Fit::Whole};  // by Soundness
  found(side).fit = kFitOf[static_cast<int>(soundnessOf(text))];
  if (side == Side::Local && local_.fit == Fit::Unreadable) setLocalCopyAside();
}

// A local copy that cannot be read in whole, or that is gone from a file that still reads, has beside it the
// one saved before it, in the settings file's last good generation, which then competes with the other two.
// The game never removes a player's copy, so one that is gone was lost with a damaged byte of its key. It is
// read from there, not kept aside: the next replace of the file takes its place only after the load has
// written whatever it adopted.
void Kesto_SavaDataListener::readPreviousLocalCopy() {
  const bool gone = local_.stored.empty() && m_sLocalData.empty();
  const bool damaged = local_.fit == Fit::Unreadable || local_.fit == Fit::InPart;
  if (!gone && (local_.stored.empty() || !damaged)) return;
  const std::optional<std::string> stored = engine::settings().textInPreviousGeneration(localKey());
  if (!stored || *stored == local_.stored) return;
  const Copy copy = unpack(*stored);
  if (copy.kind == Copy::Kind::Missing || copy.kind == Copy::Kind::Damaged) return;
  previous_ = {*stored, Fit::NoText, isNumbered(copy)};
  previousVersion_ = copy.kind == Copy::Kind::Bare ? kBareRecordVersion : copy.version;
  previousData_ = copy.text;
  judge(Side::Previous);
}

// A readable copy goes before one that is not, one with a version number before one without, and the
// higher version first. On a tie the cloud's goes first, and the previous local copy last.
bool Kesto_SavaDataListener::ranksAbove(Side side, Side other) const {
  const auto rank = [this](Side s) {
    const int onATie = s == Side::Cloud ? 2 : s == Side::Local ? 1 : 0;
    return std::make_tuple(readable(s), found(s).numbered, versionOf(s), onATie);
  };
  return rank(side) > rank(other);
}

// The copies are tried from the highest rank down, and the first that the object takes in is adopted. When it
// is read only in part, the next readable copy below it is applied under it first, so that what it refuses
// keeps that copy's value. A copy that the object refuses gives way to the next one, and the last to a fresh
// record.
Kesto_SavaDataListener::Adopted Kesto_SavaDataListener::adopt() {
  std::array<Side, 3> ranked{Side::Cloud, Side::Local, Side::Previous};
  std::sort(ranked.begin(), ranked.end(), [this](Side a, Side b) { return ranksAbove(a, b); });
  for (auto newer = ranked.begin(); newer != ranked.end(); ++newer) {
    if (!readable(*newer)) continue;
    Side underneath = Side::None;
    for (auto older = newer + 1; found(*newer).fit == Fit::InPart && older != ranked.end(); ++older) {
      if (readable(*older) && tryCopy(*older)) {
        underneath = *older;
        break;
      }
    }
    if (tryCopy(*newer)) return {*newer, underneath != Side::None};
    if (underneath != Side::None) return {underneath, false};
  }
  return {};
}

bool Kesto_SavaDataListener::tryCopy(Side side) {
  if (SXAWRD_setLsardndDataWithJson(textOf(side))) return true;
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
    if (damaged || quietly) keptDamagedCopy_ |= keepAside(copy.stored) == Kept::Now && damaged;
  }
  // The settings' generation before goes with their next replace, and with it what this one holds unread.
  if (previous_.fit == Fit::InPart) keptDamagedCopy_ |= keepAside(previous_.stored) == Kept::Now;
}

// A settings file that could not be read took the local copy with it, and was kept aside whole.
void Kesto_SavaDataListener::noteWhatTheLoadKept(Adopted adopted) {
  const bool lostWithTheFile = engine::settings().recovery() == engine::Settings::Recovery::StartedEmpty;
  if (!keptDamagedCopy_ && !lostWithTheFile && adopted.side != Side::Previous) return;
  if (adopted.side == Side::None) {
    notices_.push_back(Notice::NothingRead);
  } else if (found(adopted.side).fit == Fit::InPart) {
    notices_.push_back(adopted.overOlder ? Notice::ReadInPartOverOlder : Notice::ReadInPart);
  } else {
    static constexpr Notice kWholeFrom[] = {Notice::NothingRead, Notice::CloudCopyDamaged,
                                            Notice::LocalCopyDamaged, Notice::FromPreviousLocal};  // by Side
    notices_.push_back(kWholeFrom[static_cast<int>(adopted.side)]);
  }
}

// A copy read in whole is written where the other copy is older. What was read only in part is written
// back as the object now holds it, at the version it was found at, so that both copies are whole again.
void Kesto_SavaDataListener::bringCopiesUpToDate(Adopted adopted) {
  if (adopted.side == Side::None) {
    SXAWRD_setLsardndDataWithJson({});
  } else if (found(adopted.side).fit == Fit::InPart) {
    const std::string text = SXAWRD_getLsardndJsonData();
    SXAWRD_savaLsardndLocalData(m_nCurrentVersion, text);
    SXAWRD_savaLsardndNetData(m_nCurrentVersion, text);
  } else if (adopted.side == Side::Local && m_nNetVersion < m_nLocalVersion) {
    SXAWRD_savaLsardndNetData(m_nCurrentVersion, m_sLocalData);
  } else if (adopted.side == Side::Cloud && m_nLocalVersion < m_nNetVersion) {
    SXAWRD_savaLsardndLocalData(m_nCurrentVersion, m_sNetData);
  } else if (adopted.side == Side::Previous) {
    SXAWRD_savaLsardndLocalData(m_nCurrentVersion, previousData_);
    if (m_nNetVersion < previousVersion_) SXAWRD_savaLsardndNetData(m_nCurrentVersion, previousData_);
  }
}

// Kept copies are files of their own beside the settings, one for each distinct text and never written over:
// "kept_save_<player>_1.txt", "kept_save_<player>_2.txt" and so on.
Kesto_SavaDataListener::Kept Kesto_SavaDataListener::keepAside(const std::string& stored) {
  if (stored.empty()) return Kept::Before;
  const std::string stem = engine::files().writableFolder() + "kept_save_" +
                           engine::escapeFileName(Kesto_CommonInfo::m_sUserId) + "_";
  for (int number = 1; number <= kMostKeptCopies; ++number) {
    const std::string path = stem + std::to_string(number) + ".txt";
    const engine::FileRead file = engine::readRegularFile(path, stored.size());
    if (file.outcome == engine::FileRead::Read && file.bytes == stored) return Kept::Before;
    if (file.outcome != engine::FileRead::Missing) continue;
    if (!engine::writeFile(path, stored)) break;
    engine::logText("A saved game is kept in " + path + " before anything is saved over it");
    return Kept::Now;
  }
  engine::logText("A saved game could not be kept aside; what it holds is not saved over");
  return Kept::Failed;
}

Kesto_SavaDataListener::Found& Kesto_SavaDataListener::found(Side side) {
  return side == Side::Local ? local_ : side == Side::Cloud ? cloud_ : previous_;
}

const Kesto_SavaDataListener::Found& Kesto_SavaDataListener::found(Side side) const {
  return side == Side::Local ? local_ : side == Side::Cloud ? cloud_ : previous_;
}

int Kesto_SavaDataListener::versionOf(Side side) const {
  return side == Side::Local ? m_nLocalVersion : side == Side::Cloud ? m_nNetVersion : previousVersion_;
}

const std::string& Kesto_SavaDataListener::textOf(Side side) const {
  return side == Side::Local ? m_sLocalData : side == Side::Cloud ? m_sNetData : previousData_;
}

void Kesto_SavaDataListener::setLocalCopyAside() {
  local_.fit = Fit::Unreadable;
  m_nLocalVersion = 0;
  m_sLocalData.clear();
}

void Kesto_SavaDataListener::SXAWRD_savaLsardndData(int versions) {
  std::int64_t raised = std::int64_t{m_nCurrentVersion} + versions;
  const std::string text = SXAWRD_getLsardndJsonData();
  const bool localMayBeWritten = keepAsideANewerCopy(Side::Local, raised);
  const bool cloudDue = !Kesto_CommonInfo::isAnonymous() &&
                        (raised - m_nNetVersion >= kVersionsPerCloudSave || raised > INT_MAX);
  const bool cloudMayBeWritten = cloudDue && keepAsideANewerCopy(Side::Cloud, raised);
  m_nCurrentVersion = static_cast<int>(std::clamp<std::int64_t>(raised, INT_MIN, INT_MAX));
  // Compared unclamped, so that saving goes on at the highest version.
  if (localMayBeWritten && m_nLocalVersion < raised) SXAWRD_savaLsardndLocalData(m_nCurrentVersion, text);
  if (cloudMayBeWritten) SXAWRD_savaLsardndNetData(m_nCurrentVersion, text);
}

// A record that someone else stored in a copy's place since this game read or wrote it, at a higher version
// than this game's, is kept aside before it is written over, and the save goes on above its version. False
// when it could not be kept, and so must not be written over.
bool Kesto_SavaDataListener::keepAsideANewerCopy(Side side, std::int64_t& version) {
  const std::optional<std::string> stored =
      side == Side::Local ? engine::settings().textOnDisk(localKey())
                          : std::optional(userDataManager().SXAWRD_getLsardndNetSavaData());
  if (!stored || *stored == found(side).stored) return true;
  const Copy copy = unpack(*stored);
  const int storedVersion =
      copy.kind == Copy::Kind::Bare && side == Side::Local ? kBareRecordVersion : copy.version;
  const bool isRecord = copy.kind == Copy::Kind::Envelope || copy.kind == Copy::Kind::Unnumbered ||
                        (copy.kind == Copy::Kind::Bare && side == Side::Local);
  if (!isRecord || storedVersion <= versionOf(side)) return true;
  const Kept kept = keepAside(*stored);
  if (kept == Kept::Failed) return false;
  if (kept == Kept::Now) notices_.push_back(Notice::NewerCopyKept);
  found(side).stored = *stored;
  version = std::max<std::int64_t>(version, std::int64_t{storedVersion} + 1);
  return true;
}

void Kesto_SavaDataListener::SXAWRD_savaLsardndJsonDataFromLua(std::string text) {
  m_sLuaData = std::move(text);
  SXAWRD_savaLsardndData();
}

bool Kesto_SavaDataListener::SXAWRD_savaLsardndLocalData(int version, const std::string& text) {
  m_nLocalVersion = version;
  m_sLocalData = text;
  local_.stored = envelopeOf(version, text);
  engine::Settings& settings = engine::settings();
  settings.setText(localKey(), local_.stored);
  if (!Kesto_CommonInfo::isAnonymous()) settings.setText(kLastUserKey, Kesto_CommonInfo::m_sUserId);
  return settings.flush();
}

// A local copy stored as an object rather than as a text is read only when it is a plain envelope.
bool Kesto_SavaDataListener::SXAWRD_getLsardndLocalData() {
  const engine::Settings& settings = engine::settings();
  const std::string key = localKey();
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
  const std::string key = Kesto_CommonInfo::settingsKeyOf(Kesto_CommonInfo::m_sDefaultUserID);
  const Copy copy = unpack(engine::settings().text(key));
  local_ = {{}, Fit::NoText, isNumbered(copy)};
  m_nLocalVersion = copy.version;
  m_sLocalData = copy.text;
}

bool Kesto_SavaDataListener::SXAWRD_savaLsardndNetData(int version, const std::string& text) {
  if (Kesto_CommonInfo::isAnonymous()) return false;
  m_nNetVersion = version;
  m_sNetData = text;
  cloud_.stored = envelopeOf(version, text);
  return userDataManager().SXAWRD_savaLsardndData(cloud_.stored, version);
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
