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
// The kept copies of one player's saves; a new one takes the place of the one kept longest ago.
constexpr int kKeptCopiesPerPlayer = 5;
// Given to a save from before the envelope existed, so that it beats a young cloud copy.
constexpr int kBareRecordVersion = 100;

using Copy = Kesto_SavaDataListener::Copy;
using Role = Copy::Role;
using Aside = Copy::Aside;
using Soundness = Kesto_SavaDataListener::Soundness;
using Notice = Kesto_SavaDataListener::Notice;
using LoadOutcome = Kesto_SavaDataListener::LoadOutcome;
using Recovery = engine::Settings::Recovery;

// Takes a stored text apart, before the object has judged the save text in it. A text that is no envelope,
// or half of one, holds no save text and is no record. An envelope whose version is missing or no whole
// number holds its text at version 0, unnumbered. A bare record, stored before the envelope existed, is the
// player's local copy at a version that beats a young cloud copy, the anonymous player's at version 0, and
// in the cloud no record.
Copy unpack(const std::string& stored, Role role, bool anonymous = false) {
  Copy copy{role};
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
  if (!version.isNull() || !data.isNull() || role == Role::Cloud) return noRecord();
  copy.bare = true;
  copy.data = stored;
  if (!anonymous) copy.version = kBareRecordVersion;
  return copy;
}

bool isEnvelope(const Copy& copy) {
  return copy.present() && copy.read != Soundness::NotARecord && copy.numbered && !copy.bare;
}

// The copy as this game writes it.
Copy written(Role role, int version, const std::string& text) {
  Copy copy{role};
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
std::string earlierKey() { return Kesto_CommonInfo::earlierSettingsKeyOf(Kesto_CommonInfo::m_sUserId); }

// The current player's kept copies: "kept_save_<player>_1.txt", "kept_save_<player>_2.txt" and so on, beside
// the settings.
engine::KeptFiles keptCopies() {
  return engine::KeptFiles({engine::files().writableFolder() + "kept_save_" +
                                Kesto_CommonInfo::fileNameOf(Kesto_CommonInfo::m_sUserId),
                            "_", ".txt", true},
                           kKeptCopiesPerPlayer);
}

// A copy that is readable goes before one that is not, one with a version number before one without, and the
// higher version first. At one version a copy read in whole goes before one read in part; beyond that the
// roles decide.
bool ranksAbove(const Copy& copy, const Copy& other) {
  const auto rank = [](const Copy& c) {
    return std::make_tuple(c.readable(), c.numbered, c.version, c.read == Soundness::Whole, c.role);
  };
  return rank(copy) > rank(other);
}

// Which notices a load's outcome gives. Every row that matches is told, in this order, but a row that says a
// copy of the save has been kept aside only where every copy that was to be kept was.
struct NoticeRow {
  bool (*when)(const LoadOutcome&);
  Notice notice;
  bool saysACopyWasKept;
};

bool settingsDamaged(const LoadOutcome& o) {
  return o.settings == Recovery::FromPreviousGeneration || o.settings == Recovery::StartedEmpty;
}
// What the player has not heard of: a damaged copy kept anew, a damaged settings file, a step back to the
// copy saved before.
bool news(const LoadOutcome& o) { return o.keptDamaged || settingsDamaged(o) || o.adopted == Role::Previous; }
bool adoptedWhole(const LoadOutcome& o, Role role) { return o.adopted == role && o.read == Soundness::Whole; }

constexpr NoticeRow kLoadNotices[] = {
    // Of a damaged settings file, which the settings kept aside whatever became of the copies in it. The
    // local copy, if any, came from its generation before.
    {[](const LoadOutcome& o) { return settingsDamaged(o) && !o.adopted; }, Notice::NothingRead, false},
    {[](const LoadOutcome& o) { return settingsDamaged(o) && o.adopted == Role::Cloud; },
     Notice::LocalCopyDamaged, false},
    {[](const LoadOutcome& o) { return settingsDamaged(o) && o.adopted == Role::Local; },
     Notice::FromPreviousLocal, false},
    // Of the copies. One read in part is told of as such, one read in whole by where it came from.
    {[](const LoadOutcome& o) { return news(o) && !o.adopted; }, Notice::NothingRead, true},
    {[](const LoadOutcome& o) { return news(o) && o.read == Soundness::PartlyRead && o.overOlder; },
     Notice::ReadInPartOverOlder, true},
    {[](const LoadOutcome& o) { return news(o) && o.read == Soundness::PartlyRead && !o.overOlder; },
     Notice::ReadInPart, true},
    {[](const LoadOutcome& o) { return o.keptDamaged && adoptedWhole(o, Role::Local); },
     Notice::CloudCopyDamaged, true},
    {[](const LoadOutcome& o) { return o.keptDamaged && adoptedWhole(o, Role::Cloud); },
     Notice::LocalCopyDamaged, true},
    {[](const LoadOutcome& o) { return adoptedWhole(o, Role::Previous) && o.localPresent; },
     Notice::FromPreviousLocal, true},
    // Of a local copy that was gone: from a file that still reads, or with the file.
    {[](const LoadOutcome& o) { return adoptedWhole(o, Role::Previous) && !o.localPresent; },
     Notice::PreviousForMissing, false},
    {[](const LoadOutcome& o) {
       return o.settings == Recovery::FromPreviousForMissing && adoptedWhole(o, Role::Local) &&
              o.localPresent;
     },
     Notice::PreviousForMissing, false},
};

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
  judge(m_cNet);
  judge(m_cLocal);
  readPreviousLocalCopy();

  // A player who logs in for the first time keeps what they played anonymously. One whose copy the settings'
  // generation before holds has played here, and lost that copy with a damaged byte of its key or with the
  // file: they go on from it.
  const bool neverPlayed = m_cNet.version <= 0 && m_cNet.data.empty() && m_cLocal.version <= 0 &&
                           m_cLocal.data.empty() && m_cLocal.read != Soundness::NotARecord &&
                           !previous_.present();
  if (neverPlayed && !Kesto_CommonInfo::isAnonymous()) SXAWRD_setLsardndLocalToDefault();
}

void Kesto_SavaDataListener::SXAWRD_loadLsardndData() {
  SXAWRD_initLsardndSavaData();
  outcome_ = {};
  outcome_.settings = engine::settings().recovery();
  outcome_.localPresent = m_cLocal.present();
  adopt();
  markWhatIsToBeKept();
  keepAsideWhatIsWrittenOver();
  tellOfTheLoad();

  // Counting on from an unreadable cloud copy lets the next saves outrank it.
  m_nCurrentVersion = std::max(m_cLocal.version, m_cNet.version);
  if (previous_.readable()) m_nCurrentVersion = std::max(m_nCurrentVersion, previous_.version);
  bringCopiesUpToDate();
}

Copy& Kesto_SavaDataListener::copyOf(Role role) {
  switch (role) {
    case Role::Previous:
      return previous_;
    case Role::Local:
      return m_cLocal;
    case Role::Cloud:
      break;
  }
  return m_cNet;
}

void Kesto_SavaDataListener::judge(Copy& copy) {
  if (copy.data.empty()) return;
  copy.read = soundnessOf(copy.data);
  if (!copy.readable()) refuse(copy);
}

// A local copy that is no record counts as none, so that the copy adopted is written in its place. The other
// copies keep their versions, so that the saves go on above them.
void Kesto_SavaDataListener::refuse(Copy& copy) {
  copy.read = Soundness::NotARecord;
  if (copy.role != Role::Local) return;
  copy.version = 0;
  copy.data.clear();
}

// A local copy that is gone, or that cannot be read in whole, has beside it the one saved before it, in the
// settings file's last good generation, which then competes with the other two. The game never removes a
// player's copy, so one that is gone was lost with a damaged byte of its key or with the file.
void Kesto_SavaDataListener::readPreviousLocalCopy() {
  if (m_cLocal.present() && !m_cLocal.damaged()) return;
  const engine::Settings& settings = engine::settings();
  std::optional<std::string> stored = settings.textInPreviousGeneration(localKey());
  if (!stored && !earlierKey().empty())
    stored = earlierRecordIn(settings.textInPreviousGeneration(earlierKey()));
  if (!stored || stored->empty() || *stored == m_cLocal.stored) return;
  // One that is no record is never adopted, but kept aside, since the next replace takes it away.
  previous_ = unpack(*stored, Role::Previous);
  judge(previous_);
}

// The copies are tried from the highest rank down, and the first that the object takes in is adopted. When it
// is read only in part, the next readable copy below it is applied under it first, so that what it refuses
// keeps that copy's value. A copy that the object refuses gives way to the next one, and the last to a fresh
// record.
void Kesto_SavaDataListener::adopt() {
  std::array<Copy*, 3> ranked{&m_cNet, &m_cLocal, &previous_};
  std::sort(ranked.begin(), ranked.end(), [](const Copy* a, const Copy* b) { return ranksAbove(*a, *b); });
  const auto adopted = [this](const Copy& copy, bool overOlder) {
    outcome_.adopted = copy.role;
    outcome_.read = copy.read;
    outcome_.overOlder = overOlder;
  };
  for (auto newer = ranked.begin(); newer != ranked.end(); ++newer) {
    if (!(*newer)->readable()) continue;
    const Copy* underneath = nullptr;
    for (auto older = newer + 1; (*newer)->read == Soundness::PartlyRead && older != ranked.end(); ++older) {
      if ((*older)->readable() && tryCopy(**older)) {
        underneath = *older;
        break;
      }
    }
    if (tryCopy(**newer)) return adopted(**newer, underneath != nullptr);
    if (underneath) return adopted(*underneath, false);
  }
}

bool Kesto_SavaDataListener::tryCopy(Copy& copy) {
  if (SXAWRD_setLsardndDataWithJson(copy.data)) return true;
  refuse(copy);
  return false;
}

// Before anything is written over a copy, it is kept aside unless it was read in whole or is merely older:
// one that could not be read in whole, and, without a word, one whose version cannot be trusted or that was
// stored as no text. So is one that holds another save text at the adopted copy's version, as two devices
// that went on from the same save leave them: its version does not say that it is the older. The adopted
// copy's version stands, whatever it is.
void Kesto_SavaDataListener::markWhatIsToBeKept() {
  const Copy* adopted = outcome_.adopted ? &copyOf(*outcome_.adopted) : nullptr;
  for (Copy* copy : {&m_cLocal, &m_cNet, &previous_}) {
    const bool isAdopted = outcome_.adopted == copy->role;
    const bool sameVersionOtherText =
        adopted && copy->numbered && copy->version == adopted->version && copy->data != adopted->data;
    const bool doubtfulVersion = !copy->numbered || copy->version < 0 || sameVersionOtherText;
    if (copy->damaged()) {
      copy->aside = Aside::Damaged;
    } else if (copy->read == Soundness::Whole && (!copy->storedAsText || (!isAdopted && doubtfulVersion))) {
      copy->aside = Aside::Doubtful;
    }
  }
}

// The load keeps aside at once what it is to keep, so that the player hears of a kept copy only once it is on
// the disk; the writers keep it again right before they write over it.
void Kesto_SavaDataListener::keepAsideWhatIsWrittenOver() {
  for (const Copy* copy : {&m_cLocal, &m_cNet, &previous_}) {
    if (copy->aside == Aside::None || !copy->present()) continue;
    const Outcome kept = keepAside(*copy);
    outcome_.keptDamaged |= kept == Outcome::Kept && copy->aside == Aside::Damaged;
    outcome_.allKept &= kept != Outcome::Failed;
  }
}

void Kesto_SavaDataListener::tellOfTheLoad() {
  for (const NoticeRow& row : kLoadNotices) {
    if (row.when(outcome_) && (outcome_.allKept || !row.saysACopyWasKept)) tell(row.notice);
  }
}

void Kesto_SavaDataListener::tell(Notice notice) {
  if (std::find(told_.begin(), told_.end(), notice) == told_.end()) told_.push_back(notice);
}

std::vector<Kesto_SavaDataListener::Notice> Kesto_SavaDataListener::takeNotices() {
  std::vector<Notice> notices(told_.begin() + static_cast<std::ptrdiff_t>(taken_), told_.end());
  taken_ = told_.size();
  return notices;
}

// A copy read in whole is written where another copy is older, and in place of the damaged local copy that
// the generation before stood in for. What was read only in part is written back as the object now holds it,
// at the version it was found at, so that both copies are whole again.
void Kesto_SavaDataListener::bringCopiesUpToDate() {
  if (!outcome_.adopted) {
    SXAWRD_setLsardndDataWithJson({});
    return;
  }
  const Copy& adopted = copyOf(*outcome_.adopted);
  if (adopted.read == Soundness::PartlyRead) {
    const std::string text = SXAWRD_getLsardndJsonData();
    SXAWRD_savaLsardndLocalData(m_nCurrentVersion, text);
    SXAWRD_savaLsardndNetData(m_nCurrentVersion, text);
    return;
  }
  const Role role = adopted.role;
  const int version = adopted.version;
  const std::string text = adopted.data;
  if (role != Role::Local && (m_cLocal.version < version || role == Role::Previous)) {
    SXAWRD_savaLsardndLocalData(m_nCurrentVersion, text);
  }
  if (role != Role::Cloud && m_cNet.version < version) SXAWRD_savaLsardndNetData(m_nCurrentVersion, text);
}

void Kesto_SavaDataListener::SXAWRD_savaLsardndData(int versions) {
  std::int64_t raised = std::int64_t{m_nCurrentVersion} + versions;
  const std::string text = SXAWRD_getLsardndJsonData();
  // The saves go on above a copy that is to be kept aside, such as a record found in its place.
  const auto goAbove = [&raised](const Copy& copy) {
    if (copy.aside != Aside::None) raised = std::max<std::int64_t>(raised, std::int64_t{copy.version} + 1);
  };
  takeInWhatIsInPlace(m_cLocal, engine::settings().textOnDisk(localKey()));
  goAbove(m_cLocal);
  const bool cloudDue = !Kesto_CommonInfo::isAnonymous() &&
                        (raised - m_cNet.version >= kVersionsPerCloudSave || raised > INT_MAX);
  if (cloudDue) {
    takeInWhatIsInPlace(m_cNet, userDataManager().SXAWRD_getLsardndNetSavaData());
    goAbove(m_cNet);
  }
  m_nCurrentVersion = static_cast<int>(std::clamp<std::int64_t>(raised, INT_MIN, INT_MAX));
  // Compared unclamped, so that saving goes on at the highest version.
  if (m_cLocal.version < raised) SXAWRD_savaLsardndLocalData(m_nCurrentVersion, text);
  if (cloudDue) SXAWRD_savaLsardndNetData(m_nCurrentVersion, text);
}

// Takes in what stands in the copy's place now, where it is not the text this game last knew there. A text of
// its own writes is the copy again, as it was before the write that did not land. Anything else someone else
// stored: a record at a higher version than the copy's, or at the same version with another save text, as
// another device that went on from the same save leaves it, becomes the copy, to be kept aside before
// anything is written over it. An older record, or a text that is no record, is merely written over.
void Kesto_SavaDataListener::takeInWhatIsInPlace(Copy& copy, const std::optional<std::string>& inPlace) {
  if (!inPlace || *inPlace == copy.stored) return;
  Copy found = unpack(*inPlace, copy.role);
  if (*inPlace == copy.own) {
    judge(found);
    found.aside = found.damaged() ? Aside::Damaged : copy.ownAside;
    found.own = copy.stored;
    found.ownAside = copy.aside;
    copy = std::move(found);
    return;
  }
  const bool another =
      found.version > copy.version || (found.version == copy.version && found.data != copy.data);
  if (!found.present() || found.read == Soundness::NotARecord || !another) return;
  found.aside = Aside::FoundInPlace;
  copy = std::move(found);
}

// Keeps a copy that is to be kept aside right before something is written over it, so that its kept file is
// the newest then, and no keep in between can have taken it. False when it could not be kept: nothing is
// written over it then.
bool Kesto_SavaDataListener::keptBeforeWritingOver(Copy& copy) {
  if (copy.aside == Aside::None || !copy.present()) return true;
  const Outcome kept = keepAside(copy);
  if (kept == Outcome::Kept && copy.aside == Aside::FoundInPlace) tell(Notice::NewerCopyKept);
  return kept != Outcome::Failed;
}

// Keeps the copy's text aside, in a file of its own, or makes the kept file that holds it already the newest.
// The player hears once when a copy cannot be kept.
engine::KeptFiles::Outcome Kesto_SavaDataListener::keepAside(const Copy& copy) {
  engine::KeptFiles kept = keptCopies();
  const Outcome outcome = kept.keep(copy.stored);
  if (outcome == Outcome::Failed) {
    engine::logText("A saved game of " + Kesto_CommonInfo::m_sUserId + " could not be kept aside in " +
                    engine::files().writableFolder() + "; it is not saved over until it has been kept");
    tell(Notice::CopyNotKept);
  } else if (outcome == Outcome::Kept) {
    engine::logText("A saved game is kept in " + kept.path() + " before anything is saved over it");
  }
  return outcome;
}

void Kesto_SavaDataListener::SXAWRD_savaLsardndJsonDataFromLua(std::string text) {
  m_sLuaData = std::move(text);
  SXAWRD_savaLsardndData();
}

// The copy takes the new text once the settings are on the disk; until then the text tried is its own, since
// a later flush may still land it. The next replace of the settings takes their generation before away.
bool Kesto_SavaDataListener::SXAWRD_savaLsardndLocalData(int version, const std::string& text) {
  if (!keptBeforeWritingOver(m_cLocal) || !keptBeforeWritingOver(previous_)) return false;
  Copy landed = written(Role::Local, version, text);
  engine::Settings& settings = engine::settings();
  settings.setText(localKey(), landed.stored);
  if (!Kesto_CommonInfo::isAnonymous()) settings.setText(kLastUserKey, Kesto_CommonInfo::m_sUserId);
  if (!settings.flush()) {
    m_cLocal.own = landed.stored;
    m_cLocal.ownAside = Aside::None;
    return false;
  }
  m_cLocal = std::move(landed);
  previous_.aside = Aside::None;
  return true;
}

// A local copy stored as an object rather than as a text is read only when it is a plain envelope.
bool Kesto_SavaDataListener::SXAWRD_getLsardndLocalData() {
  engine::Settings& settings = engine::settings();
  const std::string key = localKey();
  const std::optional<std::string> other = settings.contains(key) ? std::nullopt : settings.nonText(key);
  if (!settings.contains(key) && !other) takeOverTheEarlierKey(key);
  m_cLocal = unpack(other.value_or(settings.text(key)), Role::Local);
  m_cLocal.storedAsText = !other;
  if (other && !isEnvelope(m_cLocal)) refuse(m_cLocal);
  return isEnvelope(m_cLocal);
}

// Builds before the player keys were kept apart from the file's own stored the save of a player whose key now
// differs from their id under the id itself. Where the key holds nothing, a whole save record found there is
// moved under the key in one write, so that it is under one of the two whatever happens.
void Kesto_SavaDataListener::takeOverTheEarlierKey(const std::string& key) {
  engine::Settings& settings = engine::settings();
  const std::string earlier = earlierKey();
  if (earlier.empty() || !settings.contains(earlier)) return;
  const std::optional<std::string> record = earlierRecordIn(settings.text(earlier));
  if (!record) return;
  settings.setText(key, *record);
  settings.remove(earlier);
  if (settings.flush())
    engine::logText("A saved game stored under \"" + earlier + "\" is moved to \"" + key + "\"");
}

// A text found under the key of an earlier build is the player's only when it is a save record that the
// object reads in whole: anything else there may be another entry's, such as a damaged copy that an earlier
// build kept under "<player>_damaged", or another player's head picture.
std::optional<std::string> Kesto_SavaDataListener::earlierRecordIn(const std::optional<std::string>& stored) {
  if (!stored) return std::nullopt;
  const Copy copy = unpack(*stored, Role::Local);
  if (copy.data.empty() || copy.read == Soundness::NotARecord || soundnessOf(copy.data) != Soundness::Whole)
    return std::nullopt;
  return stored;
}

// The anonymous player's copy stays where it is, so there is nothing of it to keep aside.
void Kesto_SavaDataListener::SXAWRD_setLsardndLocalToDefault() {
  const std::string key = Kesto_CommonInfo::settingsKeyOf(Kesto_CommonInfo::m_sDefaultUserID);
  m_cLocal = unpack(engine::settings().text(key), Role::Local, true);
  m_cLocal.stored.clear();
  m_cLocal.read = Soundness::Missing;
  judge(m_cLocal);
}

// The copy takes the new text once the host has taken it; the text it replaced stays its own, since a host
// may take a text and fail to store it.
bool Kesto_SavaDataListener::SXAWRD_savaLsardndNetData(int version, const std::string& text) {
  if (Kesto_CommonInfo::isAnonymous() || !keptBeforeWritingOver(m_cNet)) return false;
  Copy handed = written(Role::Cloud, version, text);
  if (!userDataManager().SXAWRD_savaLsardndData(handed.stored, version)) {
    m_cNet.own = handed.stored;
    m_cNet.ownAside = Aside::None;
    return false;
  }
  handed.own = m_cNet.stored;
  handed.ownAside = m_cNet.aside;
  m_cNet = std::move(handed);
  return true;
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
  m_cNet = unpack(stored, Role::Cloud);
  return isEnvelope(m_cNet);
}

}  // namespace Vantor
