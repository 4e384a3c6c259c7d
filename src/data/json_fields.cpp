#include "data/json_fields.h"

#include <cmath>
#include <limits>

#include "engine/io/json.h"

bool JsonFieldReader::operator()(const char* key, bool& field) const {
  const Json::Value& member = engine::jsonMember(object_, key);
  if (!member.isBool()) return false;
  field = member.asBool();
  return true;
}

bool JsonFieldReader::operator()(const char* key, int& field) const {
  std::int64_t wide = 0;
  if (!(*this)(key, wide)) return false;
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
  field = static_cast<int>(wide);
  return true;
}

bool JsonFieldReader::operator()(const char* key, std::int64_t& field) const {
  constexpr double kLimit = 0x1p63;
  const Json::Value& member = engine::jsonMember(object_, key);
  if (member.type() == Json::realValue) {
    if (!(std::abs(member.asDouble()) < kLimit)) return false;
    field = static_cast<std::int64_t>(member.asDouble());
    return true;
  }
  if (!member.isInt64() && !member.isBool()) return false;
  field = member.asInt64();
  return true;
}

bool JsonFieldReader::operator()(const char* key, float& field) const {
  const Json::Value& member = engine::jsonMember(object_, key);
  if (!member.isNumeric() && !member.isBool()) return false;
  if (!(std::abs(member.asDouble()) <= std::numeric_limits<float>::max())) return false;
  field = static_cast<float>(member.asDouble());
  return true;
}

bool JsonFieldReader::operator()(const char* key, std::string& field) const {
  const Json::Value& member = engine::jsonMember(object_, key);
  if (!member.isString()) return false;
  field = member.asString();
  return true;
}

std::string JsonFieldReader::text(const char* key) const {
  std::string result;
  (*this)(key, result);
  return result;
}
