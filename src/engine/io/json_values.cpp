/*
 * Reads JSON resources through the shared file search and converts single values, with the pair
 * and list readers resting on numberOr for kind and range.
 */
#include "engine/io/json_values.h"

#include <algorithm>

#include "engine/io/files.h"

namespace engine {

Json::Value readJsonFile(const std::string& name) {
  return parseJson(files().read(name).value_or("")).value_or(Json::Value());
}

float numberOr(const Json::Value& value, float fallback) {
  constexpr double kLargest = 1e6;
  // Clamped while still a double, so 5e9 becomes 1e6.
  return value.isNumeric() ? static_cast<float>(std::clamp(value.asDouble(), -kLargest, kLargest)) : fallback;
}

float numberAt(const Json::Value& list, Json::ArrayIndex index, float fallback) {
  return list.isArray() ? numberOr(list[index], fallback) : fallback;
}

Vec2 pairOr(const Json::Value& value, Vec2 fallback) {
  if (value.isNumeric()) return Vec2(numberOr(value, 0));
  // Each half falls back alone: [3] with fallback (1, 2) gives (3, 2).
  return {numberAt(value, 0, fallback.x), numberAt(value, 1, fallback.y)};
}

std::string textOf(const Json::Value& value, const std::string& fallback) {
  return value.isString() ? value.asString() : fallback;
}

}  // namespace engine
