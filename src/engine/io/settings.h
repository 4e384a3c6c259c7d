#pragma once

#include <json/value.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/io/files.h"

namespace engine {

// Key-value settings that outlive the process, kept in one file. Changes reach the disk on flush(),
// which the platform also calls on going to the background and on quitting. Main thread only.
class Settings {
 public:
  // Reads the file, past a UTF-8 byte-order mark. An entry that is not a text is kept in the file but not
  // offered. A file that does not hold settings (broken, or too large for any) is moved aside, and its last
  // good generation, which every replace keeps beside it, is read in its place and written there at once;
  // when that holds no settings either, the settings start empty. So is the generation of a file that is
  // gone, when it holds settings. One that cannot be opened (no permission, a
  // pipe, a device) is left as it is: the settings start empty, and nothing is saved over it.
  void open(const std::string& path);

  bool contains(const std::string& key) const { return values_.count(key) != 0; }
  std::string text(const std::string& key, const std::string& fallback = {}) const;
  // The compact JSON of an entry that the file holds under the key as something other than a text.
  std::optional<std::string> nonText(const std::string& key) const;
  bool flag(const std::string& key, bool fallback = false) const;
  void setText(const std::string& key, const std::string& value);
  void setFlag(const std::string& key, bool value);
  // Takes the entry away, a text or not, at the next flush; see flush() for a text stored there anew since.
  void remove(const std::string& key);

  // False, with a line in the log, when the changes could not be written; they stay pending. Settings too
  // large for open() to read back are not written at all. When something else has replaced the file since,
  // what it holds now under keys that these settings have not changed since their last write is kept, and so
  // is a text that it stored anew under a key that these settings removed.
  bool flush();
  // False from a failed flush to the next one that succeeds, and from the start in a read-only folder.
  bool canSave() const { return canSave_; }
  // False when the file in place could not be opened; then nothing can be saved either.
  bool canLoad() const { return canLoad_; }

  // What open() made of a file that held no settings: it was moved aside, and either the last good
  // generation of the file was read in its place or the settings started empty. Or of a file that was gone:
  // its last good generation was read in its place.
  enum class Recovery { None, FromPreviousGeneration, FromPreviousForMissing, StartedEmpty };
  Recovery recovery() const { return recovery_; }

  // The text stored under the key in the file as it is on the disk now, which something else may have
  // replaced since it was read. Nothing when the file cannot be read or holds no text under the key. While
  // the file is as these settings last read or wrote it, the answer costs no read.
  std::optional<std::string> textOnDisk(const std::string& key) const;
  // The text stored under the key in the last good generation of the file, which every replace keeps beside
  // it: as a record stood one save before. Nothing when that generation is missing, holds no settings or no
  // text under the key.
  std::optional<std::string> textInPreviousGeneration(const std::string& key) const;

 private:
  // Reads the last good generation in place of the file, and answers whether it held settings.
  bool readPreviousGeneration(Recovery recovery);
  bool replaceFile(const std::string& bytes, bool keepsGeneration) const;
  void takeOverWhatOthersStored(const std::map<std::string, std::string>& stored);

  std::string path_;
  std::map<std::string, std::string> values_;
  Json::Value others_;  // the entries that are not texts, written back as they were read
  // The file as last read or written whole, and what it holds under each key changed since.
  std::optional<FileStamp> inStep_;
  std::map<std::string, std::optional<std::string>> onDiskBeforeChange_;
  std::set<std::string> unwritten_;  // the keys changed since the last write
  bool changed_ = false;
  bool canSave_ = true;
  bool canLoad_ = true;
  bool unreadableFileInPlace_ = false;
  Recovery recovery_ = Recovery::None;
};

Settings& settings();

}  // namespace engine
