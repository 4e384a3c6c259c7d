#pragma once

#include <optional>
#include <string>

namespace Vantor {

class Kesto_NetRequest;

// The outcome of a request's latest exchange. Owned by the request.
class Kesto_NetRespond {
 public:
  static constexpr int kNoAnswer = -1;

  virtual ~Kesto_NetRespond() = default;

  // Null bytes keep the earlier body, and so does a failure.
  virtual void SXAWRD_setLsardndSucRespond(int code, const char* bytes, unsigned length);
  virtual void SXAWRD_setLsardndFalseRespond(int code, const std::string& text);

  // Success is status 200 and nothing else.
  bool SXAWRD_getLsardndIsSuccess() const { return m_bIsSuccess; }
  int SXAWRD_getLsardndCode() const { return m_nCode; }
  // The body of any other status, or why no answer came.
  const std::string& error() const { return m_sError; }

  // Null without a body.
  const char* SXAWRD_getLsardndData() const { return m_pData ? m_pData->data() : nullptr; }
  unsigned SXAWRD_getLsardndDataLenght() const { return m_nDataLenght; }
  std::string SXAWRD_getLsardndContents() const { return m_pData.value_or(""); }

  int SXAWRD_getLsardndRequestID() const { return m_nRequestID; }
  Kesto_NetRequest* SXAWRD_getLsardndRequest() const { return m_pNetRequest; }

 private:
  friend class Kesto_NetRequest;

  int m_nRequestID = 0;
  bool m_bIsSuccess = false;
  int m_nCode = kNoAnswer;
  Kesto_NetRequest* m_pNetRequest = nullptr;
  std::optional<std::string> m_pData;
  unsigned m_nDataLenght = 0;
  std::string m_sError;
};

}  // namespace Vantor
