#include "engine/io/settings.h"

#include <json/writer.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/log.h"

namespace engine {
namespace {

// Far more than the game ever stores, so that no file in its place is read without end.
constexpr std::size_t kMostBytes = 16 << 20;

// The file is one JSON object of texts. Entries of other kinds come from elsewhere, and go to `others`.
bool readValues(const std::string& bytes, std::map<std::string, std::string>& values, Json::Value& others) {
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

}  // namespace

void Settings::open(const std::string& path) {
  *this = Settings();
  path_ = path;
  canSave_ = isWritableFolderOf(path);
  const FileRead file = readRegularFile(path, kMostBytes);
  switch (file.outcome) {
    case FileRead::Missing:
      return;
    case FileRead::NotAFile:
    case FileRead::Refused:
      canLoad_ = canSave_ = false;
      logFormat("The settings in %s cannot be opened; nothing is saved while it is there", path.c_str());
      return;
    case FileRead::Read:
      if (readValues(file.bytes, values_, others_)) {
        for (const std::string& key : others_.getMemberNames()) {
          logFormat("The setting %s in %s is no text; it is kept, unused", key.c_str(), path.c_str());
        }
        return;
      }
      break;
    case FileRead::TooLarge:
      break;
  }
  values_.clear();
  others_ = Json::Value();
  recovery_ = Recovery::StartedEmpty;
  unreadableFileInPlace_ = !moveAside(path);
  logFormat("The settings in %s cannot be read; %s", path.c_str(),
            unreadableFileInPlace_ ? "nothing is saved while it is there" : "the file was moved aside");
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
  const FileRead file = readRegularFile(path_, kMostBytes);
  std::map<std::string, std::string> values;
  Json::Value others;
  if (file.outcome != FileRead::Read || !readValues(file.bytes, values, others)) return std::nullopt;
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

bool Settings::flag(const std::string& key, bool fallback) const {
  return contains(key) ? text(key) == "true" : fallback;
}

void Settings::setText(const std::string& key, const std::string& value) {
  if (contains(key) && text(key) == value) return;
  values_[key] = value;
  changed_ = true;
}

void Settings::setFlag(const std::string& key, bool value) { setText(key, value ? "true" : "false"); }

bool Settings::flush() {
  if (!changed_) return true;
  if (!canLoad_) {
    logFormat("The settings are not written over %s, which could not be opened", path_.c_str());
    return false;
  }
  if (unreadableFileInPlace_) unreadableFileInPlace_ = !moveAside(path_);
  canSave_ = !path_.empty() && !unreadableFileInPlace_ && writeFile(path_, serialise(values_, others_));
  if (!canSave_) {
    logFormat("The settings could not be written to %s", path_.c_str());
    return false;
  }
  changed_ = false;
  return true;
}

Settings& settings() {
  static auto* const instance = new Settings;
  return *instance;
}

}  // namespace engine
