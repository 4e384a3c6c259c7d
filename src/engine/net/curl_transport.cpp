/*
 * Carries out HTTP GETs on one background thread that drives libcurl's multi handle. get() queues
 * a job under the mutex and wakes the thread; run() turns jobs into Transfers, drives them
 * together and finishes those that libcurl reports as ended. The easy handle is the key that leads
 * from such a report back to its Transfer.
 */
#include "engine/net/curl_transport.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kIdleWaitMillis = 1000;

// Headers and body are capped separately. Returning less than `count` is how libcurl learns of a
// failure, so a chunk that would pass the cap is refused whole.
std::size_t appendCapped(char* bytes, std::size_t /*size*/, std::size_t count, void* target) {
  auto& text = *static_cast<std::string*>(target);
  if (text.size() + count > CurlTransport::kMaxBodySize) return 0;  // fails the transfer
  text.append(bytes, count);
  return count;
}

CURLM* createMulti() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

// One exchange, part of the transport's set for as long as it lives.
class CurlTransport::Transfer {
 public:
  // CURLOPT_TIMEOUT covers the entire exchange, connecting included, hence the sum: 30 and 60
  // seconds allow 90 in all.
  Transfer(CURLM* multi, Job job) : multi_(multi), done_(std::move(job.done)) {
    set(CURLOPT_URL, job.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // HTTP/2 lowers the case of header names, which their readers match exactly.
    set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    set(CURLOPT_USERAGENT, "Pelmora");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.timeouts.connect));
    set(CURLOPT_TIMEOUT, static_cast<long>(job.timeouts.connect) + job.timeouts.read);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // never wait for a name look-up that hangs
    set(CURLOPT_ERRORBUFFER, error_);
    set(CURLOPT_HEADERFUNCTION, appendCapped);
    set(CURLOPT_HEADERDATA, &response_.headers);
    set(CURLOPT_WRITEFUNCTION, appendCapped);
    set(CURLOPT_WRITEDATA, &response_.body);
    curl_multi_add_handle(multi_, handle_);
  }

  ~Transfer() {
    curl_multi_remove_handle(multi_, handle_);
    curl_easy_cleanup(handle_);
  }

  // libcurl holds the addresses of response_ and error_, so a Transfer has to stay where it was
  // built.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* handle() const { return handle_; }

  void finish(CURLcode result) {
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
      response_.status = static_cast<int>(status);
    } else {
      // Drops whatever had arrived, which also puts the status back to kNoStatus.
      response_ = {};
      response_.error = *error_ ? error_ : curl_easy_strerror(result);
    }
    done_(std::move(response_));
  }

 private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle_, option, value);
  }

  CURLM* multi_;
  CURL* handle_ = curl_easy_init();
  Done done_;
  HttpResponse response_;
  char error_[CURL_ERROR_SIZE] = {};
};

// thread_ is declared last, so the other members are ready when run() starts.
CurlTransport::CurlTransport() : multi_(createMulti()), thread_([this] { run(); }) {}

CurlTransport::~CurlTransport() {
  // Order matters: the flag is set before the wake-up, and the join lets run() destroy its
  // transfers while the multi handle still exists.
  stopping_ = true;
  curl_multi_wakeup(multi_);
  thread_.join();
  curl_multi_cleanup(multi_);
}

void CurlTransport::get(const std::string& url, HttpTimeouts timeouts, Done done) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({url, timeouts, std::move(done)});
  }
  curl_multi_wakeup(multi_);
}

std::vector<CurlTransport::Job> CurlTransport::takeJobs() {
  const std::lock_guard lock(mutex_);
  return std::exchange(jobs_, {});
}

void CurlTransport::run() {
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  while (!stopping_) {
    for (Job& job : takeJobs()) {
      auto transfer = std::make_unique<Transfer>(multi_, std::move(job));
      CURL* const handle = transfer->handle();
      transfers[handle] = std::move(transfer);
    }
    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    // The extracted entry lives until the end of the statement, so its Transfer leaves the set
    // only after finish() has returned.
    while (const CURLMsg* ended = curl_multi_info_read(multi_, &remaining)) {
      transfers.extract(ended->easy_handle).mapped()->finish(ended->data.result);
    }
    // Sleeps until there is network activity, a wake-up or the time limit. A wake-up sent before
    // this call still ends it at once, so a job queued since takeJobs() does not wait.
    curl_multi_poll(multi_, nullptr, 0, kIdleWaitMillis, nullptr);
  }
}

}  // namespace engine
