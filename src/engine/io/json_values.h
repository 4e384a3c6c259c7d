#pragma once

#include <string>

#include "engine/io/json.h"
#include "engine/scene/geometry.h"

// Forgiving readers for the JSON of resources: what is absent or of the wrong kind gives the fallback.
namespace engine {

// Null when the file is missing or holds no JSON.
Json::Value readJsonFile(const std::string& name);

float numberOr(const Json::Value& value, float fallback);
float numberAt(const Json::Value& list, Json::ArrayIndex index, float fallback);
// [x, y], or one number for both.
Vec2 pairOr(const Json::Value& value, Vec2 fallback);
std::string textOf(const Json::Value& value, const std::string& fallback = {});

}  // namespace engine
