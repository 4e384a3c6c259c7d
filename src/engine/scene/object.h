#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Base of everything that is shared by counting: nodes, actions, textures, listeners.
// A new object has one reference, which its maker hands to the pool; the stage empties the pool
// after each frame, so an object that nobody has taken by then is destroyed. Main thread only.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  void retain() { ++references_; }
  void release();
  // Gives one reference to the pool.
  void autorelease();
  int referenceCount() const { return references_; }

  // How many objects exist; leak checks compare it.
  static std::size_t liveCount();

 private:
  template <class T>
  friend class Weak;
  std::weak_ptr<void> lifeToken();

  int references_ = 1;
  std::shared_ptr<void> lifeToken_;
};

// Releases every reference that was given to the pool.
void drainPool();

// A counted handle: keeps its object alive and otherwise reads like a plain pointer.
// Like a plain pointer it can be a member while T is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : typed_(object), counted_(object) { hold(); }
  Ref(const Ref& other) : typed_(other.typed_), counted_(other.counted_) { hold(); }
  Ref(Ref&& other) noexcept { swap(other); }
  ~Ref() {
    if (counted_) counted_->release();
  }
  Ref& operator=(Ref other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const { return typed_; }
  T* operator->() const { return typed_; }
  T& operator*() const { return *typed_; }
  operator T*() const { return typed_; }

 private:
  void hold() {
    if (counted_) counted_->retain();
  }
  void swap(Ref& other) {
    std::swap(typed_, other.typed_);
    std::swap(counted_, other.counted_);
  }

  T* typed_ = nullptr;
  Object* counted_ = nullptr;
};

// A pointer that owns nothing and turns null when its object is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : object_(object) {
    if (object) alive_ = static_cast<Object*>(object)->lifeToken();
  }

  T* get() const { return alive_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> alive_;
};

// Constructs a T and hands it to the pool; for classes without a second phase.
template <class T, class... Args>
T* make(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->autorelease();
  return object;
}

// The second phase: runs `init(args...)` on a new object, then pools it, or destroys it and answers null.
template <class T, class... Args>
T* initialised(T* fresh, Args&&... args) {
  if (!fresh) return nullptr;
  if (!fresh->init(std::forward<Args>(args)...)) {
    fresh->release();
    return nullptr;
  }
  fresh->autorelease();
  return fresh;
}

// Both phases. A class whose constructor takes arguments uses `initialised(new T(args))`.
template <class T, class... Args>
T* create(Args&&... args) {
  return initialised(new T, std::forward<Args>(args)...);
}

}  // namespace engine
