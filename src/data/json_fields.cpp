#include "data/json_fields.h"

#include <cmath>
#include <limits>

#include "engine/io/json.h"

bool JsonFieldReader::operator()(const char* key, bool& field) const {
  const Json::Value& value = member(key);
  if (!value.isBool()) return refuse(key);
  field = value.asBool();
  return take(key);
}

bool JsonFieldReader::operator()(const char* key, int& field) const {
  std::int64_t wide = 0;
  if (!(*this)(key, wide)) return false;
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return refuse(key);
  field = static_cast<int>(wide);
  return true;
}

bool JsonFieldReader::operator()(const char* key, std::int64_t& field) const {
  constexpr double kLimit = 0x1p63;
  const Json::Value& value = member(key);
  if (value.type() == Json::realValue) {
    if (!(std::abs(value.asDouble()) < kLimit)) return refuse(key);
    field = static_cast<std::int64_t>(value.asDouble());
    return take(key);
  }
  if (!value.isInt64() && !value.isBool()) return refuse(key);
  field = value.asInt64();
  return take(key);
}

bool JsonFieldReader::operator()(const char* key, float& field) const {
  const Json::Value& value = member(key);
  if (!value.isNumeric() && !value.isBool()) return refuse(key);
  if (!(std::abs(value.asDouble()) <= std::numeric_limits<float>::max())) return refuse(key);
  field = static_cast<float>(value.asDouble());
  return take(key);
}

bool JsonFieldReader::operator()(const char* key, std::string& field) const {
  const Json::Value& value = member(key);
  if (!value.isString()) return refuse(key);
  field = value.asString();
  return take(key);
}

const Json::Value& JsonFieldReader::member(const char* key) const {
  asked_.try_emplace(key, false);
  return engine::jsonMember(object_, key);
}

// A missing member is no refusal: a stored object need not hold every field.
bool JsonFieldReader::refuse(const char* key) const {
  asked_[key] = false;
  if (object_.isObject() && object_.isMember(key)) ++refusals_;
  return false;
}

bool JsonFieldReader::take(const char* key) const {
  asked_[key] = true;
  return true;
}

bool JsonFieldReader::took(const char* key) const {
  const auto found = asked_.find(key);
  return found != asked_.end() && found->second;
}

std::string JsonFieldReader::text(const char* key) const {
  std::string result;
  (*this)(key, result);
  return result;
}

Json::Value JsonFieldReader::unknownMembers() const {
  Json::Value unknown(Json::objectValue);
  if (!object_.isObject()) return unknown;
  for (const std::string& name : object_.getMemberNames()) {
    if (asked_.count(name) == 0) unknown[name] = object_[name];
  }
  return unknown;
}

void mergeMembers(Json::Value& object, const Json::Value& later) {
  if (!object.isObject()) object = Json::Value(Json::objectValue);
  if (!later.isObject()) return;
  for (const std::string& name : later.getMemberNames()) object[name] = later[name];
}
