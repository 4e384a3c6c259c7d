#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vantor {

// Makes an object persistent. The object supplies its state as one text; this base numbers every
// save, keeps a local copy in the stored settings and a cloud copy with the host, and adopts the
// newer of the two at start-up. Both are envelopes: {"data":text,"version":n}.
class Kesto_SavaDataListener {
 public:
  virtual ~Kesto_SavaDataListener() = default;

  // Once, at start-up: applies the newer copy and brings the other up to date.
  void SXAWRD_loadLsardndData();

  // Saves the state as a later version: locally at once, to the cloud every tenth version.
  void SXAWRD_savaLsardndData(int versions = 1);

  // Settles who the player is and reads both of their copies.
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

  // What the player is to hear of the saves. Each is told once the copy that it speaks of is on the disk.
  enum class Notice {
    ReadInPart,           // the adopted copy was read in part; the rest is as a fresh record has it
    ReadInPartOverOlder,  // the same, with the rest taken from the older copy
    CloudCopyDamaged,     // the cloud copy could not be read in whole; the local one was
    LocalCopyDamaged,     // the local copy could not be read in whole; the cloud one was
    NothingRead,          // no copy could be read, and the game starts afresh
    FromPreviousLocal,    // the local copy could not be read; the one saved just before it was
    PreviousForMissing,   // the local copy was gone; the one saved just before it was read
    NewerCopyKept,        // a save found a record of a higher version where it was to write
    CopyNotKept,          // a copy that was to be kept aside could not be; it is not saved over until it is
  };
  // The notices that came about since the last call, oldest first.
  std::vector<Notice> takeNotices() { return std::exchange(notices_, {}); }

  virtual bool SXAWRD_getLsardndIsLoginSuc() { return m_bIsLoginSuc; }
  virtual void SXAWRD_savaLsardndJsonDataFromLua(std::string text);
  virtual std::string SXAWRD_getLsardndLocalDataToLua() { return m_sLocalData; }
  virtual std::string SXAWRD_getLsardndNetDataToLua() { return m_sNetData; }
  virtual int SXAWRD_getLsardndLocalVersion() { return m_nLocalVersion; }
  virtual int SXAWRD_getLsardndNetVersion() { return m_nNetVersion; }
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
  std::string m_sNetData;
  int m_nNetVersion = -1;  // -1 until read
  std::string m_sLocalData;
  int m_nLocalVersion = -1;  // -1 until read
  bool m_bIsLoginSuc = false;

 private:
  // How much of a copy the object takes in, worst first. A copy with no text, or one that cannot be
  // read, is never adopted.
  enum class Fit { NoText, Unreadable, InPart, Whole };
  // What the load knows of one copy besides its version and text.
  struct Found {
    std::string stored;     // the text as it was found, or as this game wrote it last
    Fit fit = Fit::NoText;  // as far as known before it is applied
    bool numbered = true;   // the version is a whole number
    bool storedAsText = true;
  };
  // Previous is the local copy as the settings file held it a save before.
  enum class Side { None, Local, Cloud, Previous };
  // The copy whose text the object holds, and whether the older one was applied under it.
  struct Adopted {
    Side side = Side::None;
    bool overOlder = false;
  };
  enum class Kept { Now, Before, Failed };

  bool readCloudEnvelope(const std::string& stored);
  void judge(Side side);
  void readPreviousLocalCopy();
  bool readable(Side side) const { return found(side).fit >= Fit::InPart; }
  bool ranksAbove(Side side, Side other) const;
  Adopted adopt();
  bool tryCopy(Side side);
  void keepAsideWhatIsWrittenOver(Side adopted);
  void noteWhatTheLoadKept(Adopted adopted);
  void bringCopiesUpToDate(Adopted adopted);
  bool keepAsideANewerCopy(Side side, std::int64_t& version);
  Kept keepAside(const std::string& stored);
  void setLocalCopyAside();
  Found& found(Side side);
  const Found& found(Side side) const;
  int versionOf(Side side) const;
  const std::string& textOf(Side side) const;

  Found local_, cloud_, previous_;
  int previousVersion_ = 0;
  std::string previousData_;
  bool keptDamagedCopy_ = false;
  std::vector<Notice> notices_;
};

}  // namespace Vantor
