#include "framework/components.h"

#include <algorithm>
#include <utility>

namespace Vantor {
namespace {

template <typename List>
bool holds(const List& list, const Kesto_Component* component) {
  return std::find(list.begin(), list.end(), component) != list.end();
}

template <typename List>
bool takeOut(List& list, const Kesto_Component* component) {
  const auto found = std::find(list.begin(), list.end(), component);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace

Kesto_GameActor* Kesto_Component::SXAWRD_getLsardndGameActor() {
  return m_pManager ? m_pManager->SXAWRD_getLsardndGameActor() : nullptr;
}

void Kesto_Component::SXAWRD_removeLsardndSelf() {
  if (m_pManager) {
    m_pManager->SXAWRD_removeLsardndComponnent(this);
  } else {
    m_bIsNeedRemove = true;
  }
}

Kesto_ComponentManager::~Kesto_ComponentManager() { Kesto_ComponentManager::SXAWRD_clearLsardnd(); }

// The walks go over copies, because the hooks may change the lists.
void Kesto_ComponentManager::SXAWRD_updateLsardnd(float seconds) {
  finishRemovals();
  for (Kesto_Component* component : Components(m_cStarting)) {
    if (!takeOut(m_cStarting, component)) continue;
    m_cLive.push_back(component);
    component->SXAWRD_setLsardndComponentManager(this);
    component->SXAWRD_onLsardndStart();
  }
  for (Kesto_Component* component : Components(m_cLive)) {
    if (holds(m_cLive, component)) component->SXAWRD_upLsardndComponent(seconds);
  }
}

void Kesto_ComponentManager::SXAWRD_clearLsardnd() {
  finishRemovals();
  const Components all = startingAndLive();
  m_cStarting.clear();
  m_cLive.clear();
  for (Kesto_Component* component : all) {
    component->SXAWRD_onLsardndWillRemove();
    component->SXAWRD_onLsardndRemove();
    component->SXAWRD_setLsardndComponentManager(nullptr);
  }
}

bool Kesto_ComponentManager::SXAWRD_addLsardndComponent(std::string name, Kesto_Component* component) {
  if (!component) return false;
  component->SXAWRD_setLsardndName(std::move(name));
  component->SXAWRD_setLsardndComponentManager(this);
  if (holds(startingAndLive(), component)) return false;
  component->SXAWRD_onLsardndAdd();
  m_cStarting.push_back(component);
  component->release();  // the caller's reference, now that the list has its own
  return true;
}

void Kesto_ComponentManager::SXAWRD_removeLsardndComponnent(Kesto_Component* component) {
  if (holds(m_cLeaving, component) || !holds(startingAndLive(), component)) return;
  m_cLeaving.push_back(component);
  component->SXAWRD_setLsardndComponentIsNeedRemove(true);
  component->SXAWRD_onLsardndWillRemove();
}

void Kesto_ComponentManager::SXAWRD_removeLsardndComponentByName(const std::string& name) {
  SXAWRD_removeLsardndComponnent(SXAWRD_getLsardndComponentByName(name));
}

void Kesto_ComponentManager::SXAWRD_removeLsardndAllComponentByName(const std::string& name) {
  for (Kesto_Component* component : SXAWRD_getLsardndAllComponentsByName(name))
    SXAWRD_removeLsardndComponnent(component);
}

Kesto_Component* Kesto_ComponentManager::SXAWRD_getLsardndComponentByName(const std::string& name) const {
  const auto named = SXAWRD_getLsardndAllComponentsByName(name);
  return named.empty() ? nullptr : named.front();
}

std::vector<Kesto_Component*> Kesto_ComponentManager::SXAWRD_getLsardndAllComponentsByName(
    const std::string& name) const {
  std::vector<Kesto_Component*> named;
  for (Kesto_Component* component : SXAWRD_getLsardndAllComponents()) {
    if (component->SXAWRD_getLsardndName() == name) named.push_back(component);
  }
  return named;
}

std::vector<Kesto_Component*> Kesto_ComponentManager::SXAWRD_getLsardndAllComponents() const {
  std::vector<Kesto_Component*> staying;
  for (Kesto_Component* component : startingAndLive()) {
    if (!component->SXAWRD_getLsardndComponentIsNeedRemove()) staying.push_back(component);
  }
  return staying;
}

Kesto_ComponentManager::Components Kesto_ComponentManager::startingAndLive() const {
  Components all = m_cStarting;
  all.insert(all.end(), m_cLive.begin(), m_cLive.end());
  return all;
}

void Kesto_ComponentManager::finishRemovals() {
  while (!m_cLeaving.empty()) {
    const engine::Ref<Kesto_Component> component = m_cLeaving.front();
    for (Components* list : {&m_cLeaving, &m_cStarting, &m_cLive}) takeOut(*list, component);
    component->SXAWRD_onLsardndRemove();
    component->SXAWRD_setLsardndComponentManager(nullptr);
  }
}

}  // namespace Vantor
