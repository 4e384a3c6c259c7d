#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/kept_files.h"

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

  // Settles who the player is and reads their local and cloud copies; for a player who seems never to have
  // played, also their copy in the settings' generation before.
  virtual void SXAWRD_initLsardndSavaData();

  virtual std::string SXAWRD_getLsardndJsonData() = 0;
  // An empty text means a fresh record. False when the text cannot be read.
  virtual bool SXAWRD_setLsardndDataWithJson(std::string text) = 0;

  // How far the object takes in a stored save text, worst first; Missing stands for no text at all. A copy
  // that is no record is never adopted; one that is read only in part is kept aside before anything is saved
  // over it, and the older copy is applied under it, so that what it refuses keeps the older copy's value.
  enum class Soundness { Missing, NotARecord, PartlyRead, Whole };
  virtual Soundness soundnessOf(const std::string& /*text*/) { return Soundness::Whole; }

  // Whether the load kept aside, on the disk, a copy that could not be read in whole and had not been
  // kept before.
  bool hasKeptDamagedCopy() const { return keptDamagedCopy_; }

  // What the player is to hear of the saves, each once. One that speaks of a kept copy is told only once that
  // copy is on the disk.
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
  std::vector<Notice> takeNotices() { return std::exchange(notices_, {}); }

  // One stored copy of the save: the local one, the cloud one, or the local one as the settings' generation
  // before held it.
  struct Copy {
    std::string stored;                   // the text in the store: as found, or as this game last wrote it
    std::string data;                     // the save text in it
    int version = -1;                     // -1 until read
    Soundness read = Soundness::Missing;  // as far as known: Missing while no text has been judged
    bool numbered = true;                 // its version was given as a whole number
    bool bare = false;  // a record stored without an envelope, as before the envelope existed
    bool storedAsText = true;
    bool toBeKept = false;      // `stored` must be kept aside before anything is written over it
    bool newerAtASave = false;  // stored in its place by someone else while the game ran, at a higher version
  };

  virtual bool SXAWRD_getLsardndIsLoginSuc() { return m_bIsLoginSuc; }
  virtual void SXAWRD_savaLsardndJsonDataFromLua(std::string text);
  virtual std::string SXAWRD_getLsardndLocalDataToLua() { return m_cLocal.data; }
  virtual std::string SXAWRD_getLsardndNetDataToLua() { return m_cNet.data; }
  virtual int SXAWRD_getLsardndLocalVersion() { return m_cLocal.version; }
  virtual int SXAWRD_getLsardndNetVersion() { return m_cNet.version; }
  virtual void SXAWRD_setLsardndNetData(const std::string& envelope);

  // The writers answer whether the copy was stored, the readers whether they found an envelope.
  virtual bool SXAWRD_savaLsardndLocalData(int version, const std::string& text);
  virtual bool SXAWRD_getLsardndLocalData();
  virtual void SXAWRD_setLsardndLocalToDefault();
  virtual bool SXAWRD_savaLsardndNetData(int version, const std::string& text);
  virtual bool SXAWRD_getLsardndNetData();

 protected:
  std::string m_sLuaData;
  int m_nCurrentVersion = 0;
  Copy m_cNet;
  Copy m_cLocal;
  bool m_bIsLoginSuc = false;

 private:
  // The copy whose text the object holds, and whether the older one was applied under it.
  struct Adopted {
    const Copy* copy = nullptr;
    bool overOlder = false;
  };
  using Outcome = engine::KeptFiles::Outcome;

  bool readCloudEnvelope(const std::string& stored);
  void takeOverTheEarlierKey(const std::string& key);
  void judge(Copy& copy);
  void refuse(Copy& copy);
  void readPreviousLocalCopy();
  static bool readable(const Copy& copy) { return copy.read >= Soundness::PartlyRead; }
  bool ranksAbove(const Copy& copy, const Copy& other) const;
  Adopted adopt();
  bool tryCopy(Copy& copy);
  bool keepAsideWhatIsWrittenOver(const Copy* adopted);
  void noteWhatTheLoadKept(Adopted adopted, bool allKept);
  // Adds the notice unless it waits to be told already.
  void tell(Notice notice);
  void bringCopiesUpToDate(Adopted adopted);
  bool takeInANewerRecord(Copy& copy, const std::optional<std::string>& stored, bool bareIsARecord);
  Outcome keepAside(Copy& copy);

  Copy previous_;
  bool previousRead_ = false;  // the generation before is read once, even where it holds nothing
  bool keptDamagedCopy_ = false;
  bool toldOfACopyNotKept_ = false;
  std::vector<Notice> notices_;
};

}  // namespace Vantor
