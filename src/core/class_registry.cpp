/*
 * Keeps a map from class names to creator records and makes objects by looking a name up in it.
 * Constructing a record is what registers it, so the static records below enter their classes as
 * the static initialisers run.
 */
#include "core/class_registry.h"

#include "core/boxed_values.h"

namespace Vantor {

// Null is a constant initialiser, set before any constructor runs, so it cannot wipe out a map
// that an early registration has already made.
std::map<std::string, Kesto_MyClassInfo*>* Kesto_MyClass::g_pMapMyClassInfo = nullptr;

// The library's own records stand beside the registry: in a file that nothing refers to, the linker
// would drop them.
Kesto_MyClassInfo* const Kesto_BaseObject::g_pMyClassInfo =
    new Kesto_MyClassInfo("Kesto_BaseObject", SXAWRD_createLsardndMyClass);
Kesto_MyClassInfo* const Kesto_MyDouble::g_pMyClassInfo =
    new Kesto_MyClassInfo("Kesto_MyDouble", SXAWRD_createLsardndMyClass);
Kesto_MyClassInfo* const Kesto_MyInteger::g_pMyClassInfo =
    new Kesto_MyClassInfo("Kesto_MyInteger", SXAWRD_createLsardndMyClass);
Kesto_MyClassInfo* const Kesto_MyString::g_pMyClassInfo =
    new Kesto_MyClassInfo("Kesto_MyString", SXAWRD_createLsardndMyClass);

Kesto_MyClassInfo::Kesto_MyClassInfo(std::string name, Creator creator)
    : m_sName(std::move(name)), m_cCreator(std::move(creator)) {
  // Registration reads m_sName, so it has to wait until the members are initialised.
  Kesto_MyClass::SXAWRD_RegsiterLsardndMyClassInfo(this);
}

bool Kesto_MyClass::SXAWRD_RegsiterLsardndMyClassInfo(Kesto_MyClassInfo* info) {
  if (!g_pMapMyClassInfo) g_pMapMyClassInfo = new std::map<std::string, Kesto_MyClassInfo*>;
  // emplace leaves an existing entry alone, so a second record under the same name is not used for
  // creation.
  if (info) g_pMapMyClassInfo->emplace(info->m_sName, info);
  return info != nullptr;
}

Kesto_MyClass* Kesto_MyClass::SXAWRD_newLsardndInstance(const std::string& name) {
  if (!g_pMapMyClassInfo) return nullptr;
  const auto found = g_pMapMyClassInfo->find(name);
  return found == g_pMapMyClassInfo->end() ? nullptr : found->second->m_cCreator();
}

}  // namespace Vantor
