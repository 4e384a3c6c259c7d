/*
 * Runs one server connection on two threads, with queues carrying commands in and results out. The
 * request thread connects, hangs up and sends, while the response thread sleeps until a socket is
 * there and reads frames from it. They share that socket under the connection mutex, which is not
 * held during the blocking network calls. After a stop both threads run out, and the scheduled
 * update joins them and gives up the client's hold on itself.
 */
#include "services/tcp/client.h"

#include <sys/eventfd.h>

#include <chrono>

#include "core/string_tools.h"
#include "services/tcp/network.h"
#include "services/unattached_update.h"

namespace Vantor {
namespace {

constexpr int kUpdatePriority = 1;
constexpr int kConnectAttempts = 3;
constexpr std::chrono::seconds kRetryPause(1);
constexpr int kNoTimeout = 0;

}  // namespace

Kesto_TcpClient::Kesto_TcpClient(std::string address, int port)
    : address_(std::move(address)), port_(port), stopSignal_(::eventfd(0, EFD_CLOEXEC)) {}

bool Kesto_TcpClient::init() {
  if (self_) return true;
  self_ = this;
  // Set before either thread starts, since each counts itself down at its end and update() takes 0
  // to mean that both are done.
  runningThreads_ = 2;
  requestThread_ = std::thread(&Kesto_TcpClient::SXAWRD_requestLsardndMessageHandle, this);
  responseThread_ = std::thread(&Kesto_TcpClient::SXAWRD_responseLsardndMessageHandle, this);
  scheduleUnattachedUpdate(*this, kUpdatePriority);
  return true;
}

void Kesto_TcpClient::update(float /*dt*/) {
  if (!self_ || runningThreads_ > 0) return;
  requestThread_.join();
  responseThread_.join();
  unscheduleUnattachedUpdate(*this);
  // Moved to a local so that the client, if this was its last reference, is destroyed only after
  // the last use of a member.
  const engine::Ref<Kesto_TcpClient> lastReference = std::move(self_);
}

void Kesto_TcpClient::SXAWRD_stopLsardnd() {
  {
    const std::lock_guard lock(connectionMutex_);
    // Set under the mutex, so that a waiter cannot find it false and then miss the notification.
    // Each step of the stop ends a different wait: the shutdown a read or send, the notification
    // the retry pause or the wait for a socket, the event a connect, the null message an idle
    // command queue.
    stopping_ = true;
    dropSocket();
  }
  connectionChanged_.notify_all();
  ::eventfd_write(stopSignal_.get(), 1);
  commands_.push(nullptr);
}

void Kesto_TcpClient::SXAWRD_sendLsardndMessage(Message command) { commands_.push(std::move(command)); }

void Kesto_TcpClient::SXAWRD_sendLsardndMessage(int kind, const std::string& text) {
  commands_.push(std::make_unique<Kesto_TcpData>(Kesto_TcpData{kind, text}));
}

bool Kesto_TcpClient::SXAWRD_getLsardndIsConnected() const {
  const std::lock_guard lock(connectionMutex_);
  return socket_ != nullptr;
}

Kesto_TcpClient::Message Kesto_TcpClient::SXAWRD_getLsardndMessage() { return results_.tryTake(); }

void Kesto_TcpClient::SXAWRD_requestLsardndMessageHandle() {
  while (!stopping_) {
    const Message command = commands_.take();
    if (!command) break;
    switch (command->m_nType) {
      case Kesto_TcpData::kConnect:
        // Hanging up first makes the receiver discard what it still reads from the old socket, so
        // nothing stale can be queued after the clearing.
        SXAWRD_disconnectLsardndRequest();
        SXAWRD_clearLsardndResponseMessage();
        SXAWRD_connectLsardndRequest();
        break;
      case Kesto_TcpData::kDisconnect:
        SXAWRD_disconnectLsardndRequest();
        break;
      case Kesto_TcpData::kSend:
        SXAWRD_sendLsardndRequest(*command);
        break;
    }
  }
  commands_.clear();
  --runningThreads_;
}

void Kesto_TcpClient::SXAWRD_connectLsardndRequest() {
  for (int attempt = 1;; ++attempt) {
    engine::Descriptor socket(
        Kesto_TcpNetWork::SXAWRD_tcpLsardndConnect(address_, port_, kNoTimeout, stopSignal_.get()));
    std::unique_lock lock(connectionMutex_);
    // A stop that came during the connect found no socket to drop, so a fresh one must not be
    // stored now.
    if (stopping_) return;
    if (socket) {
      socket_ = std::make_shared<engine::Descriptor>(std::move(socket));
      connectionChanged_.notify_all();
      // Queued with the mutex still held, so that the receiver cannot report a frame ahead of it.
      return report(Kesto_TcpData::kConnected, "CONNECT_OK_RES");
    }
    if (attempt == kConnectAttempts) return report(Kesto_TcpData::kConnectFailed, "CONNECT_ERROR_RES");
    if (connectionChanged_.wait_for(lock, kRetryPause, [this] { return stopping_.load(); })) return;
  }
}

void Kesto_TcpClient::SXAWRD_disconnectLsardndRequest() {
  const std::lock_guard lock(connectionMutex_);
  dropSocket();
}

// A failed send needs no report of its own: the receiver finds the connection gone.
void Kesto_TcpClient::SXAWRD_sendLsardndRequest(const Kesto_TcpData& command) {
  std::unique_lock lock(connectionMutex_);
  // The copy keeps the descriptor open during a send without the mutex, which a stop needs in
  // order to shut the socket down.
  const Socket socket = socket_;
  lock.unlock();
  if (!socket) return;
  const std::string payload = Kesto_StringTools::SXAWRD_toLsardndXORString(command.m_sData, key_);
  Kesto_TcpNetWork::SXAWRD_sendLsardndToScork(socket->get(), Kesto_TcpNetWork::frameOf(payload));
}

void Kesto_TcpClient::SXAWRD_clearLsardndResponseMessage() { results_.clear(); }

void Kesto_TcpClient::SXAWRD_responseLsardndMessageHandle() {
  while (const Socket socket = awaitSocket()) SXAWRD_receiveLsardndReponse(socket);
  SXAWRD_clearLsardndResponseMessage();
  --runningThreads_;
}

// Null once the client is stopping.
Kesto_TcpClient::Socket Kesto_TcpClient::awaitSocket() {
  std::unique_lock lock(connectionMutex_);
  connectionChanged_.wait(lock, [this] { return socket_ || stopping_; });
  return socket_;
}

void Kesto_TcpClient::SXAWRD_receiveLsardndReponse(const Socket& socket) {
  const std::string frame = Kesto_TcpNetWork::SXAWRD_recvLsardndFromScork(socket->get());
  const std::lock_guard lock(connectionMutex_);
  if (socket != socket_) return;  // we hung up ourselves meanwhile
  // A frame without payload still holds its four prefix bytes, so empty can only mean that reading
  // failed.
  if (frame.empty()) {
    dropSocket();
    report(Kesto_TcpData::kDisconnected, "DISCONNECT_RES");
  } else {
    report(Kesto_TcpData::kReceived,
           Kesto_StringTools::SXAWRD_toLsardndXORString(frame.substr(Kesto_TcpNetWork::kPrefixSize), key_));
  }
}

void Kesto_TcpClient::dropSocket() {
  if (socket_) ::shutdown(socket_->get(), SHUT_RDWR);  // wakes whoever waits on it
  // The descriptor closes with its last reference, so its number cannot be reused while another
  // thread is still in a call on it.
  socket_ = nullptr;
}

void Kesto_TcpClient::report(Kesto_TcpData::Result kind, std::string text) {
  results_.push(std::make_unique<Kesto_TcpData>(Kesto_TcpData{kind, std::move(text)}));
}

}  // namespace Vantor
