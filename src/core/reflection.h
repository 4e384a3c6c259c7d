#pragma once

#include <functional>
#include <map>
#include <string>

namespace Vantor {

template <typename Base, typename IdEnum>
class Kesto_MyReflectionInfo;

// Lets a family of classes be created from the values of an enumeration. The family's `Base`
// derives from this template, and every concrete class keeps one Kesto_MyReflectionInfo.
template <typename Base, typename IdEnum>
class Kesto_MyReflection {
 public:
  using Info = Kesto_MyReflectionInfo<Base, IdEnum>;

  // Stands for no kind: a record with this id cannot be created.
  static constexpr IdEnum m_nDefaultReflectionID{};

  // Empty and 0 for an object that was not made by the registry.
  virtual const std::string& SXAWRD_getLsardndClassName() const { return m_sClassName; }
  virtual const IdEnum& SXAWRD_getLsardndClassID() const { return m_eClassID; }

  // The first record of a name or an id wins. False only for null.
  static bool SXAWRD_RegsiterLsardndMyReflectionInfo(Info* info) {
    if (!info) return false;
    if (!g_pMapMyReflectionNameInfos) {
      g_pMapMyReflectionNameInfos = new std::map<std::string, Info*>;
      g_pMapMyReflectionIDInfos = new std::map<IdEnum, Info*>;
    }
    g_pMapMyReflectionNameInfos->emplace(info->m_sClassName, info);
    if (info->m_eID != m_nDefaultReflectionID) g_pMapMyReflectionIDInfos->emplace(info->m_eID, info);
    return true;
  }

  // A new object that the caller owns, or null for an id that is not registered.
  static Base* SXAWRD_newLsardndInstanceWithID(IdEnum id) {
    if (!g_pMapMyReflectionIDInfos) return nullptr;
    const auto found = g_pMapMyReflectionIDInfos->find(id);
    if (found == g_pMapMyReflectionIDInfos->end()) return nullptr;
    Kesto_MyReflection* object = found->second->m_cCreator();
    object->m_sClassName = found->second->m_sClassName;
    object->m_eClassID = id;
    return static_cast<Base*>(object);
  }

 protected:
  ~Kesto_MyReflection() = default;

 private:
  // Made by the first registration, so that static initialisers may run in any order.
  static inline std::map<std::string, Info*>* g_pMapMyReflectionNameInfos = nullptr;
  static inline std::map<IdEnum, Info*>* g_pMapMyReflectionIDInfos = nullptr;

  IdEnum m_eClassID{};
  std::string m_sClassName;
};

// Registers a class with its family as it is constructed, and must live until the process ends.
template <typename Base, typename IdEnum>
class Kesto_MyReflectionInfo {
 public:
  using Family = Kesto_MyReflection<Base, IdEnum>;
  using Creator = std::function<Family*()>;

  Kesto_MyReflectionInfo(const std::string& className, IdEnum id, Creator creator)
      : m_eID(id), m_sClassName(className), m_cCreator(std::move(creator)) {
    Family::SXAWRD_RegsiterLsardndMyReflectionInfo(this);
  }

  const IdEnum m_eID;
  const std::string m_sClassName;
  const Creator m_cCreator;
};

}  // namespace Vantor
