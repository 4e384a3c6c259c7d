#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/io/descriptor.h"
#include "engine/scene/node.h"
#include "services/tcp/queue.h"

namespace Vantor {

// A command for the TCP client, or a result from it.
struct Kesto_TcpData {
  enum Command { kConnect = 0, kDisconnect = 1, kSend = 2 };
  enum Result { kConnected = 0, kConnectFailed = 1, kReceived = 4, kDisconnected = 6 };

  int m_nType = 0;
  std::string m_sData;
};

// Talks to a server in length-prefixed, scrambled frames, off the game thread: one thread carries out
// commands, another receives, and the game polls for results. From init() on it keeps itself alive
// until it has been stopped and both threads have ended.
class Kesto_TcpClient : public engine::Node {
 public:
  using Message = std::unique_ptr<Kesto_TcpData>;

  // Setting: every payload byte is combined with this key. It hides nothing from a determined reader.
  // A client takes the value in force when it is made.
  static inline unsigned char g_nScrambleKey = 0x5A;

  Kesto_TcpClient(std::string address, int port);

  bool init() override;
  void update(float dt) override;
  // Ends both threads, also in the middle of a connect, a read or a send.
  void SXAWRD_stopLsardnd();

  // Any thread.
  void SXAWRD_sendLsardndMessage(Message command);
  void SXAWRD_sendLsardndMessage(int kind, const std::string& text = {});
  bool SXAWRD_getLsardndIsConnected() const;

  // The oldest result, or null.
  Message SXAWRD_getLsardndMessage();

 private:
  // Shared with the thread that is using it, so it is closed once, and only when nobody waits on it.
  using Socket = std::shared_ptr<engine::Descriptor>;

  void SXAWRD_requestLsardndMessageHandle();
  void SXAWRD_connectLsardndRequest();
  void SXAWRD_disconnectLsardndRequest();
  void SXAWRD_sendLsardndRequest(const Kesto_TcpData& command);
  void SXAWRD_clearLsardndResponseMessage();

  void SXAWRD_responseLsardndMessageHandle();
  void SXAWRD_receiveLsardndReponse(const Socket& socket);
  Socket awaitSocket();

  // These two want the connection mutex held.
  void dropSocket();
  void report(Kesto_TcpData::Result kind, std::string text);

  const std::string address_;
  const int port_;
  const int key_ = g_nScrambleKey;
  const engine::Descriptor stopSignal_;  // becomes readable on stop

  mutable std::mutex connectionMutex_;
  std::condition_variable connectionChanged_;
  Socket socket_;
  std::atomic<bool> stopping_{false};

  Kesto_TcpQueue<Message> commands_;
  Kesto_TcpQueue<Message> results_;

  std::thread requestThread_;
  std::thread responseThread_;
  std::atomic<int> runningThreads_{0};
  engine::Ref<Kesto_TcpClient> self_;
};

}  // namespace Vantor
