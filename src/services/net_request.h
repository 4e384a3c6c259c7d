#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "services/net_respond.h"

namespace Vantor {

// One HTTP GET with a call-back. The sender keeps it alive while an exchange runs, so its maker may
// leave it to the pool. Subclasses supply parameters or a computed address.
class Kesto_NetRequest : public engine::Object {
 public:
  using Callback = std::function<void(Kesto_NetRespond*)>;
  using Params = std::map<std::string, std::string>;

  Kesto_NetRequest();
  ~Kesto_NetRequest() override;

  // They go into the address as they are: escaping is up to the subclass.
  virtual Params getParams() { return {}; }
  virtual std::string SXAWRD_getLsardndHttpUrl() { return m_sUrl; }

  virtual void SXAWRD_sendLsardnd(std::string url);
  virtual void SXAWRD_sendLsardnd();
  virtual void SXAWRD_sendLsardnd(Callback callback);

  virtual void SXAWRD_setLsardndNetCallback(Callback callback) { m_funcCallback = std::move(callback); }
  virtual void SXAWRD_callLsardndHttpback();
  virtual std::unique_ptr<Kesto_NetRespond> SXAWRD_createLsardndNetRespond();

  int SXAWRD_getLsardndID() const { return m_nID; }
  // Made on first use, when a subclass's own kind of response can be made.
  Kesto_NetRespond* SXAWRD_getLsardndNetRespond();

  std::string m_sExtraData;  // the caller's own

 private:
  static inline int g_nNetRequestID = 0;

  const int m_nID = g_nNetRequestID++;
  Callback m_funcCallback;
  std::unique_ptr<Kesto_NetRespond> m_pNetRespond;
  std::string m_sUrl;
};

}  // namespace Vantor
