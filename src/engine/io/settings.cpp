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

using Values = std::map<std::string, std::string>;

// The file is one JSON object of texts.
std::optional<Values> readValues(const std::string& path) {
  const std::optional<Json::Value> object = parseJson(readFile(path).value_or(""));
  if (!object || !object->isObject()) return std::nullopt;
  Values values;
  for (const std::string& key : object->getMemberNames()) {
    const Json::Value& value = jsonMember(*object, key);
    if (!value.isString()) return std::nullopt;
    values[key] = value.asString();
  }
  return values;
}

// Bytes are written as they are, not as \u escapes, so a value need not be valid UTF-8 to survive.
std::string serialise(const Values& values) {
  Json::Value object(Json::objectValue);
  for (const auto& [key, value] : values) object[key] = value;
  Json::StreamWriterBuilder writer;
  writer["emitUTF8"] = true;
  return Json::writeString(writer, object) + '\n';
}

}  // namespace

void Settings::open(const std::string& path) {
  *this = Settings();
  path_ = path;
  canSave_ = ::access(std::filesystem::path(path).parent_path().c_str(), W_OK) == 0;
  std::error_code error;
  if (!std::filesystem::exists(path, error) && !error) return;
  if (std::optional<Values> values = readValues(path)) {
    values_ = std::move(*values);
    return;
  }
  unreadableFileInPlace_ = !moveAside(path);
  logFormat("The settings in %s cannot be read; %s", path.c_str(),
            unreadableFileInPlace_ ? "nothing is saved while it is there" : "the file was moved aside");
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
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
  if (unreadableFileInPlace_) unreadableFileInPlace_ = !moveAside(path_);
  canSave_ = !path_.empty() && !unreadableFileInPlace_ && writeFile(path_, serialise(values_));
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
