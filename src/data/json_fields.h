#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>
#include <type_traits>

// A stored object lists its fields once, as calls `visit(key, field)`; these two visitors then write
// them to JSON or read them back.

class JsonFieldWriter {
 public:
  explicit JsonFieldWriter(Json::Value& object) : object_(object) {}

  template <class T>
  void operator()(const char* key, const T& field) const {
    if constexpr (std::is_enum_v<T>) {
      object_[key] = static_cast<int>(field);
    } else {
      object_[key] = field;
    }
  }

 private:
  Json::Value& object_;
};

// A field keeps its value, and the call answers false, when its member is missing, of another type or
// out of the field's range. True and false count as numbers, and a real is cut to its whole part.
class JsonFieldReader {
 public:
  // Any value will do: one that is no object has no members.
  explicit JsonFieldReader(const Json::Value& object) : object_(object) {}

  bool operator()(const char* key, bool& field) const;
  bool operator()(const char* key, int& field) const;
  bool operator()(const char* key, std::int64_t& field) const;
  bool operator()(const char* key, float& field) const;
  bool operator()(const char* key, std::string& field) const;

  template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
  bool operator()(const char* key, Enum& field) const {
    int number = field;
    const bool found = (*this)(key, number);
    field = static_cast<Enum>(number);
    return found;
  }

  // The member's text; empty when it is missing or no string.
  std::string text(const char* key) const;

  // How many members were there but could not be taken, being of another type or out of range.
  int refusals() const { return refusals_; }

 private:
  bool refuse(const char* key) const;

  const Json::Value& object_;
  mutable int refusals_ = 0;
};
