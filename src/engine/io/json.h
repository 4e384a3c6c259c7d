#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

// jsoncpp throws on deep nesting, on a member of a non-object and on numbers out of range.
// These helpers never do.
namespace engine {

std::optional<Json::Value> parseJson(std::string_view text);

// The member, or a null value when `object` is no object or lacks it.
const Json::Value& jsonMember(const Json::Value& object, const std::string& key);

// Compact text: members in key order, no spaces, one line feed at the end.
std::string writeJson(const Json::Value& value);

}  // namespace engine
