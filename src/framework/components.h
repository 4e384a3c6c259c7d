#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Vantor {

class Kesto_ComponentManager;
class Kesto_GameActor;

// A piece of an actor's behaviour, owned and run by a Kesto_ComponentManager.
class Kesto_Component : public engine::Object {
 public:
  // When it is added, and at the manager's next update.
  virtual void SXAWRD_onLsardndAdd() = 0;
  virtual void SXAWRD_onLsardndStart() = 0;
  // When its removal is asked for, and at the manager's next update.
  virtual void SXAWRD_onLsardndWillRemove() = 0;
  virtual void SXAWRD_onLsardndRemove() = 0;
  virtual void SXAWRD_upLsardndComponent(float seconds) = 0;

  // Null without a manager.
  virtual Kesto_GameActor* SXAWRD_getLsardndGameActor();
  virtual void SXAWRD_removeLsardndSelf();

  void SXAWRD_setLsardndName(std::string name) { m_sName = std::move(name); }
  std::string SXAWRD_getLsardndName() const { return m_sName; }
  void SXAWRD_setLsardndComponentManager(Kesto_ComponentManager* manager) { m_pManager = manager; }
  Kesto_ComponentManager* SXAWRD_getLsardndComponentManager() const { return m_pManager; }
  void SXAWRD_setLsardndComponentIsNeedRemove(bool needsRemoval) { m_bIsNeedRemove = needsRemoval; }
  bool SXAWRD_getLsardndComponentIsNeedRemove() const { return m_bIsNeedRemove; }

 private:
  std::string m_sName;
  Kesto_ComponentManager* m_pManager = nullptr;
  bool m_bIsNeedRemove = false;
};

// Runs an actor's components, in order of arrival, when its owner updates it. Additions and removals
// take effect at the next update, so a hook may ask for either.
class Kesto_ComponentManager {
 public:
  explicit Kesto_ComponentManager(Kesto_GameActor* actor) : m_pActor(actor) {}
  virtual ~Kesto_ComponentManager();
  Kesto_ComponentManager(const Kesto_ComponentManager&) = delete;
  Kesto_ComponentManager& operator=(const Kesto_ComponentManager&) = delete;

  virtual void SXAWRD_updateLsardnd(float seconds);
  // Removes every component at once.
  virtual void SXAWRD_clearLsardnd();
  virtual Kesto_GameActor* SXAWRD_getLsardndGameActor() { return m_pActor; }

  // Takes over the caller's reference, as from `new`. A component that is here already is only
  // renamed, and the answer is false.
  bool SXAWRD_addLsardndComponent(std::string name, Kesto_Component* component);
  void SXAWRD_removeLsardndComponnent(Kesto_Component* component);
  void SXAWRD_removeLsardndComponentByName(const std::string& name);
  void SXAWRD_removeLsardndAllComponentByName(const std::string& name);

  // Those that wait to start come first; those that wait for removal are left out.
  Kesto_Component* SXAWRD_getLsardndComponentByName(const std::string& name) const;
  std::vector<Kesto_Component*> SXAWRD_getLsardndAllComponentsByName(const std::string& name) const;
  std::vector<Kesto_Component*> SXAWRD_getLsardndAllComponents() const;

 private:
  using Components = std::vector<engine::Ref<Kesto_Component>>;

  Components startingAndLive() const;
  void finishRemovals();

  Kesto_GameActor* m_pActor;
  Components m_cStarting;
  Components m_cLive;
  Components m_cLeaving;  // each is also in one of the other two
};

}  // namespace Vantor
