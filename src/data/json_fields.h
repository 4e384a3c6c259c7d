#pragma once

#include <json/value.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>

// A stored object lists its fields once, as calls `visit(key, field)` or `visit(key, field, allowed)`;
// these two visitors then write them to JSON or read them back.

// The values of a stored field that the game can use, both ends included. A value outside is refused like
// one of another type, and the field keeps what it held.
template <class T>
struct Allowed {
  T least = std::numeric_limits<T>::lowest();
  T most = std::numeric_limits<T>::max();

  constexpr bool holds(T value) const { return least <= value && value <= most; }
};

namespace allowed {
// Something the game counts down or spends, which never goes below nothing.
inline constexpr Allowed<int> kCount{0};
// A level, numbered from 1. Beyond the last one the game shows every level as won.
inline constexpr Allowed<int> kLevel{1};
// A moment on the game clock, which never stands before 1970.
inline constexpr Allowed<std::int64_t> kTime{0};
inline constexpr Allowed<float> kSeconds{0};
}  // namespace allowed

class JsonFieldWriter {
 public:
  explicit JsonFieldWriter(Json::Value& object) : object_(object) {}

  template <class T, class... Range>
  void operator()(const char* key, const T& field, const Range&... /*allowed*/) const {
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
//
// The reader remembers which members it was asked for, so that those of a later build, which this one does
// not know, can be kept and written back as they came.
class JsonFieldReader {
 public:
  // Any value will do: one that is no object has no members.
  explicit JsonFieldReader(const Json::Value& object) : object_(object) {}

  bool operator()(const char* key, bool& field) const;
  bool operator()(const char* key, int& field) const;
  bool operator()(const char* key, std::int64_t& field) const;
  bool operator()(const char* key, float& field) const;
  bool operator()(const char* key, std::string& field) const;

  template <class T>
  bool operator()(const char* key, T& field, const Allowed<T>& allowed) const {
    T value = field;
    if (!(*this)(key, value)) return false;
    if (!allowed.holds(value)) return refuse(key);
    field = value;
    return true;
  }

  template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
  bool operator()(const char* key, Enum& field, const Allowed<int>& allowed = {}) const {
    int number = field;
    const bool found = (*this)(key, number, allowed);
    field = static_cast<Enum>(number);
    return found;
  }

  // The member's text; empty when it is missing or no string.
  std::string text(const char* key) const;
  // A member that the caller reads by other means, or leaves unread on purpose: it is known all the same.
  const Json::Value& member(const char* key) const;
  // Counts a member whose value the caller found unusable.
  void refuseMember(const char* key) const { refuse(key); }

  // Whether the member was there and its value taken.
  bool took(const char* key) const;
  // How many members were there but could not be taken, being of another type or out of range.
  int refusals() const { return refusals_; }
  // The object's members that nobody asked for: an object, empty when there are none.
  Json::Value unknownMembers() const;

 private:
  bool refuse(const char* key) const;
  bool take(const char* key) const;

  const Json::Value& object_;
  mutable int refusals_ = 0;
  mutable std::map<std::string, bool> asked_;  // whether each was taken
};

// Sets the members of `later` in `object`, over any of the same name; a null object becomes one.
void mergeMembers(Json::Value& object, const Json::Value& later);
