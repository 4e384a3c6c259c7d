#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class HttpClient;
struct HttpResponse;

// One GET request. `tag` and `userNumber` are the sender's own and come back with the response.
struct HttpRequest {
  std::string url;
  std::string tag;
  double userNumber = 0;
  std::function<void(HttpClient* client, HttpResponse* response)> onResponse;
};

struct HttpResponse {
  static constexpr int kNoStatus = -1;
  static constexpr int kOk = 200;

  // Whether a server answered in full, with whatever status.
  bool completed() const { return status != kNoStatus; }

  const HttpRequest* request = nullptr;
  int status = kNoStatus;
  std::string headers;  // as received
  std::string body;
  std::string error;  // why no answer came
};

// In seconds. `read` limits the rest of the exchange once connected.
struct HttpTimeouts {
  int connect = 30;
  int read = 60;
};

// Carries requests out. `done` is called once, on any thread, unless the transport is destroyed first.
class HttpTransport {
 public:
  using Done = std::function<void(HttpResponse)>;

  virtual ~HttpTransport() = default;
  virtual void get(const std::string& url, HttpTimeouts timeouts, Done done) = 0;
};

// Sends requests through the platform's transport. Every request is answered exactly once, on the
// main thread and never from within send(). Main thread only.
class HttpClient {
 public:
  // The time-outs hold for every later request, whoever sends it.
  const HttpTimeouts& timeouts() const { return timeouts_; }
  void setConnectTimeout(int seconds) { timeouts_.connect = seconds; }
  void setReadTimeout(int seconds) { timeouts_.read = seconds; }

  void send(HttpRequest request);

 private:
  void answer(int id, HttpResponse& response);

  HttpTimeouts timeouts_;
  std::map<int, HttpRequest> pending_;
  int lastId_ = 0;
};

HttpClient& httpClient();

}  // namespace engine
