#pragma once

#include <map>
#include <string>

#include "engine/scene/node.h"

namespace Vantor {

class Kesto_GameActorInfo;

// A node that is created by its class name, and that goes from "will die" over "dead" to "can be
// removed". Setting one of these flags also sets those before it.
class Kesto_GameActorBase : public engine::Node {
 public:
  // The first record of a name wins. False only for null.
  static bool SXAWRD_RegsiterLsardndGameActorInfo(Kesto_GameActorInfo* info);
  // A pooled actor, or null for an unknown name.
  static Kesto_GameActorBase* SXAWRD_createLsardndGameActorBase(const std::string& name);

  virtual void SXAWRD_setLsardndClassName(const std::string& name) { m_sClassName = name; }
  virtual const std::string& SXAWRD_getLsardndClassName() const { return m_sClassName; }

  virtual bool SXAWRD_getLsardndIsCanRemove() const { return m_bIsCanRemove; }
  // Kills the actor even when `canRemove` is false.
  virtual void SXAWRD_setLsardndIsCanRemove(bool canRemove);
  virtual bool SXAWRD_getLsardndIsDead() const { return m_bIsDead; }
  virtual void SXAWRD_setLsardndIsDead(bool dead);
  virtual bool SXAWRD_getLsardndIsWillDead() const { return m_bIsWillDead; }
  virtual void SXAWRD_setLsardndIsWillDead(bool willDie) { m_bIsWillDead = willDie; }

 private:
  // Made by the first registration, so that static initialisers may run in any order.
  static std::map<std::string, Kesto_GameActorInfo*>* g_pMapGameActorInfo;

  std::string m_sClassName;
  bool m_bIsCanRemove = false;
  bool m_bIsDead = false;
  bool m_bIsWillDead = false;
};

// Registers an actor class under a name as it is constructed, and must live until the process ends.
class Kesto_GameActorInfo {
 public:
  using Creator = Kesto_GameActorBase* (*)();

  Kesto_GameActorInfo(std::string name, Creator creator);

  const std::string m_sName;
  const Creator m_pCreator;
};

class Kesto_GameActor : public Kesto_GameActorBase {
 public:
  static Kesto_GameActorInfo* const g_pGameActorInfo;
  static Kesto_GameActorBase* newIntance();

  // Null unless the name is that of a registered Kesto_GameActor.
  static Kesto_GameActor* create(const std::string& name = "Kesto_GameActor");
  bool init() override;

  virtual void SXAWRD_removeLsardndActorSelf() { removeFromParent(); }
  // The per-frame hook, for whoever drives the actor.
  virtual void SXAWRD_upLsardndActor(float /*seconds*/) {}
  // Null until the actor is initialised.
  Kesto_GameActor* SXAWRD_getLsardndSelfActor() const { return m_pSelfActor; }

 private:
  Kesto_GameActor* m_pSelfActor = nullptr;
};

class Kesto_GameActorScript : public Kesto_GameActor {
 public:
  static Kesto_GameActorInfo* const g_pGameActorInfo;
  static Kesto_GameActorBase* newIntance();

  static Kesto_GameActorScript* create();
};

}  // namespace Vantor
