#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vantor {

class Kesto_MyClassInfo;

// The root of every class that can be created by name.
class Kesto_MyClass {
 public:
  virtual ~Kesto_MyClass() = default;

  // The first record of a name wins. False only for null.
  static bool SXAWRD_RegsiterLsardndMyClassInfo(Kesto_MyClassInfo* info);

  // A new object that the caller owns, or null for an unknown name.
  static Kesto_MyClass* SXAWRD_newLsardndInstance(const std::string& name);

  // The same for a service interface; also null when the registered class does not implement it.
  template <typename Interface>
  static std::unique_ptr<Interface> newInstanceOf(const std::string& name) {
    std::unique_ptr<Kesto_MyClass> object(SXAWRD_newLsardndInstance(name));
    if (!dynamic_cast<Interface*>(object.get())) return nullptr;
    return std::unique_ptr<Interface>(dynamic_cast<Interface*>(object.release()));
  }

 private:
  // Made by the first registration, so that static initialisers may run in any order.
  static std::map<std::string, Kesto_MyClassInfo*>* g_pMapMyClassInfo;
};

// Registers a class under a name as it is constructed, and must live until the process ends.
class Kesto_MyClassInfo {
 public:
  using Creator = std::function<Kesto_MyClass*()>;

  Kesto_MyClassInfo(std::string name, Creator creator);

  const std::string m_sName;
  const Creator m_cCreator;
};

}  // namespace Vantor
