#pragma once

namespace Vantor {

// Gives a class one process-wide instance, made on first use. The instance is never destroyed, so
// it stays usable from other objects' destructors at exit.
//
//   class Foo : public Kesto_Singleton<Foo> { ... };   Foo::getInstance()->bar();
template <typename T>
class Kesto_Singleton {
 public:
  static T* getInstance() {
    static T* const instance = new T;
    return instance;
  }

  Kesto_Singleton(const Kesto_Singleton&) = delete;
  Kesto_Singleton& operator=(const Kesto_Singleton&) = delete;

 protected:
  Kesto_Singleton() = default;
  ~Kesto_Singleton() = default;
};

}  // namespace Vantor
