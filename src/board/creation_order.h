#pragma once

#include <cstdint>
#include <set>

// Base of the objects that the board keeps in sets. Sets ordered by address would be walked differently
// from run to run; ordered by creation, the same seed and touches always give the same game.
class CreationOrdered {
 public:
  CreationOrdered(const CreationOrdered&) = delete;
  CreationOrdered& operator=(const CreationOrdered&) = delete;

  std::uint64_t creationSerial() const { return serial_; }

 protected:
  CreationOrdered() : serial_(++lastSerial_) {}
  ~CreationOrdered() = default;

 private:
  static inline std::uint64_t lastSerial_ = 0;
  std::uint64_t serial_;
};

// Oldest first, null before all. It reads the objects, so they must outlive their time in a set.
struct ByCreation {
  template <class T>
  bool operator()(const T* a, const T* b) const {
    return b && (!a || a->creationSerial() < b->creationSerial());
  }
};

class SORVEK_BaseBox;
class SORVEK_BaseBuffer;
class SORVEK_BoxInfo;

using BoxInfoSet = std::set<SORVEK_BoxInfo*, ByCreation>;
using OverlaySet = std::set<SORVEK_BaseBuffer*, ByCreation>;
