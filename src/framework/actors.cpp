#include "framework/actors.h"

namespace Vantor {

std::map<std::string, Kesto_GameActorInfo*>* Kesto_GameActorBase::g_pMapGameActorInfo = nullptr;

Kesto_GameActorInfo* const Kesto_GameActor::g_pGameActorInfo =
    new Kesto_GameActorInfo("Kesto_GameActor", newIntance);
Kesto_GameActorInfo* const Kesto_GameActorScript::g_pGameActorInfo =
    new Kesto_GameActorInfo("Kesto_GameActorScript", newIntance);

Kesto_GameActorInfo::Kesto_GameActorInfo(std::string name, Creator creator)
    : m_sName(std::move(name)), m_pCreator(creator) {
  Kesto_GameActorBase::SXAWRD_RegsiterLsardndGameActorInfo(this);
}

bool Kesto_GameActorBase::SXAWRD_RegsiterLsardndGameActorInfo(Kesto_GameActorInfo* info) {
  if (!g_pMapGameActorInfo) g_pMapGameActorInfo = new std::map<std::string, Kesto_GameActorInfo*>;
  if (info) g_pMapGameActorInfo->emplace(info->m_sName, info);
  return info != nullptr;
}

Kesto_GameActorBase* Kesto_GameActorBase::SXAWRD_createLsardndGameActorBase(const std::string& name) {
  if (!g_pMapGameActorInfo || !g_pMapGameActorInfo->count(name)) return nullptr;
  Kesto_GameActorBase* actor = g_pMapGameActorInfo->at(name)->m_pCreator();
  if (actor) actor->SXAWRD_setLsardndClassName(name);
  return actor;
}

void Kesto_GameActorBase::SXAWRD_setLsardndIsCanRemove(bool canRemove) {
  m_bIsCanRemove = canRemove;
  m_bIsDead = m_bIsWillDead = true;
}

void Kesto_GameActorBase::SXAWRD_setLsardndIsDead(bool dead) {
  m_bIsDead = dead;
  if (dead) m_bIsWillDead = true;
}

Kesto_GameActorBase* Kesto_GameActor::newIntance() { return engine::create<Kesto_GameActor>(); }

Kesto_GameActor* Kesto_GameActor::create(const std::string& name) {
  return dynamic_cast<Kesto_GameActor*>(SXAWRD_createLsardndGameActorBase(name));
}

bool Kesto_GameActor::init() {
  if (!Kesto_GameActorBase::init()) return false;
  m_pSelfActor = this;
  return true;
}

Kesto_GameActorBase* Kesto_GameActorScript::newIntance() { return engine::create<Kesto_GameActorScript>(); }

Kesto_GameActorScript* Kesto_GameActorScript::create() {
  return dynamic_cast<Kesto_GameActorScript*>(Kesto_GameActor::create("Kesto_GameActorScript"));
}

}  // namespace Vantor
