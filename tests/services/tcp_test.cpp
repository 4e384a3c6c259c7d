#include <chrono>
#include <filesystem>

#include "services/tcp/client.h"
#include "services/tcp/network.h"
#include "support/engine_test.h"
#include "support/loopback.h"

namespace {

using namespace Vantor;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;
using Network = Kesto_TcpNetWork;

// With the key ' ', scrambling swaps the case of letters.
class Tcp : public EngineTest {
 protected:
  Tcp() { Kesto_TcpClient::g_nScrambleKey = ' '; }
  void TearDown() override { stop(); }

  void start(int port) {
    client = engine::initialised(new Kesto_TcpClient("127.0.0.1", port));
    client->SXAWRD_sendLsardndMessage(Kesto_TcpData::kConnect);
  }

  Connection connect() {
    if (client) {
      client->SXAWRD_sendLsardndMessage(Kesto_TcpData::kConnect);
    } else {
      start(listener.port());
    }
    Connection server = listener.accept();
    EXPECT_EQ(nextResult(), "0 CONNECT_OK_RES");
    return server;
  }

  std::string nextResult() {
    Kesto_TcpClient::Message result;
    if (!waitUntil([&] { return (result = client->SXAWRD_getLsardndMessage()) != nullptr; }))
      return "nothing";
    return std::to_string(result->m_nType) + " " + result->m_sData;
  }

  void stop() {
    if (client) client->SXAWRD_stopLsardnd();
    EXPECT_TRUE(waitUntil([&] { return !client; }, 5)) << "the threads have not ended";
  }

  void idle() {
    waitUntil([] { return false; }, 0.02f);
  }

  LoopbackListener listener;
  engine::Weak<Kesto_TcpClient> client;
};

TEST_F(Tcp, ReadsFramesHoweverTheyAreJoinedOrSplit) {
  Connection server = connect();
  server.write("\3\0\0\0ONE\0\0\0\0\3\0\0\0TWO"s);
  for (const char byte : "\5\0\0\0THREE"s) {
    server.write({&byte, 1});
    idle();
  }
  server.write("\0\0\2\0"s + std::string(0x20000, 'X'));
  for (const std::string& text : {"one"s, ""s, "two"s, "three"s, std::string(0x20000, 'x')}) {
    EXPECT_EQ(nextResult(), "4 " + text);
  }
}

TEST_F(Tcp, SendsWholeFramesAlsoBeyondTheSocketsBuffer) {
  Connection server = connect();
  client->SXAWRD_sendLsardndMessage(Kesto_TcpData::kSend, "abc");
  client->SXAWRD_sendLsardndMessage(Kesto_TcpData::kSend, std::string(0x800000, 'x'));
  EXPECT_EQ(server.read(11), "\3\0\0\0ABC\0\0\x80\0"s);
  EXPECT_TRUE(server.read(0x800000) == std::string(0x800000, 'X'));
}

TEST_F(Tcp, DisconnectsOnACutFrameOrAHugeLengthAndLeaksNoSocket) {
  const auto openDescriptors = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  };
  const auto before = openDescriptors();
  const struct {
    std::string bytes;
    bool serverCloses;
  } cases[] = {
      {"", true}, {"\5\0"s, true}, {"\5\0\0\0AB"s, true}, {"\1\0\0\1"s, false}, {"\xff\xff\xff\xff", false}};
  for (const auto& c : cases) {
    Connection server = connect();
    server.write(c.bytes);
    if (c.serverCloses) server.close();
    EXPECT_EQ(nextResult(), "6 DISCONNECT_RES");
    EXPECT_FALSE(client->SXAWRD_getLsardndIsConnected());
  }
  stop();
  EXPECT_EQ(openDescriptors(), before);
}

TEST_F(Tcp, HangingUpOnPurposeReportsNothing) {
  Connection server = connect();
  client->SXAWRD_sendLsardndMessage(Kesto_TcpData::kDisconnect);
  EXPECT_EQ(server.read(1), "");
  idle();
  EXPECT_FALSE(client->SXAWRD_getLsardndIsConnected());
  EXPECT_EQ(client->SXAWRD_getLsardndMessage(), nullptr);
}

TEST_F(Tcp, GivesUpAfterThreeAttemptsASecondApart) {
  const Clock::time_point began = Clock::now();
  const int closedPort = LoopbackListener().port();
  start(closedPort);
  EXPECT_EQ(nextResult(), "1 CONNECT_ERROR_RES");
  EXPECT_GE(Clock::now() - began, std::chrono::seconds(2));
}

TEST_F(Tcp, StoppingEndsAReadAndASendThatWait) {
  Connection server = connect();
  server.write("\5\0\0\0AB"s);
  client->SXAWRD_sendLsardndMessage(Kesto_TcpData::kSend, std::string(Network::kMaxPayloadSize, 'x'));
  EXPECT_EQ(server.read(1).size(), 1u);
  stop();
}

TEST_F(Tcp, AConnectThatHangsEndsByTimeOutOrByStopping) {
  // A listener whose backlog is full lets further connects wait.
  LoopbackListener crowded(0);
  const engine::Descriptor first(Network::SXAWRD_tcpLsardndConnect("127.0.0.1", crowded.port(), 1));
  ASSERT_TRUE(first);
  start(crowded.port());
  EXPECT_EQ(Network::SXAWRD_tcpLsardndConnect("127.0.0.1", crowded.port(), 1), Network::kNoSocket);
  EXPECT_EQ(client->SXAWRD_getLsardndMessage(), nullptr);
  stop();
}

TEST_F(Tcp, AnAddressMayHaveFifteenCharactersAndAClosedPeerRaisesNoSignal) {
  EXPECT_EQ(Network::SXAWRD_tcpLsardndConnect("127.000.000.0001", listener.port(), 1), Network::kNoSocket);
  const int socket = Network::SXAWRD_tcpLsardndConnect("127.000.000.001", listener.port(), 1);
  ASSERT_NE(socket, Network::kNoSocket);
  listener.accept().close();
  for (int failures = 0; failures < 2;) failures += Network::SXAWRD_sendLsardndToScork(socket, "x") < 0;
  EXPECT_TRUE(Network::SXAWRD_getLsardndIsHasError());
  Network::SXAWRD_closeLsardndTcpConnect(socket);
}

}  // namespace
