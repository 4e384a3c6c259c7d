#include "framework/events.h"

#include "support/engine_test.h"

namespace {

using namespace Vantor;
using Events = EngineTest;

Kesto_EventManager* bus() { return Kesto_EventManager::getInstance(); }

TEST_F(Events, EachFormFillsOnlyItsOwnPayload) {
  using Payload = std::tuple<engine::Object*, std::string, double, bool>;
  std::vector<Payload> heard;
  Kesto_EventDelegate ear;
  ear.SXAWRD_addLsardndEventListener("news", [&](Kesto_Event* event) {
    heard.emplace_back(event->SXAWRD_getLsardndDataRef(), event->SXAWRD_getLsardndDataString(),
                       event->SXAWRD_getLsardndDataNumber(), event->SXAWRD_getLsardndDataBool());
  });
  bus()->SXAWRD_sendLsardndEvent("other");
  bus()->SXAWRD_sendLsardndEvent("news", scene());
  bus()->SXAWRD_sendLsardndEvent("news", "text");
  bus()->SXAWRD_sendLsardndEvent("news", 2.5);
  ear.SXAWRD_sendLsardndEvent("news", true);
  EXPECT_EQ(heard, (std::vector<Payload>{{scene(), "", 0, false},
                                         {nullptr, "text", 0, false},
                                         {nullptr, "", 2.5, false},
                                         {nullptr, "", 0, true}}));
}

TEST_F(Events, RemovingANameStopsAllItsListenersAndNoOthers) {
  std::string heard;
  Kesto_EventDelegate ear;
  for (const char* name : {"a", "a", "b"})
    ear.SXAWRD_addLsardndEventListener(name, [&](Kesto_Event* event) { heard += event->name(); });
  bus()->SXAWRD_sendLsardndEvent("a");
  ear.SXAWRD_removeLsardndEventListener("a");
  bus()->SXAWRD_sendLsardndEvent("a");
  bus()->SXAWRD_sendLsardndEvent("b");
  EXPECT_EQ(heard, "aab");
}

TEST_F(Events, AnOwnerDestroyedDuringADeliveryHearsNoMore) {
  int calls = 0;
  auto ear = std::make_unique<Kesto_EventDelegate>();
  for (int i = 0; i < 2; ++i) {
    ear->SXAWRD_addLsardndEventListener("news", [&](Kesto_Event*) {
      ear.reset();
      ++calls;
    });
  }
  step();
  bus()->SXAWRD_sendLsardndEvent("news");
  EXPECT_EQ(calls, 1);
}

}  // namespace
