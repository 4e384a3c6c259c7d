#include "framework/state.h"

namespace Vantor {

void Kesto_State::SXAWRD_startLsardndState() {
  if (m_cOnStart) m_cOnStart(this);
}

void Kesto_State::SXAWRD_upLsardndState(float seconds) {
  if (m_cOnFrame) m_cOnFrame(this, seconds);
}

void Kesto_State::SXAWRD_endLsardndState() {
  if (m_cOnEnd) m_cOnEnd(this);
  m_pBeforState = nullptr;
  m_cUserData.SXAWRD_clearLsardnd();
}

void Kesto_State::SXAWRD_delayLsardndState(const Kesto_StateDelay* delay, float seconds) {
  if (!m_cOnDelay) return;
  if (!delay) return m_cOnDelay(this, nullptr, {});
  const float whole = delay->SXAWRD_getLsardndDelayTime();
  m_cOnDelay(this, delay->SXAWRD_getLsardndNewState(),
             {seconds, whole, whole - delay->SXAWRD_getLsardndNowTime()});
}

void Kesto_State::SXAWRD_processLsardndEvent(const std::string& event, void* data) {
  if (m_cOnEvent) m_cOnEvent(this, event, data);
}

void Kesto_State::enter(Kesto_State* replaced, const Kesto_StateUserData& data) {
  m_eRunState = RunState::Running;
  m_pBeforState = replaced;
  m_cUserData = data;
  SXAWRD_startLsardndState();
}

void Kesto_State::leave() {
  m_eRunState = RunState::Ended;
  SXAWRD_endLsardndState();
}

void Kesto_StateDelay::SXAWRD_setLsardndStateUserDate(Kesto_State* from, Kesto_State* to, float delay,
                                                      const Kesto_StateUserData& data) {
  m_fNowTime = 0;
  m_fDelayTime = delay;
  m_pOldState = from;
  m_pNewState = to;
  m_cUserData = data;
}

void Kesto_StateDelay::SXAWRD_upLsardndState(float seconds) {
  m_fNowTime += seconds;
  if (m_pOldState) m_pOldState->SXAWRD_delayLsardndState(this, seconds);
}

void Kesto_StateDelay::SXAWRD_changelLsardndState() {
  if (m_pOldState) m_pOldState->leave();
  if (m_pNewState) m_pNewState->enter(m_pOldState, m_cUserData);
  SXAWRD_clearLsardnd();
}

}  // namespace Vantor
