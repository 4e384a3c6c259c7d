#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/descriptor.h"

// One end of a TCP connection. Waiting ends after a while, so a broken test fails and does not hang.
class Connection {
 public:
  explicit Connection(engine::Descriptor socket) : socket_(std::move(socket)) {}

  explicit operator bool() const { return static_cast<bool>(socket_); }
  void write(std::string_view bytes);
  // Fewer bytes when the peer closes first.
  std::string read(std::size_t count);
  void close() { socket_ = engine::Descriptor(); }

 private:
  engine::Descriptor socket_;
};

// Whether something listens on this port of 127.0.0.1.
bool acceptsConnections(int port);

// Listens on a free port of 127.0.0.1.
class LoopbackListener {
 public:
  // `backlog` is how many connections, beyond one, may wait to be accepted.
  explicit LoopbackListener(int backlog = 64);

  int port() const { return port_; }
  // A closed connection when nobody comes in time.
  Connection accept(int limitMillis = 20000);

 private:
  engine::Descriptor socket_;
  int port_ = 0;
};

// An HTTP server on its own thread. The engine reaches it after useRealNetwork().
class LoopbackHttpServer {
 public:
  // Given "/path?query", answers the whole reply as it goes over the wire. An empty reply leaves the
  // client waiting.
  using Handler = std::function<std::string(const std::string& target)>;

  // Each of `headers` ends in "\r\n".
  static std::string reply(int status, const std::string& body, const std::string& headers = {});

  explicit LoopbackHttpServer(Handler handler);
  ~LoopbackHttpServer();

  std::string url(const std::string& target = "/") const;
  // The first line of every request so far: "GET /path HTTP/1.1".
  std::vector<std::string> requests() const;

 private:
  void serve();

  Handler handler_;
  LoopbackListener listener_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};
