/*
 * Wraps jsoncpp's parsing, member lookup and writing, turning parse failures into an empty
 * optional.
 */
#include "engine/io/json.h"

#include <json/reader.h>
#include <json/writer.h>

namespace engine {

std::optional<Json::Value> parseJson(std::string_view text) {
  try {
    Json::Value value;
    if (Json::Reader().parse(text.data(), text.data() + text.size(), value, false)) return value;
  } catch (const Json::Exception&) {
    // Nested too deeply: as unreadable as any other broken text.
  }
  return std::nullopt;
}

const Json::Value& jsonMember(const Json::Value& object, const std::string& key) {
  // The const operator[] gives null for an absent key and adds nothing; the reference is into
  // `object`, so it must not outlive it.
  return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

std::string writeJson(const Json::Value& value) { return Json::FastWriter().write(value); }

}  // namespace engine
