/*
 * Checks the requests for ads and analytics by the calls they make on a scripted host. A request
 * passes through the host's main-thread call to the networks, and a result reported by
 * SORVEK_AdsApi waits until step() or advance() delivers it to the listeners. The order of calls
 * is part of what is checked. The last two tests cover the conversion of coordinates and the
 * filtering of analytics reports.
 */
#include "services/advertise.h"

#include "data/game_data.h"
#include "services/analytics.h"
#include "services/android/ads_api.h"
#include "services/fixture.h"
#include "support/scripted_host.h"

namespace {

using Ads = SORVEK_Advertise;
using Analytics = SORVEK_Analytics;
using AdPlatform = SORVEK_ADS_PLATFORM_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

class Advertise : public ServicesTest {
 protected:
  Advertise() {
    // Runs the stored step inside the call itself, so what it asks of the host is recorded right
    // after its own runOnUIMainThread entry. The arguments must be an int and a bool, or std::get
    // throws.
    host.handle("runOnUIMainThread", [](const engine::HostCall& call) {
      SORVEK_AdsApi::runStoredStep(std::get<int>(call.arguments[0]), std::get<bool>(call.arguments[1]));
      return engine::HostValue();
    });
  }

  ScriptedHost host;
  VideoWatcher watcher;
};

TEST_F(Advertise, AsksTheNetworksInOrderAndEveryListenerHearsTheLastResultOnce) {
  // The bystander made no request but must hear the result too, while a watcher already destroyed
  // must no longer be called.
  VideoWatcher bystander;
  { VideoWatcher closedEarlier; }
  host.answer("showADSRewardVideo_Vungle", true);
  watcher.SXAWRD_showKjhgRewardVedio();
  step(3);
  EXPECT_THAT(host.takeCalls(),
              ElementsAre("runOnUIMainThread(0, false)", "showWaitVideo()", "showADSRewardVideo_googleAds()",
                          "showADSRewardVideo_Facebook()", "showADSRewardVideo_unity()",
                          "showADSRewardVideo_Chartboost()", "showADSRewardVideo_Vungle()"));

  // Two results before the next step leave one delivery, with the later value true.
  SORVEK_AdsApi::SXAWRD_showLsardndRewardVedioComplete(false);
  SORVEK_AdsApi::SXAWRD_showLsardndRewardVedioComplete(true);
  EXPECT_THAT(watcher.results, IsEmpty());
  step();
  EXPECT_THAT(watcher.results, ElementsAre(true));
  step(3);
  EXPECT_THAT(bystander.results, ElementsAre(true));
  EXPECT_THAT(host.takeCalls(), ElementsAre("hideWaitVideo()"));
}

TEST_F(Advertise, AResultThatComesAfterTheTimeOutAnswersNoRequest) {
  host.answer("showADSRewardVideo_googleAds", true);
  watcher.SXAWRD_showKjhgRewardVedio();
  advance(301);
  EXPECT_THAT(watcher.results, ElementsAre(false));

  // The first request was already answered with false by the time-out, so this true must be
  // dropped and must not answer the request that follows.
  SORVEK_AdsApi::SXAWRD_showLsardndRewardVedioComplete(true);
  step(2);
  watcher.SXAWRD_showKjhgRewardVedio();
  step(2);
  EXPECT_THAT(watcher.results, ElementsAre(false)) << "the late result is dropped, also for the next request";
  SORVEK_AdsApi::SXAWRD_showLsardndRewardVedioComplete(true);
  step(2);
  EXPECT_THAT(watcher.results, ElementsAre(false, true));
}

TEST_F(Advertise, WithoutAVideoThePlayerIsToldAndGetsNothing) {
  useGameAssets();
  gameData().SXAWRD_initLsardndConfigs();
  gameData().loadLanguage("en");
  const std::string title = gameData().text("ad_alter_title"), button = gameData().text("ad_alter_yes");
  // If the two texts were equal, a title and button in each other's place would go unnoticed
  // below.
  ASSERT_NE(title, button);
  watcher.SXAWRD_showKjhgRewardVedio();
  EXPECT_EQ(host.takeCalls().back(), "showAlert(\"" + title + "\", \"\", \"" + button + "\", \"\")");
  step(2);
  EXPECT_THAT(watcher.results, ElementsAre(false));
}

TEST_F(Advertise, TestRequestsAskOnePlatformAndStillDeliverTheResult) {
  Ads::SXAWRD_showLsardndRewardVideoAdsTest(AdPlatform::Google_L);
  Ads::SXAWRD_showLsardndChaPinAdsTest(AdPlatform::Google_L);
  Ads::SXAWRD_showLsardndChaPinAds(true);
  EXPECT_FALSE(Ads::SXAWRD_showLsardndAdsRewardVideoWithAdsQueue(AdPlatform::Google_M))
      << "there is no such row";
  // No step is stored under 7, so this adds no call to the list.
  SORVEK_AdsApi::runStoredStep(7, false);
  EXPECT_THAT(host.takeCalls(), ElementsAre("runOnUIMainThread(0, false)", "runOnUIMainThread(1, false)",
                                            "showADSInterstitial_Google_L()", "runOnUIMainThread(1, true)",
                                            "showADSInterstitial_Applovin()"));
  SORVEK_AdsApi::SXAWRD_showLsardndRewardVedioComplete(true);
  step(2);
  EXPECT_THAT(watcher.results, ElementsAre(true));
}

TEST_F(Advertise, ConvertsBetweenPointsAndScreenPixels) {
  engine::View& view = engine::stage().view();
  view.setFrameSize({600, 500});
  // At half size a banner of 150 pixels is 300 points high. The native ad's x is 100 / 2 + 50 =
  // 100, its y is counted from the top, (1000 - 800) / 2 = 100, and its width 301 / 2 is cut to
  // 150. The banner's -1 and 101 become 0 and 50, without the bar.
  view.setDesignSize({1000, 1000}, view.frameSize());  // half size, between bars of 50 pixels
  host.answer("getBannerViewHeight_Google", 150);
  EXPECT_EQ(Ads::SXAWRD_getLsardndBannerViewHeight(), 300);
  Ads::SXAWRD_loadLsardndBanner(-1, 101);
  Ads::SXAWRD_showLsardndNativeAds(100, 800, 301, 200);
  EXPECT_THAT(host.takeCalls(), ElementsAre("getBannerViewHeight_Google()", "loadBannerAd_Amazon(0, 50)",
                                            "showADSNative_Google(100, 100, 150, 100)"));
}

TEST_F(Advertise, AnalyticsReportOnlyKnownThingsAndOnlyWhenSwitchedOn) {
  const auto reportAll = [] {
    Analytics::SXAWRD_initLsardndTenjin();
    // Values on both sides of the accepted ones are tried: of these, tool 5, event 3, source 10
    // and level 15 are reported once the switch is on, and the rest leave no call.
    for (const int tool : {0, 5, 10}) Analytics::SXAWRD_useLsardndATool(ANALYTICS_TOOL(tool), 3);
    for (const int event : {0, 3, 4}) Analytics::SXAWRD_triggerLsardndAnEvent(ANALYTICS_EVENT(event));
    for (const int source : {1, 10, 11})
      Analytics::SXAWRD_getLsardndCoinsBonus(50, ANALYTICS_BONUS_ID(source));
    for (const int level : {14, 15, 16}) Analytics::SXAWRD_archievedLsardndLevel(level);
    Analytics::SXAWRD_startLsardndALevel(7);
    Analytics::SXAWRD_finishLsardndALevel(7);
    Analytics::SXAWRD_failLsardndALevel(7);
    Analytics::SXAWRD_setLsardndLevelOfUser(8);
  };
  reportAll();
  EXPECT_THAT(host.takeCalls(), ElementsAre("initSDK_Tenjin()"));

  Analytics::m_bIsOpenAnalytics = true;
  reportAll();
  EXPECT_THAT(host.takeCalls(),
              ElementsAre(R"(use_Umeng("Tool_Prompt", 1, 3))", R"(triggerAnEvent_Umeng("E_FinishAllLevels"))",
                          "bonus_Umeng(50, 10)", R"(archievedLevel_Facebook("15"))",
                          R"(archievedLevel_Firebase("15"))", R"(archievedLevel_Appsflyer("15"))",
                          R"(startLevel_Umeng("7"))", R"(finishLevel_Umeng("7"))", R"(failLevel_Umeng("7"))",
                          "setUserLevel_Umeng(8)"));
}

}  // namespace
