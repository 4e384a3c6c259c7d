/*
 * Builds an address from a request, sends it with the request's id as the tag, and on the answer
 * uses that tag to find the request again, fill in its response object and run its call-back. The
 * map does not own the requests; a request leaves it in its destructor.
 */
#include "services/net_center.h"

#include "core/string_tools.h"
#include "engine/net/http_client.h"
#include "services/net_request.h"

namespace Vantor {
namespace {

constexpr int kTimeoutSeconds = 10;

// A trailing '?' is dropped first, so "page?" with a=1 and b=2 becomes "page?a=1&b=2", and without
// parameters just "page".
std::string addressOf(Kesto_NetRequest& request) {
  std::string address = request.SXAWRD_getLsardndHttpUrl();
  if (!address.empty() && address.back() == '?') address.pop_back();
  char separator = '?';
  for (const auto& [key, value] : request.getParams()) {
    address += separator + key + '=' + value;
    separator = '&';
  }
  return address;
}

}  // namespace

bool Kesto_NetCenter::SXAWRD_addLsardndNetRequest(Kesto_NetRequest* request) {
  return request && requests_.emplace(request->SXAWRD_getLsardndID(), request).second;
}

bool Kesto_NetCenter::SXAWRD_removeLsardndNetRequest(Kesto_NetRequest* request) {
  return request && requests_.erase(request->SXAWRD_getLsardndID()) != 0;
}

void Kesto_NetCenter::SXAWRD_sendLsardndNet(Kesto_NetRequest* request) {
  if (!request) return;
  engine::HttpRequest exchange;
  exchange.url = addressOf(*request);
  exchange.tag = Kesto_StringTools::SXAWRD_toLsardndString(request->SXAWRD_getLsardndID());
  // The Ref is never read, but it must stay: it keeps the request from being destroyed, and
  // thereby unregistered, before the answer is handled.
  exchange.onResponse = [this, keptAlive = engine::Ref(request)](engine::HttpClient* client,
                                                                 engine::HttpResponse* response) {
    SXAWRD_httpLsardndCallback(client, response);
  };
  engine::HttpClient& client = engine::httpClient();
  client.setConnectTimeout(kTimeoutSeconds);
  client.setReadTimeout(kTimeoutSeconds);
  client.send(std::move(exchange));
}

void Kesto_NetCenter::SXAWRD_httpLsardndCallback(engine::HttpClient* /*client*/,
                                                 engine::HttpResponse* response) {
  const auto found = requests_.find(Kesto_StringTools::SXAWRD_toLsardndInt(response->request->tag));
  if (found == requests_.end()) return;
  Kesto_NetRequest& request = *found->second;
  Kesto_NetRespond& outcome = *request.SXAWRD_getLsardndNetRespond();
  const std::string& body = response->body;
  // A completed 404 gives code 404 with the body as error text; an exchange that did not complete
  // gives -1 with the client's own error.
  if (response->status == engine::HttpResponse::kOk) {
    outcome.SXAWRD_setLsardndSucRespond(response->status, body.data(), static_cast<unsigned>(body.size()));
  } else if (response->completed()) {
    outcome.SXAWRD_setLsardndFalseRespond(response->status, body);
  } else {
    outcome.SXAWRD_setLsardndFalseRespond(Kesto_NetRespond::kNoAnswer, response->error);
  }
  request.SXAWRD_callLsardndHttpback();
}

}  // namespace Vantor
