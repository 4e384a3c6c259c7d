#include "framework/state_manager.h"

namespace Vantor {

Kesto_State* Kesto_StateManager::SXAWRD_createLsardndState(const std::string& name) {
  SXAWRD_addLsardndState(std::make_unique<Kesto_State>(name));
  return SXAWRD_getLsardndStateWithName(name);
}

void Kesto_StateManager::SXAWRD_addLsardndState(std::unique_ptr<Kesto_State> state) {
  if (!state) return;
  SXAWRD_removeLsardndState(state.get());
  const std::string name = state->SXAWRD_getLsardndStateName();
  m_mapStates[name] = std::move(state);
}

void Kesto_StateManager::SXAWRD_removeLsardndState(Kesto_State* state) {
  if (!state) return;
  const auto entry = m_mapStates.extract(state->SXAWRD_getLsardndStateName());
  if (!entry) return;
  const Kesto_State* removed = entry.mapped().get();
  for (const auto& [name, other] : m_mapStates) {
    if (other->SXAWRD_getLsardndBeforState() == removed) other->SXAWRD_setLsardndBeforState(nullptr);
    if (other->SXAWRD_getLsardndBeforDifState() == removed) other->SXAWRD_setLsardndBeforDifState(nullptr);
  }
  if (m_pLastDifState == removed) m_pLastDifState = nullptr;
  if (m_pNowState == removed) m_pNowState = nullptr;
}

std::string Kesto_StateManager::SXAWRD_getLsardndNowStateName() const {
  return m_pNowState ? m_pNowState->SXAWRD_getLsardndStateName() : "";
}

Kesto_State* Kesto_StateManager::SXAWRD_getLsardndStateWithName(const std::string& name) const {
  const auto found = m_mapStates.find(name);
  return found == m_mapStates.end() ? nullptr : found->second.get();
}

void Kesto_StateManager::SXAWRD_changeLsardndState(const std::string& name, float delay) {
  SXAWRD_changeLsardndState(name, {}, delay);
}

void Kesto_StateManager::SXAWRD_changeLsardndState(const std::string& name, const Kesto_StateUserData& data,
                                                   float delay) {
  if (m_pNowState) {
    if (m_pNowState->SXAWRD_getLsardndIsFinalState()) return;
    if (m_pNowState->SXAWRD_getLsardndIsSingleState() && m_pNowState->SXAWRD_getLsardndStateName() == name)
      return;
    m_pNowState->SXAWRD_setLsardndRunState(Kesto_State::RunState::Ended);
  }
  m_cRequests.emplace(name, data, delay);
}

void Kesto_StateManager::SXAWRD_startLsardndState(const std::string& name, float delay) {
  SXAWRD_startLsardndState(name, {}, delay);
}

void Kesto_StateManager::SXAWRD_startLsardndState(const std::string& name, const Kesto_StateUserData& data,
                                                  float delay) {
  m_cRequests = {};
  SXAWRD_changeLsardndState(name, data, delay);
}

void Kesto_StateManager::SXAWRD_upLsardndState(float seconds) {
  if (m_cDelay.SXAWRD_getLsardndIsNeedDelayTime()) return updateDelay(seconds);
  if (!m_cRequests.empty()) {
    // Taken out first, because the callbacks may empty the queue and fill it anew.
    const Kesto_StateData request = std::move(m_cRequests.front());
    m_cRequests.pop();
    SXAWRD_changeLsardndStateHandle(request);
  }
  if (m_pNowState && m_pNowState->SXAWRD_getLsardndRunState() == Kesto_State::RunState::Running) {
    m_pNowState->SXAWRD_upLsardndState(seconds);
  }
}

void Kesto_StateManager::SXAWRD_changeLsardndStateHandle(const Kesto_StateData& request) {
  Kesto_State* const from = m_pNowState;
  if (from && from->SXAWRD_getLsardndIsFinalState()) return;
  Kesto_State* const to = SXAWRD_getLsardndStateWithName(request.SXAWRD_getLsardndStateName());
  const Kesto_StateUserData& data = request.SXAWRD_getLsardndUserData();

  if (const float delay = request.SXAWRD_getLsardndDelayTime(); delay > 0) {
    if (to) m_cDelay.SXAWRD_setLsardndStateUserDate(from, to, delay, data);
    return;
  }
  if (from) from->leave();
  if (!to) return;
  setNowState(to);
  to->enter(from, data);
}

void Kesto_StateManager::SXAWRD_processLsardndEvent(const std::string& event, void* data) {
  if (m_pNowState) m_pNowState->SXAWRD_processLsardndEvent(event, data);
}

void Kesto_StateManager::updateDelay(float seconds) {
  if (!m_cDelay.SXAWRD_getLsardndCanChangelState()) return m_cDelay.SXAWRD_upLsardndState(seconds);
  setNowState(m_cDelay.SXAWRD_getLsardndNewState());
  m_cDelay.SXAWRD_changelLsardndState();
}

void Kesto_StateManager::setNowState(Kesto_State* state) {
  m_pNowState = state;
  if (m_pLastDifState == state) return;
  state->SXAWRD_setLsardndBeforDifState(m_pLastDifState);
  m_pLastDifState = state;
}

}  // namespace Vantor
