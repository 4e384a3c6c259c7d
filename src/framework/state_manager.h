#pragma once

#include <map>
#include <memory>
#include <queue>
#include <string>

#include "framework/state.h"

namespace Vantor {

// A queued request to change state.
class Kesto_StateData {
 public:
  Kesto_StateData(std::string name, Kesto_StateUserData data, float delay)
      : m_sName(std::move(name)), m_cUserData(std::move(data)), m_fDelayTime(delay) {}

  const std::string& SXAWRD_getLsardndStateName() const { return m_sName; }
  const Kesto_StateUserData& SXAWRD_getLsardndUserData() const { return m_cUserData; }
  float SXAWRD_getLsardndDelayTime() const { return m_fDelayTime; }

 private:
  std::string m_sName;
  Kesto_StateUserData m_cUserData;
  float m_fDelayTime;
};

// A machine of named states, held by value and driven by its owner's per-frame update. A change is
// a request: the running state stops getting frames at once, and a later update makes the switch,
// one request per update. Delays are in seconds.
class Kesto_StateManager {
 public:
  Kesto_State* SXAWRD_createLsardndState(const std::string& name);
  // The same, with three member functions of `owner` as its start, frame and end callbacks.
  template <typename Owner, typename Edge, typename Frame>
  Kesto_State* createState(const std::string& name, Owner* owner, Edge start, Frame frame, Edge end) {
    Kesto_State* state = SXAWRD_createLsardndState(name);
    state->SXAWRD_setLsardndStartState(owner, start);
    state->SXAWRD_setLsardndUpState(owner, frame);
    state->SXAWRD_setLsardndEndState(owner, end);
    return state;
  }
  // A state that is running, or that a request waits for, must not be replaced or removed.
  void SXAWRD_addLsardndState(std::unique_ptr<Kesto_State> state);
  void SXAWRD_removeLsardndState(Kesto_State* state);

  Kesto_State* SXAWRD_getLsardndNowState() const { return m_pNowState; }
  // Empty before the first state has started.
  std::string SXAWRD_getLsardndNowStateName() const;
  // Whether a request waits for an update to take it up.
  bool hasRequest() const { return !m_cRequests.empty(); }
  Kesto_State* SXAWRD_getLsardndStateWithName(const std::string& name) const;

  void SXAWRD_changeLsardndState(const std::string& name, float delay = 0);
  void SXAWRD_changeLsardndState(const std::string& name, const Kesto_StateUserData& data, float delay = 0);
  // The same after dropping the requests that wait; a delay that is already counting goes on.
  void SXAWRD_startLsardndState(const std::string& name, float delay = 0);
  void SXAWRD_startLsardndState(const std::string& name, const Kesto_StateUserData& data, float delay = 0);

  void SXAWRD_upLsardndState(float seconds);
  void SXAWRD_changeLsardndStateHandle(const Kesto_StateData& request);
  void SXAWRD_processLsardndEvent(const std::string& event, void* data);

 private:
  void updateDelay(float seconds);
  void setNowState(Kesto_State* state);

  std::map<std::string, std::unique_ptr<Kesto_State>> m_mapStates;
  Kesto_State* m_pNowState = nullptr;
  Kesto_State* m_pLastDifState = nullptr;
  Kesto_StateDelay m_cDelay;
  std::queue<Kesto_StateData> m_cRequests;
};

}  // namespace Vantor
