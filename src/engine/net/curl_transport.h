#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http_client.h"

namespace engine {

// The real network: HTTP/1.1 over libcurl, http and https only, certificates checked. All transfers
// share one thread, and destroying the transport abandons them at once.
class CurlTransport : public HttpTransport {
 public:
  static constexpr std::size_t kMaxBodySize = 8 * 1024 * 1024;

  CurlTransport();
  ~CurlTransport() override;

  void get(const std::string& url, HttpTimeouts timeouts, Done done) override;

 private:
  class Transfer;

  struct Job {
    std::string url;
    HttpTimeouts timeouts;
    Done done;
  };

  void run();
  std::vector<Job> takeJobs();

  void* multi_;  // libcurl's set of transfers
  std::mutex mutex_;
  std::vector<Job> jobs_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace engine
