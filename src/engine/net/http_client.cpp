/*
 * Keeps each request on the main thread and sends only its number through the transport. The
 * response is posted to the scheduler, and answer() pairs the two again.
 */
#include "engine/net/http_client.h"

#include "engine/host/platform.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace engine {

void HttpClient::send(HttpRequest request) {
  // The request stays here: its call-back may hold counted objects, which other threads must not touch.
  const int id = ++lastId_;
  const std::string url = request.url;
  pending_[id] = std::move(request);
  Scheduler& scheduler = stage().scheduler();
  platform().httpTransport().get(url, timeouts_, [this, id, &scheduler](HttpResponse response) {
    scheduler.post([this, id, response = std::move(response)]() mutable { answer(id, response); });
  });
}

void HttpClient::answer(int id, HttpResponse& response) {
  // Taken out before the call-back, which may therefore send again; `entry` keeps the request
  // alive until it returns.
  const auto entry = pending_.extract(id);
  const HttpRequest& request = entry.mapped();
  response.request = &request;
  if (request.onResponse) request.onResponse(this, &response);
}

HttpClient& httpClient() {
  static auto* const instance = new HttpClient;
  return *instance;
}

}  // namespace engine
