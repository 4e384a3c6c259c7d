/*
 * Checks two services that stand between the game and a platform library. Ad requests are queued
 * until init and then go to the host one in each frame, while reward results come back from Java
 * as events. Analytics calls are passed to a backend created from a factory registered by name,
 * and without one they do nothing.
 */
#include "services/android/natives.h"
#include "services/fixture.h"
#include "services/library/ad_interface.h"
#include "services/library/analytics_manager.h"
#include "support/scripted_host.h"

namespace {

using namespace Vantor;
using testing::ElementsAre;
using testing::IsEmpty;
using LibraryServices = ServicesTest;

TEST_F(LibraryServices, TheAdQueueWaitsForInitAndThenRunsOneRequestAFrame) {
  ScriptedHost host;
  std::vector<bool> rewards;
  Kesto_EventDelegate listener;
  listener.SXAWRD_addLsardndEventListener("ShowRewardComplete", [&](Kesto_Event* event) {
    rewards.push_back(event->SXAWRD_getLsardndDataBool());
  });
  Java_com_vantor_ad_common_AdsAbout_nativePlayRewardResult(nullptr, nullptr, 1);  // dropped: no service yet

  Kesto_AdsAbout& ads = *Kesto_AdsAbout::getInstance();
  // The three requests made before init are only queued; showing answers 1 all the same.
  EXPECT_EQ(ads.SXAWRD_showLsardndAd(AdType(3), nullptr), 1);
  ads.SXAWRD_hideLsardndAd(AdType(3));
  ads.SXAWRD_gameLsardndExit();
  for (const int result : {2, 1})
    Java_com_vantor_ad_common_AdsAbout_nativePlayRewardResult(nullptr, nullptr, result);
  step(3);
  EXPECT_THAT(host.takeCalls(), IsEmpty());

  ads.init();
  // The view info goes out within init itself, without waiting for a frame.
  EXPECT_THAT(host.takeCalls(), ElementsAre("setViewInfo(1, 0, 810, 540, 150)"));
  for (const char* call : {"showAD(3)", "hideAD(3)", "SXAWRD_gameLsardndExit()"}) {
    step();
    EXPECT_THAT(host.takeCalls(), ElementsAre(call));
  }
  step(5);
  // Result 2 arrives as false and 1 as true. The result sent before the service existed would have
  // added a true in front.
  EXPECT_THAT(rewards, ElementsAre(false, true));
}

struct Ledger : Kesto_AnalyticsInterface {
  void init() override { text += "init "; }
  void event(const std::string& name) override { text += "event:" + name; }
  void startLevel(const std::string& level) override { text += "start:" + level; }
  void finishLevel(const std::string& level) override { text += "finish:" + level; }
  void failLevel(const std::string& level) override { text += "fail:" + level; }
  void use(const std::string& item, int, double) override { text += "use:" + item; }
  void bonus(double, int) override { text += "bonus "; }
  void useLevel(int) override { text += "level "; }
  void logEvent(const std::string& name) override { text += "log:" + name; }

  // Static, because the test never holds the Ledger that the factory creates.
  static inline std::string text;
};

// The names end in a space so that the entries stay apart in the ledger's one text.
void reportEverything(Kesto_AnalyticsManager& manager) {
  manager.init();
  manager.SXAWRD_analyticLsardndEvent("a ");
  manager.SXAWRD_startLsardndLevel("b ");
  manager.SXAWRD_finishLsardndLevel("c ");
  manager.SXAWRD_failLsardndLevel("d ");
  manager.SXAWRD_useLsardnd("e ", 1, 2);
  manager.SXAWRD_bonusLsardnd(3, 4);
  manager.SXAWRD_useLsardndLevel(5);
  manager.SXAWRD_logLsardndEvent("f");
}

TEST_F(LibraryServices, AnalyticsAreIdleUntilAPlatformPlugsIn) {
  EXPECT_EQ(Kesto_ADInterface::create(), nullptr);
  // Built before the factory is registered, this manager stays without a backend even though it is
  // used afterwards: the text below holds one run, not two.
  Kesto_AnalyticsManager idle;
  static Kesto_MyClassInfo registration("ANALYTICS_ABOUT", [] { return new Ledger; });
  reportEverything(idle);
  reportEverything(*Kesto_AnalyticsManager::getInstance());
  EXPECT_EQ(Ledger::text, "init event:a start:b finish:c fail:d use:e bonus level log:f");
}

}  // namespace
