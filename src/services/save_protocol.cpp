#include "services/save_protocol.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/kept_files.h"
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
// The kept copies of one player's saves; a new one takes the place of the oldest.
constexpr int kKeptCopiesPerPlayer = 5;
// Given to a save from before the envelope existed, so that it beats a young cloud copy.
constexpr int kBareRecordVersion = 100;

using Copy = Kesto_SavaDataListener::Copy;
using Soundness = Kesto_SavaDataListener::Soundness;

// Where a stored text was found, which decides what a record without an envelope counts as.
enum class Source { Local, Anonymous, Cloud };

// Takes a stored text apart, before the object has judged the save text in it. A text that is no envelope,
// or half of one, holds no save text and is no record. An envelope whose version is missing or no whole
// number holds its text at version 0, unnumbered. A bare record, stored before the envelope existed, is the
// local copy at a version that beats a young cloud copy, the anonymous player's at version 0, and in the
// cloud no record.
Copy unpack(const std::string& stored, Source source) {
  Copy copy;
  copy.stored = stored;
  copy.version = 0;
  if (stored.empty()) return copy;
  const auto noRecord = [&copy] {
    copy.read = Soundness::NotARecord;
    return copy;
  };
  const std::optional<Json::Value> json = engine::parseJson(stored);
  // The parser stops after the first value, so what is left of a broken text may pass for a string or a
  // number.
  if (!json || !json->isObject()) return noRecord();
  const Json::Value& version = engine::jsonMember(*json, kVersionKey);
  const Json::Value& data = engine::jsonMember(*json, kDataKey);
  if (data.isString()) {
    copy.data = data.asString();
    copy.numbered = version.isInt();
    if (copy.numbered) copy.version = version.asInt();
    return copy;
  }
  if (!version.isNull() || !data.isNull() || source == Source::Cloud) return noRecord();
  copy.bare = true;
  copy.data = stored;
  if (source == Source::Local) copy.version = kBareRecordVersion;
  return copy;
}

bool isEnvelope(const Copy& copy) {
  return !copy.stored.empty() && copy.read != Soundness::NotARecord && copy.numbered && !copy.bare;
}

// The copy as this game writes it.
Copy written(int version, const std::string& text) {
  Copy copy;
  copy.data = text;
  copy.version = version;
  copy.read = Soundness::Whole;
  Json::Value envelope;
  envelope[kDataKey] = text;
  envelope[kVersionKey] = version;
  copy.stored = engine::writeJson(envelope);
  return copy;
}

std::string localKey() { return Kesto_CommonInfo::settingsKeyOf(Kesto_CommonInfo::m_sUserId); }

// The current player's kept copies: "kept_save_<player>_1.txt", "kept_save_<player>_2.txt" and so on, beside
// the settings.
engine::KeptFiles keptCopies() {
  return engine::KeptFiles({engine::files().writableFolder() + "kept_save_" +
                                Kesto_CommonInfo::fileNameOf(Kesto_CommonInfo::m_sUserId),
                            "_", ".txt", true},
                           kKeptCopiesPerPlayer);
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

  const bool neverPlayed = m_cNet.version <= 0 && m_cNet.data.empty() && m_cLocal.version <= 0 &&
                           m_cLocal.data.empty() && m_cLocal.read != Soundness::NotARecord;
  if (!neverPlayed || Kesto_CommonInfo::isAnonymous()) return;
  // A player whose copy the settings' generation before holds has played here, and lost that copy with a
  // damaged byte of its key or with the file: they go on from it, not from the anonymous player's.
  readPreviousLocalCopy();
  if (previous_.stored.empty()) SXAWRD_setLsardndLocalToDefault();
}

void Kesto_SavaDataListener::SXAWRD_loadLsardndData() {
  SXAWRD_initLsardndSavaData();
  judge(m_cLocal);
  judge(m_cNet);
  readPreviousLocalCopy();
  const Adopted adopted = adopt();
  const bool allKept = keepAsideWhatIsWrittenOver(adopted.copy);
  noteWhatTheLoadKept(adopted, allKept);

  // Counting on from an unreadable cloud copy lets the next saves outrank it.
  m_nCurrentVersion = std::max(m_cLocal.version, m_cNet.version);
  if (readable(previous_)) m_nCurrentVersion = std::max(m_nCurrentVersion, previous_.version);
  bringCopiesUpToDate(adopted);
}

void Kesto_SavaDataListener::judge(Copy& copy) {
  if (copy.data.empty()) return;
  copy.read = soundnessOf(copy.data);
  if (!readable(copy)) refuse(copy);
}

// A local copy that is no record counts as none, so that the copy adopted is written in its place. A cloud
// copy keeps its version, so that the saves go on above it.
void Kesto_SavaDataListener::refuse(Copy& copy) {
  copy.read = Soundness::NotARecord;
  if (&copy != &m_cLocal) return;
  copy.version = 0;
  copy.data.clear();
}

// A local copy that cannot be read in whole, or that is gone from a file that still reads, has beside it the
// one saved before it, in the settings file's last good generation, which then competes with the other two.
// The game never removes a player's copy, so one that is gone was lost with a damaged byte of its key or with
// the file. Read in whole, it is not kept aside: the next replace of the file takes its place only after the
// load has written whatever it adopted.
void Kesto_SavaDataListener::readPreviousLocalCopy() {
  const bool gone = m_cLocal.stored.empty() && m_cLocal.data.empty();
  const bool damaged = m_cLocal.read == Soundness::NotARecord || m_cLocal.read == Soundness::PartlyRead;
  if (previousRead_ || (!gone && (m_cLocal.stored.empty() || !damaged))) return;
  previousRead_ = true;
  const engine::Settings& settings = engine::settings();
  std::optional<std::string> stored = settings.textInPreviousGeneration(localKey());
  // Where an earlier build stored it under the id itself, only a record there is the player's.
  const std::string earlier = Kesto_CommonInfo::earlierSettingsKeyOf(Kesto_CommonInfo::m_sUserId);
  const bool underTheEarlierKey = !stored && !earlier.empty();
  if (underTheEarlierKey) stored = settings.textInPreviousGeneration(earlier);
  if (!stored || *stored == m_cLocal.stored) return;
  Copy copy = unpack(*stored, Source::Local);
  if (copy.stored.empty() || (underTheEarlierKey && copy.read == Soundness::NotARecord)) return;
  // One that is no record is never adopted, but kept aside, since the next replace takes it away.
  previous_ = std::move(copy);
  judge(previous_);
}

// A readable copy goes before one that is not, one with a version number before one without, and the
// higher version first. At one version a copy read in whole goes before one read in part; beyond that the
// cloud's goes first, and the previous local copy last.
bool Kesto_SavaDataListener::ranksAbove(const Copy& copy, const Copy& other) const {
  const auto rank = [this](const Copy& c) {
    const int onATie = &c == &m_cNet ? 2 : &c == &m_cLocal ? 1 : 0;
    return std::make_tuple(readable(c), c.numbered, c.version, c.read == Soundness::Whole, onATie);
  };
  return rank(copy) > rank(other);
}

// The copies are tried from the highest rank down, and the first that the object takes in is adopted. When it
// is read only in part, the next readable copy below it is applied under it first, so that what it refuses
// keeps that copy's value. A copy that the object refuses gives way to the next one, and the last to a fresh
// record.
Kesto_SavaDataListener::Adopted Kesto_SavaDataListener::adopt() {
  std::array<Copy*, 3> ranked{&m_cNet, &m_cLocal, &previous_};
  std::sort(ranked.begin(), ranked.end(),
            [this](const Copy* a, const Copy* b) { return ranksAbove(*a, *b); });
  for (auto newer = ranked.begin(); newer != ranked.end(); ++newer) {
    if (!readable(**newer)) continue;
    const Copy* underneath = nullptr;
    for (auto older = newer + 1; (*newer)->read == Soundness::PartlyRead && older != ranked.end(); ++older) {
      if (readable(**older) && tryCopy(**older)) {
        underneath = *older;
        break;
      }
    }
    if (tryCopy(**newer)) return {*newer, underneath != nullptr};
    if (underneath) return {underneath, false};
  }
  return {};
}

bool Kesto_SavaDataListener::tryCopy(Copy& copy) {
  if (SXAWRD_setLsardndDataWithJson(copy.data)) return true;
  refuse(copy);
  return false;
}

// Before anything is saved over a copy, it is kept aside unless it was taken in whole or is merely older.
// The player hears only of copies that could not be read in whole; one whose version cannot be trusted,
// or that was stored in another form, is kept without a word. False when one of them could not be kept.
bool Kesto_SavaDataListener::keepAsideWhatIsWrittenOver(const Copy* adopted) {
  bool allKept = true;
  const auto keep = [this, &allKept](Copy& copy, bool damaged, bool quietly) {
    copy.toBeKept = damaged || quietly;
    const Outcome outcome = keepAside(copy);
    keptDamagedCopy_ |= outcome == Outcome::Kept && damaged;
    allKept &= outcome != Outcome::Failed;
  };
  for (Copy* copy : {&m_cLocal, &m_cNet}) {
    const bool damaged = copy->read == Soundness::NotARecord || copy->read == Soundness::PartlyRead;
    const bool doubtfulVersion = !copy->numbered || copy->version < 0;
    const bool quietly =
        copy->read == Soundness::Whole && (!copy->storedAsText || (copy != adopted && doubtfulVersion));
    keep(*copy, damaged, quietly);
  }
  // The settings' generation before goes with their next replace, and with it what this one holds unread.
  keep(previous_, previous_.read == Soundness::PartlyRead || previous_.read == Soundness::NotARecord, false);
  return allKept;
}

// A settings file that could not be read was kept aside whole; the local copy went with it, or came from its
// generation before, which the settings read in its place. One that was gone left the local copy in that
// generation too. Where a copy could not be kept, the player has heard so, and hears nothing that says it
// was.
void Kesto_SavaDataListener::noteWhatTheLoadKept(Adopted adopted, bool allKept) {
  using Recovery = engine::Settings::Recovery;
  const Recovery recovery = engine::settings().recovery();
  // Of the damaged file itself, which was kept whatever became of the copies in it. A generation before that
  // held nothing of the player left them nothing to go back to.
  if (recovery == Recovery::FromPreviousGeneration) {
    tell(!adopted.copy             ? Notice::NothingRead
         : adopted.copy == &m_cNet ? Notice::LocalCopyDamaged
                                   : Notice::FromPreviousLocal);
  }
  if (!allKept) return;
  const bool lostWithTheFile = recovery == Recovery::StartedEmpty;
  const bool localForAMissingFile =
      recovery == Recovery::FromPreviousForMissing && adopted.copy == &m_cLocal && !m_cLocal.stored.empty();
  if (!keptDamagedCopy_ && !lostWithTheFile && adopted.copy != &previous_ && !localForAMissingFile) return;
  if (!adopted.copy) {
    tell(Notice::NothingRead);
  } else if (adopted.copy->read == Soundness::PartlyRead) {
    tell(adopted.overOlder ? Notice::ReadInPartOverOlder : Notice::ReadInPart);
  } else if (adopted.copy == &m_cLocal) {
    if (keptDamagedCopy_) tell(Notice::CloudCopyDamaged);
    if (localForAMissingFile) tell(Notice::PreviousForMissing);
  } else if (adopted.copy == &m_cNet) {
    tell(Notice::LocalCopyDamaged);
  } else {
    // A copy that is gone from a file that still reads, or with the file, left nothing damaged to keep.
    tell(m_cLocal.stored.empty() ? Notice::PreviousForMissing : Notice::FromPreviousLocal);
  }
}

void Kesto_SavaDataListener::tell(Notice notice) {
  if (std::find(notices_.begin(), notices_.end(), notice) == notices_.end()) notices_.push_back(notice);
}

// A copy read in whole is written where the other copy is older. What was read only in part is written
// back as the object now holds it, at the version it was found at, so that both copies are whole again.
void Kesto_SavaDataListener::bringCopiesUpToDate(Adopted adopted) {
  if (!adopted.copy) {
    SXAWRD_setLsardndDataWithJson({});
  } else if (adopted.copy->read == Soundness::PartlyRead) {
    const std::string text = SXAWRD_getLsardndJsonData();
    SXAWRD_savaLsardndLocalData(m_nCurrentVersion, text);
    SXAWRD_savaLsardndNetData(m_nCurrentVersion, text);
  } else if (adopted.copy == &m_cLocal && m_cNet.version < m_cLocal.version) {
    SXAWRD_savaLsardndNetData(m_nCurrentVersion, m_cLocal.data);
  } else if (adopted.copy == &m_cNet && m_cLocal.version < m_cNet.version) {
    SXAWRD_savaLsardndLocalData(m_nCurrentVersion, m_cNet.data);
  } else if (adopted.copy == &previous_) {
    SXAWRD_savaLsardndLocalData(m_nCurrentVersion, previous_.data);
    if (m_cNet.version < previous_.version) SXAWRD_savaLsardndNetData(m_nCurrentVersion, previous_.data);
  }
}

// Keeps the copy's text aside, in a file of its own, when it is to be kept before anything is written over
// it. A copy that cannot be kept stays to be kept, and the player hears of it once.
engine::KeptFiles::Outcome Kesto_SavaDataListener::keepAside(Copy& copy) {
  if (!copy.toBeKept || copy.stored.empty()) {
    copy.toBeKept = false;
    return Outcome::KeptBefore;
  }
  engine::KeptFiles kept = keptCopies();
  const Outcome outcome = kept.keep(copy.stored);
  if (outcome == Outcome::Failed) {
    engine::logText("A saved game of " + Kesto_CommonInfo::m_sUserId + " could not be kept aside in " +
                    engine::files().writableFolder() + "; it is not saved over until it has been kept");
    if (!std::exchange(toldOfACopyNotKept_, true)) notices_.push_back(Notice::CopyNotKept);
    return outcome;
  }
  copy.toBeKept = false;
  if (outcome == Outcome::Kept) {
    engine::logText("A saved game is kept in " + kept.path() + " before anything is saved over it");
  }
  return outcome;
}

void Kesto_SavaDataListener::SXAWRD_savaLsardndData(int versions) {
  std::int64_t raised = std::int64_t{m_nCurrentVersion} + versions;
  const std::string text = SXAWRD_getLsardndJsonData();
  // A copy is kept aside before anything is written over it, and the saves go on above its version.
  const auto clearToWriteOver = [this, &raised](Copy& copy) {
    if (!copy.toBeKept) return true;
    const Outcome kept = keepAside(copy);
    if (kept == Outcome::Kept && copy.newerAtASave) tell(Notice::NewerCopyKept);
    if (kept == Outcome::Failed) return false;
    raised = std::max<std::int64_t>(raised, std::int64_t{copy.version} + 1);
    return true;
  };
  takeInANewerRecord(m_cLocal, engine::settings().textOnDisk(localKey()), true);
  const bool localMayBeWritten = clearToWriteOver(m_cLocal);
  const bool cloudDue = !Kesto_CommonInfo::isAnonymous() &&
                        (raised - m_cNet.version >= kVersionsPerCloudSave || raised > INT_MAX);
  if (cloudDue) takeInANewerRecord(m_cNet, userDataManager().SXAWRD_getLsardndNetSavaData(), false);
  const bool cloudMayBeWritten = cloudDue && clearToWriteOver(m_cNet);
  m_nCurrentVersion = static_cast<int>(std::clamp<std::int64_t>(raised, INT_MIN, INT_MAX));
  // Compared unclamped, so that saving goes on at the highest version.
  if (localMayBeWritten && m_cLocal.version < raised) SXAWRD_savaLsardndLocalData(m_nCurrentVersion, text);
  if (cloudMayBeWritten) SXAWRD_savaLsardndNetData(m_nCurrentVersion, text);
}

// Takes in, as the copy, a record that someone else stored in its place since this game read or wrote it
// there: at a higher version than the copy's, or at the same version with another save text, as another
// device that went on from the same save leaves it. It is to be kept aside before anything is written over
// it. At the highest version every save of this game is stored at that version too, so there a text that a
// failed write left behind tells nothing of another device.
bool Kesto_SavaDataListener::takeInANewerRecord(Copy& copy, const std::optional<std::string>& stored,
                                                bool bareIsARecord) {
  if (!stored || *stored == copy.stored) return false;
  Copy found = unpack(*stored, bareIsARecord ? Source::Local : Source::Cloud);
  const bool another = found.version > copy.version ||
                       (found.version == copy.version && copy.version < INT_MAX && found.data != copy.data);
  if (found.stored.empty() || found.read == Soundness::NotARecord || !another) return false;
  found.toBeKept = true;
  found.newerAtASave = true;
  copy = std::move(found);
  return true;
}

void Kesto_SavaDataListener::SXAWRD_savaLsardndJsonDataFromLua(std::string text) {
  m_sLuaData = std::move(text);
  SXAWRD_savaLsardndData();
}

bool Kesto_SavaDataListener::SXAWRD_savaLsardndLocalData(int version, const std::string& text) {
  if (keepAside(m_cLocal) == Outcome::Failed) return false;
  m_cLocal = written(version, text);
  engine::Settings& settings = engine::settings();
  settings.setText(localKey(), m_cLocal.stored);
  if (!Kesto_CommonInfo::isAnonymous()) settings.setText(kLastUserKey, Kesto_CommonInfo::m_sUserId);
  return settings.flush();
}

// A local copy stored as an object rather than as a text is read only when it is a plain envelope.
bool Kesto_SavaDataListener::SXAWRD_getLsardndLocalData() {
  engine::Settings& settings = engine::settings();
  const std::string key = localKey();
  const std::optional<std::string> other = settings.contains(key) ? std::nullopt : settings.nonText(key);
  if (!settings.contains(key) && !other) takeOverTheEarlierKey(key);
  m_cLocal = unpack(other.value_or(settings.text(key)), Source::Local);
  m_cLocal.storedAsText = !other;
  if (other && !isEnvelope(m_cLocal)) refuse(m_cLocal);
  return isEnvelope(m_cLocal);
}

// Builds before the player keys were kept apart from the file's own stored the save of a player whose key now
// differs from their id under the id itself. Where the key holds nothing, a save record found there is moved
// under the key in one write, so that it is under one of the two whatever happens. Anything else there, such
// as another player's head picture, is left where it is.
void Kesto_SavaDataListener::takeOverTheEarlierKey(const std::string& key) {
  engine::Settings& settings = engine::settings();
  const std::string earlier = Kesto_CommonInfo::earlierSettingsKeyOf(Kesto_CommonInfo::m_sUserId);
  if (earlier.empty() || !settings.contains(earlier)) return;
  const std::string stored = settings.text(earlier);
  const Copy copy = unpack(stored, Source::Local);
  if (copy.stored.empty() || copy.read == Soundness::NotARecord) return;
  settings.setText(key, stored);
  settings.remove(earlier);
  if (settings.flush())
    engine::logText("A saved game stored under \"" + earlier + "\" is moved to \"" + key + "\"");
}

// The anonymous player's copy stays where it is, so there is nothing of it to keep aside.
void Kesto_SavaDataListener::SXAWRD_setLsardndLocalToDefault() {
  const std::string key = Kesto_CommonInfo::settingsKeyOf(Kesto_CommonInfo::m_sDefaultUserID);
  m_cLocal = unpack(engine::settings().text(key), Source::Anonymous);
  m_cLocal.stored.clear();
  m_cLocal.read = Soundness::Missing;
}

bool Kesto_SavaDataListener::SXAWRD_savaLsardndNetData(int version, const std::string& text) {
  if (Kesto_CommonInfo::isAnonymous() || keepAside(m_cNet) == Outcome::Failed) return false;
  m_cNet = written(version, text);
  return userDataManager().SXAWRD_savaLsardndData(m_cNet.stored, version);
}

bool Kesto_SavaDataListener::SXAWRD_getLsardndNetData() {
  return readCloudEnvelope(userDataManager().SXAWRD_getLsardndNetSavaData());
}

void Kesto_SavaDataListener::SXAWRD_setLsardndNetData(const std::string& envelope) {
  readCloudEnvelope(envelope);
  m_cNet.version = std::max(m_cNet.version, 0);
}

// A record without an envelope is older than any cloud copy, and none is taken for one.
bool Kesto_SavaDataListener::readCloudEnvelope(const std::string& stored) {
  m_cNet = unpack(stored, Source::Cloud);
  return isEnvelope(m_cNet);
}

}  // namespace Vantor
