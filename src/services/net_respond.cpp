/*
 * Records an exchange's outcome over the one before; a success leaves earlier error text standing,
 * so check the success flag first.
 */
#include "services/net_respond.h"

namespace Vantor {

void Kesto_NetRespond::SXAWRD_setLsardndSucRespond(int code, const char* bytes, unsigned length) {
  m_bIsSuccess = true;
  m_nCode = code;
  if (!bytes) return;
  m_pData = std::string(bytes, length);
  m_nDataLenght = length;
}

void Kesto_NetRespond::SXAWRD_setLsardndFalseRespond(int code, const std::string& text) {
  m_bIsSuccess = false;
  m_nCode = code;
  m_sError = text;
}

}  // namespace Vantor
