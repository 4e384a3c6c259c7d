#include "services/net_request.h"

#include "services/net_center.h"
#include "support/engine_test.h"
#include "support/loopback.h"

namespace {

using namespace Vantor;
using NetRequest = EngineTest;

struct Query : Kesto_NetRequest {
  explicit Query(Params params) : params(std::move(params)) {}
  Params getParams() override { return params; }

  Params params;
};

TEST_F(NetRequest, BuildsTheAddressFromItsParameters) {
  // Parameters go out in the order of their names, not as given. A question mark already in the
  // address is not doubled, and one with nothing after it is dropped.
  const struct {
    const char* url;
    Kesto_NetRequest::Params params;
    const char* sent;
  } cases[] = {{"A", {{"b", "2"}, {"a", "1"}}, "A?a=1&b=2"},
               {"A?", {{"a", "1"}}, "A?a=1"},
               {"A?", {}, "A"},
               {"", {}, ""}};
  std::string sent;
  answerHttpWith([&](const std::string& url) { return sent = url, engine::HttpResponse(); });
  for (const auto& c : cases) {
    engine::make<Query>(c.params)->SXAWRD_sendLsardnd(std::string(c.url));
    EXPECT_EQ(sent, c.sent);
  }
  step();
}

TEST_F(NetRequest, ReportsEachOutcomeAndLivesExactlyAsLongAsItsExchange) {
  useRealNetwork();
  LoopbackHttpServer server([](const std::string& target) {
    // The number in the target becomes the status, so "/404" is answered with 404. "/broken" gets
    // bytes that are no HTTP reply, which the request reports as code -1.
    return target == "/broken" ? "nonsense" : LoopbackHttpServer::reply(std::stoi(target.substr(1)), "text");
  });
  const struct {
    const char* target;
    bool success;
    int code;
    const char* contents;
    // The body of a failed reply arrives as the error, and the contents stay empty.
    testing::Matcher<std::string> error;
  } cases[] = {
      {"/200", true, 200, "text", ""},
      {"/404", false, 404, "", "text"},
      {"/broken", false, -1, "", testing::Ne("")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    int answers = 0;
    // The test holds only a weak reference, so the request is kept alive by its registration and
    // its exchange.
    const engine::Weak<Kesto_NetRequest> request = engine::make<Kesto_NetRequest>();
    EXPECT_FALSE(Kesto_NetCenter::getInstance()->SXAWRD_addLsardndNetRequest(request)) << "it is registered";
    request->SXAWRD_setLsardndNetCallback([&](Kesto_NetRespond* response) {
      ++answers;
      EXPECT_EQ(response->SXAWRD_getLsardndRequest(), request.get());
      EXPECT_EQ(response->SXAWRD_getLsardndIsSuccess(), c.success);
      EXPECT_EQ(response->SXAWRD_getLsardndCode(), c.code);
      EXPECT_EQ(response->SXAWRD_getLsardndContents(), c.contents);
      EXPECT_THAT(response->error(), c.error);
    });
    request->SXAWRD_sendLsardnd(server.url(c.target));
    // The weak reference turns empty when the request is destroyed. Counting answers only then
    // would also catch a second one.
    ASSERT_TRUE(waitUntil([&] { return !request; }));
    EXPECT_EQ(answers, 1);
  }
}

}  // namespace
