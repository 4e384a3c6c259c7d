#include "data/json_fields.h"

#include <cmath>
#include <limits>

#include "engine/io/json.h"

bool JsonFieldReader::operator()(const char* key, bool& field) const {
  const Json::Value& member = engine::jsonMember(object_, key);
  if (!member.isBool()) return refuse(key);
  field = member.asBool();
  return true;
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
  const Json::Value& member = engine::jsonMember(object_, key);
  if (member.type() == Json::realValue) {
    if (!(std::abs(member.asDouble()) < kLimit)) return refuse(key);
    field = static_cast<std::int64_t>(member.asDouble());
    return true;
  }
  if (!member.isInt64() && !member.isBool()) return refuse(key);
  field = member.asInt64();
  return true;
}

bool JsonFieldReader::operator()(const char* key, float& field) const {
  const Json::Value& member = engine::jsonMember(object_, key);
  if (!member.isNumeric() && !member.isBool()) return refuse(key);
  if (!(std::abs(member.asDouble()) <= std::numeric_limits<float>::max())) return refuse(key);
  field = static_cast<float>(member.asDouble());
  return true;
}

bool JsonFieldReader::operator()(const char* key, std::string& field) const {
  const Json::Value& member = engine::jsonMember(object_, key);
  if (!member.isString()) return refuse(key);
  field = member.asString();
  return true;
}

// A missing member is no refusal: a stored object need not hold every field.
bool JsonFieldReader::refuse(const char* key) const {
  if (object_.isObject() && object_.isMember(key)) ++refusals_;
  return false;
}

std::string JsonFieldReader::text(const char* key) const {
  std::string result;
  (*this)(key, result);
  return result;
}
