#include "engine/net/http_client.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "engine/net/curl_transport.h"
#include "support/engine_test.h"
#include "support/loopback.h"

namespace {

using testing::HasSubstr;
using Server = LoopbackHttpServer;

// A program started with its output thrown away, and killed when this ends, or with the tests.
class Program {
 public:
  explicit Program(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    id_ = ::fork();
    if (id_ != 0) return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    const int nothing = ::open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(nothing, stream);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ~Program() {
    if (id_ <= 0) return;
    ::kill(id_, SIGKILL);
    ::waitpid(id_, nullptr, 0);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Waits for the end; the exit status, or -1 when it did not exit by itself.
  int wait() {
    int status = 0;
    const bool ended = id_ > 0 && ::waitpid(id_, &status, 0) == id_;
    id_ = 0;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool running() {
    if (id_ > 0 && ::waitpid(id_, nullptr, WNOHANG) != 0) id_ = 0;
    return id_ > 0;
  }

 private:
  pid_t id_ = 0;
};

class HttpTest : public EngineTest {
 protected:
  HttpTest() { useRealNetwork(); }

  engine::HttpResponse fetch(const std::string& url) {
    std::optional<engine::HttpResponse> answer;
    const std::thread::id mainThread = std::this_thread::get_id();
    engine::httpClient().send({url, "tag", 2.5, [&](engine::HttpClient*, engine::HttpResponse* response) {
                                 EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                 EXPECT_EQ(response->request->tag, "tag");
                                 EXPECT_EQ(response->request->userNumber, 2.5);
                                 answer = *response;
                               }});
    EXPECT_TRUE(waitUntil([&] { return answer.has_value(); })) << url;
    return answer.value_or(engine::HttpResponse());
  }
};

TEST_F(HttpTest, DeliversStatusHeadersAndBodyAsReceived) {
  Server server([](const std::string& target) {
    return target == "/old" ? Server::reply(302, "", "Location: /new\r\n")
                            : Server::reply(404, std::string("a\0b", 3), "Date: today\r\n");
  });
  const engine::HttpResponse response = fetch(server.url("/old"));
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, std::string("a\0b", 3));
  EXPECT_THAT(response.headers, HasSubstr("\r\nDate: today\r\n"));
  EXPECT_THAT(server.requests(), testing::ElementsAre("GET /old HTTP/1.1", "GET /new HTTP/1.1"));
}

TEST_F(HttpTest, EveryFailureIsAnsweredWithoutAStatusOrABody) {
  const std::string secret = "file://" + writeAsset("secret.txt", "secret");
  Server server([&](const std::string& target) -> std::string {
    if (target == "/huge")
      return Server::reply(200, std::string(engine::CurlTransport::kMaxBodySize + 1, 'x'));
    if (target == "/to-file") return Server::reply(302, "", "Location: " + secret + "\r\n");
    if (target == "/cut") return "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc";
    return {};
  });
  const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackListener().port());
  engine::httpClient().setConnectTimeout(1);
  engine::httpClient().setReadTimeout(1);
  for (const std::string& url : {secret, server.url("/to-file"), server.url("/huge"), server.url("/cut"),
                                 server.url("/silent"), refused, std::string()}) {
    const engine::HttpResponse response = fetch(url);
    EXPECT_FALSE(response.completed()) << url;
    EXPECT_EQ(response.body, "") << url;
    EXPECT_NE(response.error, "") << url;
  }
}

TEST_F(HttpTest, AServerWhoseCertificateNobodySignedGetsNoRequest) {
  const std::string certificate = writeAsset("certificate.pem", ""), key = writeAsset("key.pem", "");
  ASSERT_EQ(Program({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                     "-days", "1", "-keyout", key, "-out", certificate})
                .wait(),
            0);
  const int port = LoopbackListener().port();
  Program server({"openssl", "s_server", "-www", "-accept", "127.0.0.1:" + std::to_string(port), "-cert",
                  certificate, "-key", key});
  ASSERT_TRUE(waitUntil([&] { return acceptsConnections(port) || !server.running(); }, 10));
  ASSERT_TRUE(server.running());

  const engine::HttpResponse response = fetch("https://127.0.0.1:" + std::to_string(port) + "/");
  EXPECT_FALSE(response.completed());
  EXPECT_EQ(response.body, "");
  EXPECT_THAT(response.error, HasSubstr("certificate"));
}

TEST_F(HttpTest, APendingRequestNeitherHoldsUpOthersNorDelaysQuitting) {
  Server server(
      [](const std::string& target) { return target == "/silent" ? "" : Server::reply(200, "ok"); });
  auto transport = std::make_unique<engine::CurlTransport>();
  std::atomic<int> answers = 0;
  for (const char* target : {"/silent", "/quick"}) {
    transport->get(server.url(target), {60, 60}, [&](engine::HttpResponse) { ++answers; });
  }
  ASSERT_TRUE(waitUntil([&] { return answers == 1 && server.requests().size() == 2; }));

  const auto start = std::chrono::steady_clock::now();
  transport.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(answers, 1);
}

}  // namespace
