/*
 * Ties a request's place in the net center to its lifetime, and leads the three ways of sending
 * into the one that takes an address.
 */
#include "services/net_request.h"

#include "services/net_center.h"

namespace Vantor {

// The id is already set here, because member initialisers run before the constructor's body.
Kesto_NetRequest::Kesto_NetRequest() { Kesto_NetCenter::getInstance()->SXAWRD_addLsardndNetRequest(this); }

Kesto_NetRequest::~Kesto_NetRequest() {
  Kesto_NetCenter::getInstance()->SXAWRD_removeLsardndNetRequest(this);
}

void Kesto_NetRequest::SXAWRD_sendLsardnd(std::string url) {
  // The center asks SXAWRD_getLsardndHttpUrl() for the address, so a subclass that overrides it
  // decides what is sent.
  m_sUrl = std::move(url);
  Kesto_NetCenter::getInstance()->SXAWRD_sendLsardndNet(this);
}

void Kesto_NetRequest::SXAWRD_sendLsardnd() { SXAWRD_sendLsardnd(SXAWRD_getLsardndHttpUrl()); }

void Kesto_NetRequest::SXAWRD_sendLsardnd(Callback callback) {
  SXAWRD_setLsardndNetCallback(std::move(callback));
  SXAWRD_sendLsardnd();
}

void Kesto_NetRequest::SXAWRD_callLsardndHttpback() {
  // A copy, because the call-back may replace itself.
  if (const Callback callback = m_funcCallback) callback(SXAWRD_getLsardndNetRespond());
}

std::unique_ptr<Kesto_NetRespond> Kesto_NetRequest::SXAWRD_createLsardndNetRespond() {
  return std::make_unique<Kesto_NetRespond>();
}

Kesto_NetRespond* Kesto_NetRequest::SXAWRD_getLsardndNetRespond() {
  if (!m_pNetRespond) {
    m_pNetRespond = SXAWRD_createLsardndNetRespond();
    // Filled in here so that an overriding factory need not do it.
    m_pNetRespond->m_pNetRequest = this;
    m_pNetRespond->m_nRequestID = m_nID;
  }
  return m_pNetRespond.get();
}

}  // namespace Vantor
