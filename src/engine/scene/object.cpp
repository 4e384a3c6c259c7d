#include "engine/scene/object.h"

#include <vector>

namespace engine {
namespace {

std::size_t liveObjects = 0;

// Never destroyed: static handles may release their objects after main has returned.
std::vector<Object*>& pool() {
  static auto* objects = new std::vector<Object*>;
  return *objects;
}

}  // namespace

Object::Object() { ++liveObjects; }

Object::~Object() { --liveObjects; }

void Object::release() {
  if (--references_ > 0) return;
  lifeToken_.reset();
  // A destructor may take and drop handles to its own object; that must not destroy it again.
  references_ = 1;
  delete this;
}

void Object::autorelease() { pool().push_back(this); }

std::size_t Object::liveCount() { return liveObjects; }

std::weak_ptr<void> Object::lifeToken() {
  if (!lifeToken_) lifeToken_ = std::make_shared<char>();
  return lifeToken_;
}

void drainPool() {
  // Destructors may pool further objects.
  while (!pool().empty()) {
    for (Object* object : std::exchange(pool(), {})) object->release();
  }
}

}  // namespace engine
