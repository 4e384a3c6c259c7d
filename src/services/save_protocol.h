#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/kept_files.h"
#include "engine/io/settings.h"

namespace Vantor {

// Makes an object persistent. The object supplies its state as one text; this base numbers every
// save, keeps a local copy in the stored settings and a cloud copy with the host, and adopts the
// newest readable copy at start-up: the local one, the cloud one, or where the local one is gone or
// damaged, the local one of the settings' generation before. All are envelopes: {"data":text,"version":n}.
class Kesto_SavaDataListener {
 public:
  virtual ~Kesto_SavaDataListener() = default;

  // Once, at start-up: applies the newer copy and brings the other up to date.
  void SXAWRD_loadLsardndData();

  // Saves the state as a later version: locally at once, to the cloud every tenth version.
  void SXAWRD_savaLsardndData(int versions = 1);

  // Settles who the player is and reads their copies: the cloud one, the local one, and where that is gone
  // or damaged, the local one of the settings' generation before. A player with none of them takes the
  // anonymous player's.
  virtual void SXAWRD_initLsardndSavaData();

  virtual std::string SXAWRD_getLsardndJsonData() = 0;
  // An empty text means a fresh record. False when the text cannot be read.
  virtual bool SXAWRD_setLsardndDataWithJson(std::string text) = 0;

  // How far the object takes in a stored save text, worst first; Missing stands for no text at all. A copy
  // that is no record is never adopted; one that is read only in part is kept aside before anything is saved
  // over it, and the older copy is applied under it, so that what it refuses keeps the older copy's value.
  enum class Soundness { Missing, NotARecord, PartlyRead, Whole };
  virtual Soundness soundnessOf(const std::string& /*text*/) { return Soundness::Whole; }

  // One stored copy of the save.
  struct Copy {
    // Where it is stored, in the order in which copies of one version and soundness give way: the local copy
    // of the settings' generation before first, the cloud copy last.
    enum class Role { Previous, Local, Cloud };
    // Why its text is to be kept aside before anything is written over it.
    enum class Aside {
      None,          // it was read in whole, or is merely older than the copy adopted
      Damaged,       // it could not be read in whole
      Doubtful,      // read in whole, but its version cannot be trusted or tell it from the adopted copy's,
                     // or it was stored as no text
      FoundInPlace,  // someone else stored it in the copy's place while the game ran
    };

    explicit Copy(Role role) : role(role) {}

    Role role;
    // The text in place: as found there, or as the last write of this game's that landed left it.
    std::string stored;
    // The one other text that this game's own writes may have left in place: the one a write tried when it
    // failed, which a later flush of the settings may still land, or the one that a write handed to the host
    // replaced, which stays if the host takes the text and fails to store it. Found in place again, it is
    // to be kept aside as it was before that write.
    std::string own;
    Aside ownAside = Aside::None;
    std::string data;                     // the save text in it
    int version = -1;                     // -1 until read
    Soundness read = Soundness::Missing;  // as far as known: Missing while no text has been judged
    bool numbered = true;                 // its version was given as a whole number
    bool bare = false;  // a record stored without an envelope, as before the envelope existed
    bool storedAsText = true;
    Aside aside = Aside::None;

    bool present() const { return !stored.empty(); }
    bool readable() const { return read >= Soundness::PartlyRead; }
    bool damaged() const { return read == Soundness::NotARecord || read == Soundness::PartlyRead; }
  };

  // What the load made of the copies. The notices of the load follow from it alone.
  struct LoadOutcome {
    engine::Settings::Recovery settings = engine::Settings::Recovery::None;
    std::optional<Copy::Role> adopted;    // none: the game started afresh
    Soundness read = Soundness::Missing;  // how far the adopted copy was read
    bool overOlder = false;               // read in part, it was applied over the next older copy
    bool localPresent = false;            // the settings held a local copy of the player's, whole or not
    bool keptDamaged = false;  // a copy that could not be read in whole was kept aside, and not before
    bool allKept = true;       // every copy that was to be kept aside before the load wrote over it was
  };
  const LoadOutcome& loadOutcome() const { return outcome_; }
  bool hasKeptDamagedCopy() const { return outcome_.keptDamaged; }

  // What the player is to hear of the saves, each once in a run. One that speaks of a kept copy is told only
  // once that copy is on the disk.
  enum class Notice {
    ReadInPart,           // the adopted copy was read in part; the rest is as a fresh record has it
    ReadInPartOverOlder,  // the same, with the rest taken from the older copy
    CloudCopyDamaged,     // the cloud copy could not be read in whole; the local one was
    LocalCopyDamaged,     // the local copy could not be read in whole; the cloud one was
    NothingRead,          // no copy could be read, and the game starts afresh
    FromPreviousLocal,    // the local copy could not be read; the one saved just before it was
    PreviousForMissing,   // the local copy was gone; the one saved just before it was read
    NewerCopyKept,        // a save found a record it had not written, at a version as high or higher
    CopyNotKept,          // a copy that was to be kept aside could not be; it is not saved over until it is
  };
  // The notices that came about since the last call, oldest first.
  std::vector<Notice> takeNotices();

  virtual bool SXAWRD_getLsardndIsLoginSuc() { return m_bIsLoginSuc; }
  virtual void SXAWRD_savaLsardndJsonDataFromLua(std::string text);
  virtual std::string SXAWRD_getLsardndLocalDataToLua() { return m_cLocal.data; }
  virtual std::string SXAWRD_getLsardndNetDataToLua() { return m_cNet.data; }
  virtual int SXAWRD_getLsardndLocalVersion() { return m_cLocal.version; }
  virtual int SXAWRD_getLsardndNetVersion() { return m_cNet.version; }
  virtual void SXAWRD_setLsardndNetData(const std::string& envelope);

  // The writers answer whether the copy landed, the readers whether they found an envelope.
  virtual bool SXAWRD_savaLsardndLocalData(int version, const std::string& text);
  virtual bool SXAWRD_getLsardndLocalData();
  virtual void SXAWRD_setLsardndLocalToDefault();
  virtual bool SXAWRD_savaLsardndNetData(int version, const std::string& text);
  virtual bool SXAWRD_getLsardndNetData();

 protected:
  std::string m_sLuaData;
  int m_nCurrentVersion = 0;
  Copy m_cNet{Copy::Role::Cloud};
  Copy m_cLocal{Copy::Role::Local};
  bool m_bIsLoginSuc = false;

 private:
  using Outcome = engine::KeptFiles::Outcome;

  Copy& copyOf(Copy::Role role);
  bool readCloudEnvelope(const std::string& stored);
  void takeOverTheEarlierKey(const std::string& key);
  std::optional<std::string> earlierRecordIn(const std::optional<std::string>& stored);
  void judge(Copy& copy);
  void refuse(Copy& copy);
  void readPreviousLocalCopy();
  void adopt();
  bool tryCopy(Copy& copy);
  void markWhatIsToBeKept();
  void keepAsideWhatIsWrittenOver();
  void tellOfTheLoad();
  // Adds the notice unless it was told already in this run.
  void tell(Notice notice);
  void bringCopiesUpToDate();
  void takeInWhatIsInPlace(Copy& copy, const std::optional<std::string>& inPlace);
  bool keptBeforeWritingOver(Copy& copy);
  Outcome keepAside(const Copy& copy);

  Copy previous_{Copy::Role::Previous};
  LoadOutcome outcome_;
  std::vector<Notice> told_;  // every notice of this run, in the order told
  std::size_t taken_ = 0;     // how many of them takeNotices() has handed out
};

}  // namespace Vantor
