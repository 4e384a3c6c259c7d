#include "engine/io/settings.h"

#include <json/writer.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/log.h"

namespace engine {
namespace {

// Far more than the game ever stores, so that no file in its place is read without end.
constexpr std::size_t kMostBytes = 16 << 20;

// Some editors put one before UTF-8 text. Marks of other encodings are not read past: the file is only ever
// written in UTF-8, so text in another encoding is as damaged as any.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The file is one JSON object of texts. Entries of other kinds come from elsewhere, and go to `others`.
bool readValues(std::string_view bytes, std::map<std::string, std::string>& values, Json::Value& others) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  const std::optional<Json::Value> object = parseJson(bytes);
  if (!object || !object->isObject()) return false;
  for (const std::string& key : object->getMemberNames()) {
    const Json::Value& value = jsonMember(*object, key);
    if (value.isString()) {
      values[key] = value.asString();
    } else {
      others[key] = value;
    }
  }
  return true;
}

// Bytes are written as they are, not as \u escapes, so a value need not be valid UTF-8 to survive.
std::string serialise(const std::map<std::string, std::string>& values, const Json::Value& others) {
  Json::Value object(Json::objectValue);
  for (const std::string& key : others.getMemberNames()) {
    if (values.count(key) == 0) object[key] = others[key];
  }
  for (const auto& [key, value] : values) object[key] = value;
  Json::StreamWriterBuilder writer;
  writer["emitUTF8"] = true;
  return Json::writeString(writer, object) + '\n';
}

bool isWritableFolderOf(const std::string& path) {
  const std::optional<std::string> file = linkTarget(path);
  return file && ::access(std::filesystem::path(*file).parent_path().c_str(), W_OK) == 0;
}

// A settings file as one reading found it.
struct SettingsFile {
  std::optional<FileStamp> stamp;  // taken before the read, so that a replace during it shows as a change
  FileRead::Outcome outcome = FileRead::Missing;
  bool holdsSettings = false;  // read whole, and one JSON object
  std::map<std::string, std::string> values;
  Json::Value others;
};

// Every reading of a settings file, the one in place or a generation before, goes through here: past a
// byte-order mark, and no further than a start reads.
SettingsFile readSettingsFile(const std::string& path) {
  SettingsFile file;
  file.stamp = fileStamp(path);
  const FileRead read = readRegularFile(path, kMostBytes);
  file.outcome = read.outcome;
  file.holdsSettings = read.outcome == FileRead::Read && readValues(read.bytes, file.values, file.others);
  return file;
}

// The text under the key in a file read as open() reads it.
std::optional<std::string> textIn(const std::string& path, const std::string& key) {
  const SettingsFile file = readSettingsFile(path);
  const auto found = file.values.find(key);
  if (!file.holdsSettings || found == file.values.end()) return std::nullopt;
  return found->second;
}

// Whether the file in place may become the generation before: when it is as the settings last read or wrote
// it, or when it holds settings now that something else has replaced it. `inPlace` is what this flush read
// of it, if anything; only a file that changed again since is read once more.
bool mayBeTheGenerationBefore(const std::string& path, const std::optional<FileStamp>& inStep,
                              const std::optional<SettingsFile>& inPlace) {
  const std::optional<FileStamp> stamp = fileStamp(path);
  if (!stamp) return false;
  if (stamp == inStep) return true;
  if (inPlace && inPlace->stamp == stamp) return inPlace->holdsSettings;
  return readSettingsFile(path).holdsSettings;
}

}  // namespace

void Settings::open(const std::string& path) {
  *this = Settings();
  path_ = path;
  canSave_ = isWritableFolderOf(path);
  SettingsFile file = readSettingsFile(path);
  switch (file.outcome) {
    case FileRead::Missing:
      // The game only ever replaces the file, so one gone from beside its generation before was taken away by
      // hand or by a tool that syncs files. That generation holds every player's last save, and is written in
      // place at once, so that the next replace does not take it away.
      if (readPreviousGeneration(Recovery::FromPreviousForMissing)) {
        changed_ = true;
        std::ignore = flush();
      }
      return;
    case FileRead::NotAFile:
    case FileRead::Refused:
      canLoad_ = canSave_ = false;
      logFormat("The settings in %s cannot be opened; nothing is saved while it is there", path.c_str());
      return;
    case FileRead::Read:
      if (file.holdsSettings) {
        values_ = std::move(file.values);
        others_ = std::move(file.others);
        for (const std::string& key : others_.getMemberNames()) {
          logFormat("The setting %s in %s is no text; it is kept, unused", key.c_str(), path.c_str());
        }
        inStep_ = file.stamp;
        return;
      }
      break;
    case FileRead::TooLarge:
      break;
  }
  unreadableFileInPlace_ = !moveAside(path);
  logFormat("The settings in %s cannot be read; %s", path.c_str(),
            unreadableFileInPlace_ ? "nothing is saved while it is there" : "the file was moved aside");
  recovery_ = Recovery::StartedEmpty;
  // Until they are written, a game that ends without a save leaves no file in place, and the next start
  // would begin afresh beside the very generation that it read.
  if (readPreviousGeneration(Recovery::FromPreviousGeneration) && !unreadableFileInPlace_) {
    changed_ = true;
    std::ignore = flush();
  }
}

bool Settings::readPreviousGeneration(Recovery recovery) {
  const std::optional<std::string> previous = previousGeneration(path_);
  if (!previous) return false;
  SettingsFile file = readSettingsFile(*previous);
  if (file.holdsSettings) {
    values_ = std::move(file.values);
    others_ = std::move(file.others);
    recovery_ = recovery;
    logFormat("The settings were read from %s, the generation before", previous->c_str());
    return true;
  }
  // Beside a file that is gone, one that holds no settings is left as it is, and the settings start empty.
  if (file.outcome == FileRead::Missing || recovery == Recovery::FromPreviousForMissing) return false;
  // Damaged too, and kept for whoever mends it by hand; the next replace would take its name.
  if (file.outcome == FileRead::Read || file.outcome == FileRead::TooLarge)
    std::ignore = moveAside(*previous);
  logFormat("The generation before, %s, holds no settings either; the settings start empty",
            previous->c_str());
  return false;
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

std::optional<std::string> Settings::nonText(const std::string& key) const {
  if (!others_.isObject() || !others_.isMember(key)) return std::nullopt;
  return writeJson(others_[key]);
}

std::optional<std::string> Settings::textOnDisk(const std::string& key) const {
  if (inStep_ && fileStamp(path_) == inStep_) {
    if (const auto before = onDiskBeforeChange_.find(key); before != onDiskBeforeChange_.end()) {
      return before->second;
    }
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
  }
  return textIn(path_, key);
}

std::optional<std::string> Settings::textInPreviousGeneration(const std::string& key) const {
  const std::optional<std::string> previous = path_.empty() ? std::nullopt : previousGeneration(path_);
  return previous ? textIn(*previous, key) : std::nullopt;
}

bool Settings::flag(const std::string& key, bool fallback) const {
  return contains(key) ? text(key) == "true" : fallback;
}

void Settings::setText(const std::string& key, const std::string& value) {
  if (contains(key) && text(key) == value) return;
  if (inStep_ && onDiskBeforeChange_.count(key) == 0) {
    onDiskBeforeChange_[key] = contains(key) ? std::optional(text(key)) : std::nullopt;
  }
  values_[key] = value;
  unwritten_.insert(key);
  changed_ = true;
}

void Settings::setFlag(const std::string& key, bool value) { setText(key, value ? "true" : "false"); }

void Settings::remove(const std::string& key) {
  const bool isOther = others_.isObject() && others_.isMember(key);
  if (!contains(key) && !isOther) return;
  if (inStep_ && onDiskBeforeChange_.count(key) == 0) {
    onDiskBeforeChange_[key] = contains(key) ? std::optional(text(key)) : std::nullopt;
  }
  values_.erase(key);
  if (isOther) others_.removeMember(key);
  unwritten_.insert(key);
  changed_ = true;
}

bool Settings::flush() {
  if (!changed_) return true;
  if (!canLoad_) {
    logFormat("The settings are not written over %s, which could not be opened", path_.c_str());
    return false;
  }
  // Read once, when something else has replaced the file since: for what it stored, and for whether the
  // file it put in place may become the generation before.
  std::optional<SettingsFile> inPlace;
  if (!inStep_ || fileStamp(path_) != inStep_) {
    inPlace = readSettingsFile(path_);
    if (inPlace->holdsSettings) takeOverWhatOthersStored(inPlace->values);
  }
  const std::string bytes = serialise(values_, others_);
  // The next start would set such a file aside, and everything in it with it.
  if (bytes.size() > kMostBytes) {
    canSave_ = false;
    logFormat("The settings are not written to %s: %zu bytes are more than a start reads", path_.c_str(),
              bytes.size());
    return false;
  }
  if (unreadableFileInPlace_) unreadableFileInPlace_ = !moveAside(path_);
  canSave_ = !path_.empty() && !unreadableFileInPlace_;
  if (canSave_) canSave_ = replaceFile(bytes, mayBeTheGenerationBefore(path_, inStep_, inPlace));
  if (!canSave_) {
    logFormat("The settings could not be written to %s", path_.c_str());
    return false;
  }
  changed_ = false;
  inStep_ = fileStamp(path_);
  onDiskBeforeChange_.clear();
  unwritten_.clear();
  return true;
}

// A saved game put in place of the file while the game runs is not written over by what was read before it.
// A removal carries no progress, so an entry that something else stored anew under a removed key stays: one
// that differs from what the file held there when these settings last read or wrote it.
void Settings::takeOverWhatOthersStored(const std::map<std::string, std::string>& stored) {
  for (const auto& [key, value] : stored) {
    if (unwritten_.count(key) == 0) {
      values_[key] = value;
    } else if (!contains(key)) {
      const auto before = onDiskBeforeChange_.find(key);
      if (before == onDiskBeforeChange_.end() || before->second != value) values_[key] = value;
    }
  }
}

// The file in place becomes the previous generation only when it may: nothing there yet, or moved aside, or
// holding no settings, and the generation before stays.
bool Settings::replaceFile(const std::string& bytes, bool keepsGeneration) const {
  if (!keepsGeneration) return writeFile(path_, bytes);
  bool keptPrevious = false;
  const bool written = writeFileKeepingPrevious(path_, bytes, kMostBytes, keptPrevious);
  if (written && !keptPrevious) {
    logFormat("The settings in %s could not be kept as the generation before", path_.c_str());
  }
  return written;
}

Settings& settings() {
  static auto* const instance = new Settings;
  return *instance;
}

}  // namespace engine
