/*
 * Opens IPv4 connections and moves length-prefixed frames over them. A connect resolves the
 * address, starts without blocking so that a time limit or a cancel descriptor can end the wait,
 * and then gives the socket its former flags back. Sending and receiving loop until all bytes have
 * passed or the connection fails. The reason for a failed connect travels in errno, so the order
 * of calls around it matters.
 */
#include "services/tcp/network.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "core/little_endian.h"
#include "core/truncate.h"
#include "engine/io/descriptor.h"

namespace {

constexpr std::size_t kMaxAddressLength = 15;
constexpr double kMillisPerSecond = 1000;

std::string errorText() { return std::generic_category().message(errno); }

std::optional<sockaddr_in> resolve(const std::string& address, int port) {
  addrinfo wanted{};
  wanted.ai_family = AF_INET;
  wanted.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int error = ::getaddrinfo(address.c_str(), nullptr, &wanted, &found)) {
    std::fprintf(stderr, "gethostbyname: %s\n", ::gai_strerror(error));
    return std::nullopt;
  }
  sockaddr_in result;
  std::memcpy(&result, found->ai_addr, sizeof result);
  ::freeaddrinfo(found);
  // The lookup was given no service name, so the port is filled in here, in network byte order.
  result.sin_port = htons(static_cast<std::uint16_t>(port));
  return result;
}

// Waits for a connect in progress and answers its error number; 0 is success.
int awaitConnection(int socket, int timeoutSeconds, int cancel) {
  // poll() skips a negative descriptor, so kNoSocket as cancel just leaves that entry silent.
  pollfd watched[] = {{socket, POLLIN | POLLOUT, 0}, {cancel, POLLIN, 0}};
  // 5 seconds become 5000 ms; 0 or less becomes -1, which poll() takes as no limit.
  const int limit = timeoutSeconds > 0 ? Vantor::truncateToInt(timeoutSeconds * kMillisPerSecond) : -1;
  const int ready = TEMP_FAILURE_RETRY(::poll(watched, std::size(watched), limit));
  if (ready < 0) {
    const int error = errno;
    std::printf("Unable to do select because of %s\n", errorText().c_str());
    return error;
  }
  if (ready == 0) return ETIMEDOUT;
  // Looked at before the socket, so a cancel wins when both are ready.
  if (watched[1].revents) return ECANCELED;
  // Readiness only says that the attempt is over; SO_ERROR tells how it ended.
  int error = 0;
  socklen_t size = sizeof error;
  return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

// Appends exactly count bytes, however the stream splits them: of 10 wanted, 4 may come first and
// 6 later. On false the string keeps its full new size, partly unfilled, so callers must drop it.
// A count of 0 succeeds at once.
bool receiveMore(int socket, std::size_t count, std::string& bytes) {
  std::size_t filled = bytes.size();
  bytes.resize(filled + count);
  while (filled < bytes.size()) {
    const ssize_t received = TEMP_FAILURE_RETRY(::recv(socket, &bytes[filled], bytes.size() - filled, 0));
    if (received <= 0) return false;
    filled += static_cast<std::size_t>(received);
  }
  return true;
}

}  // namespace

std::string Kesto_TcpNetWork::frameOf(const std::string& payload) {
  unsigned char prefix[kPrefixSize];
  Vantor::storeWord(prefix, static_cast<std::uint32_t>(payload.size()));
  return std::string(std::begin(prefix), std::end(prefix)) + payload;
}

int Kesto_TcpNetWork::SXAWRD_tcpLsardndConnect(const std::string& address, int port, int timeoutSeconds,
                                               int cancel) {
  if (address.empty() || address.size() > kMaxAddressLength) {
    std::printf("Unable to open socket because of ip is empty or ip's count big than 15, ip=%s\n",
                address.c_str());
    return kNoSocket;
  }
  engine::Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP));
  if (!socket) {
    std::printf("Unable to open socket because of %s\n", errorText().c_str());
    return kNoSocket;
  }
  const std::optional<sockaddr_in> server = resolve(address, port);
  if (!server) return kNoSocket;
  const auto* generic = reinterpret_cast<const sockaddr*>(&*server);
  if (!SXAWRD_connectLsardndWithNonb(socket.get(), generic, sizeof *server, timeoutSeconds, cancel)) {
    std::printf("Unable to connect %s socket because of %s\n", address.c_str(), errorText().c_str());
    return kNoSocket;
  }
  // On the early returns above the descriptor closes the socket; release() hands it to the caller
  // open.
  return socket.release();
}

bool Kesto_TcpNetWork::SXAWRD_connectLsardndWithNonb(int socket, const sockaddr* address,
                                                     unsigned addressSize, int timeoutSeconds, int cancel) {
  // Kept to be restored after the wait: the send and receive loops rely on blocking, and would
  // take EAGAIN for a failed connection.
  const int flags = ::fcntl(socket, F_GETFL);
  ::fcntl(socket, F_SETFL, flags | O_NONBLOCK);
  int error = ::connect(socket, address, addressSize) == 0 ? 0 : errno;
  if (error == EINPROGRESS) error = awaitConnection(socket, timeoutSeconds, cancel);
  ::fcntl(socket, F_SETFL, flags);
  // Set last, because fcntl() may change errno and the caller builds its message from it.
  errno = error;
  return error == 0;
}

void Kesto_TcpNetWork::SXAWRD_closeLsardndTcpConnect(int socket) {
  if (socket != kNoSocket) ::close(socket);
}

std::string Kesto_TcpNetWork::SXAWRD_recvLsardndFromScork(int socket) {
  std::string frame;
  if (!receiveMore(socket, kPrefixSize, frame)) return {};
  const std::size_t length = Vantor::loadWord(reinterpret_cast<const unsigned char*>(frame.data()));
  // The length is checked before the buffer grows, so an oversized prefix costs no memory.
  if (length > kMaxPayloadSize || !receiveMore(socket, length, frame)) return {};
  return frame;
}

long Kesto_TcpNetWork::SXAWRD_sendLsardndToScork(int socket, const std::string& bytes) {
  if (socket == kNoSocket) return -1;
  std::size_t total = 0;
  // A short send continues from the first unsent byte. MSG_NOSIGNAL makes a write to a closed
  // connection return an error instead of raising SIGPIPE, which by default ends the process.
  while (total < bytes.size()) {
    const ssize_t sent =
        TEMP_FAILURE_RETRY(::send(socket, &bytes[total], bytes.size() - total, MSG_NOSIGNAL));
    if (sent < 0) return -1;
    total += static_cast<std::size_t>(sent);
  }
  return static_cast<long>(total);
}

// Meaningful only right after a failed call, since a successful one need not reset errno.
bool Kesto_TcpNetWork::SXAWRD_getLsardndIsHasError() { return errno != EAGAIN && errno != EINPROGRESS; }
