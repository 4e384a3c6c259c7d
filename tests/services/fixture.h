#pragma once

#include "framework/events.h"
#include "services/event_names.h"
#include "services/hub.h"
#include "services/reward_listener.h"
#include "services/save_protocol.h"
#include "support/engine_test.h"

// The engine, with a list of the services' events.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() {
    using namespace Vantor;
    for (const char* name :
         {kNetTimeOverEvent, kLoginResultEvent, kLogoutResultEvent, kHeadDownloadOverEvent}) {
      delegate_.SXAWRD_addLsardndEventListener(name, [this, name](Kesto_Event*) { events_.push_back(name); });
    }
  }

  static Vantor::Kesto_GameAbout& hub() { return *Vantor::Kesto_GameAbout::getInstance(); }

  // Starts the hub and lets its first network-time attempt end.
  void startServices() {
    hub().init();
    ASSERT_TRUE(stepUntil([] { return hub().SXAWRD_getLsardndIsAsynaTimeOver(); }));
    EXPECT_THAT(takeEvents(), testing::ElementsAre(Vantor::kNetTimeOverEvent));
  }

  std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

 private:
  Vantor::Kesto_EventDelegate delegate_;
  std::vector<std::string> events_;
};

// A persistent text. Like the game's record, it saves at once when it starts fresh. A text that begins
// with "part" counts as read in part.
struct Notebook : Vantor::Kesto_SavaDataListener {
  static constexpr char kUnreadable[] = "unreadable";

  std::string SXAWRD_getLsardndJsonData() override { return text; }
  bool SXAWRD_setLsardndDataWithJson(std::string stored) override {
    if (stored == kUnreadable) return false;
    applied.push_back(stored);
    text = stored.empty() ? "fresh" : stored;
    if (stored.empty()) SXAWRD_savaLsardndData();
    return true;
  }
  Soundness soundnessOf(const std::string& stored) override {
    return stored.rfind("part", 0) == 0 ? Soundness::PartlyRead : Soundness::Whole;
  }

  std::string text;
  std::vector<std::string> applied;  // in the order given
};

struct VideoWatcher : Vantor::Kesto_AdsRewardVedioListener {
  void SXAWRD_onLsardndWatchVedioResult(bool rewarded) override { results.push_back(rewarded); }

  std::vector<bool> results;
};
