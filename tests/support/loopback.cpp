/*
 * Gives tests real TCP traffic that stays on 127.0.0.1. The HTTP server's thread takes one
 * connection at a time, reads the request's head, records its first line and writes what the
 * handler answers, after which the connection closes. The recorded lines are shared with the
 * test's thread under a mutex, and an atomic flag ends the loop. The handler runs on the server's
 * thread, so whatever it shares with the test needs its own protection.
 */
#include "support/loopback.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

constexpr int kReadLimitMillis = 20000;
constexpr int kStopCheckMillis = 10;

// A proxy in the developer's environment must not carry the tests' requests away.
[[maybe_unused]] const int kBypassProxy = ::setenv("no_proxy", "127.0.0.1", 1);

bool becomesReadable(const engine::Descriptor& socket, int limitMillis) {
  pollfd watched{socket.get(), POLLIN, 0};
  // A timeout (0) and a failure (-1) both count as not readable. A hang-up counts as readable, and
  // the recv that follows then reports the end.
  return ::poll(&watched, 1, limitMillis) > 0;
}

std::string readRequestHead(Connection& connection) {
  std::string head;
  while (head.find("\r\n\r\n") == std::string::npos) {
    // Reading single bytes stops exactly after the blank line, so a request body is left in the
    // socket. An empty read means that the peer closed or stayed silent too long, and the head so
    // far is returned.
    const std::string byte = connection.read(1);
    if (byte.empty()) break;
    head += byte;
  }
  return head;
}

}  // namespace

void Connection::write(std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a peer that has
    // gone into an error here, where SIGPIPE would by default end the process.
    const ssize_t sent = ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

std::string Connection::read(std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t filled = 0;
  // The limit holds for each wait, not for the whole read, so a peer that keeps sending slowly can
  // stretch it beyond 20 seconds.
  while (filled < count && socket_ && becomesReadable(socket_, kReadLimitMillis)) {
    const ssize_t received = ::recv(socket_.get(), bytes.data() + filled, count - filled, 0);
    if (received <= 0) break;
    filled += static_cast<std::size_t>(received);
  }
  bytes.resize(filled);
  return bytes;
}

bool acceptsConnections(int port) {
  const engine::Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const sockaddr_in address = loopback(port);
  return ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

LoopbackListener::LoopbackListener(int backlog) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Port 0 lets the kernel choose a free port; getsockname, after bind, writes the chosen one back
  // into the address.
  sockaddr_in address = loopback(0);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (::bind(socket_.get(), generic, size) != 0 || ::listen(socket_.get(), backlog) != 0 ||
      ::getsockname(socket_.get(), generic, &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
}

Connection LoopbackListener::accept(int limitMillis) {
  if (!becomesReadable(socket_, limitMillis)) return Connection(engine::Descriptor());
  engine::Descriptor socket(::accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC));
  const int sendAtOnce = 1;  // so that what a test writes in pieces travels in pieces
  ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &sendAtOnce, sizeof sendAtOnce);
  return Connection(std::move(socket));
}

std::string LoopbackHttpServer::reply(int status, const std::string& body, const std::string& headers) {
  return "HTTP/1.1 " + std::to_string(status) +
         " Status\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers +
         "\r\n" + body;
}

// The thread is the last member declared, so everything that serve() uses exists before it starts.
LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : handler_(std::move(handler)), thread_([this] { serve(); }) {}

LoopbackHttpServer::~LoopbackHttpServer() {
  // The flag is looked at between connections: an idle server ends within about 10 ms, a busy one
  // first finishes its request.
  stopping_ = true;
  thread_.join();
}

std::string LoopbackHttpServer::url(const std::string& target) const {
  return "http://127.0.0.1:" + std::to_string(listener_.port()) + target;
}

std::vector<std::string> LoopbackHttpServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::serve() {
  // Holding these connections keeps them open until the server stops; dropping one would close it
  // and end its client's wait.
  std::vector<Connection> leftWaiting;
  while (!stopping_) {
    Connection connection = listener_.accept(kStopCheckMillis);
    if (!connection) continue;
    const std::string head = readRequestHead(connection);
    std::string method, target;
    // "GET /a?b=1 HTTP/1.1" gives the target "/a?b=1".
    std::istringstream(head) >> method >> target;
    {
      const std::lock_guard lock(mutex_);
      // Recorded before the answer goes out, so a client that has its reply finds its request in
      // the list. One that connects and leaves without sending adds an empty line.
      requests_.push_back(head.substr(0, head.find('\r')));
    }
    const std::string answer = handler_(target);
    connection.write(answer);
    if (answer.empty()) leftWaiting.push_back(std::move(connection));
  }
}
