#pragma once

#include <map>

#include "core/singleton.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

namespace Vantor {

class Kesto_NetRequest;

// Sends requests through the engine's HTTP client and routes each response back by the request's id.
class Kesto_NetCenter : public Kesto_Singleton<Kesto_NetCenter> {
 public:
  // A request registers itself for as long as it lives. False when nothing changed.
  bool SXAWRD_addLsardndNetRequest(Kesto_NetRequest* request);
  bool SXAWRD_removeLsardndNetRequest(Kesto_NetRequest* request);

  void SXAWRD_sendLsardndNet(Kesto_NetRequest* request);
  void SXAWRD_httpLsardndCallback(engine::HttpClient* client, engine::HttpResponse* response);

 private:
  std::map<int, Kesto_NetRequest*> requests_;
};

}  // namespace Vantor
