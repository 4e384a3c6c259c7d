/*
 * Turns what the screens ask for into calls on SORVEK_AdsApi and picks the ad network for each
 * kind of ad. A video or an interstitial starts on the game thread as a step stored under a fixed
 * id, which the host then runs on its UI thread. There a video goes down a queue of platforms
 * until one shows. Its result is parked in SORVEK_AdsApi and comes back on the game thread through
 * SXAWRD_showLsardndRewardVideoComplete, which tells the listeners. Banners, native ads and links
 * skip this path and call the host directly.
 */
#include "services/advertise.h"

#include <algorithm>
#include <iterator>

#include "data/game_data.h"
#include "engine/io/log.h"
#include "framework/events.h"
#include "services/android/ads_api.h"
#include "services/event_names.h"
#include "services/screen_area.h"

namespace {

using P = SORVEK_ADS_PLATFORM_TYPE;

// For each preferred network, the order in which the platforms are asked for a video.
constexpr P rewardPlatformQueue[][9] = {
    {P::Google, P::Facebook_H, P::Google_M, P::Facebook, P::Unity, P::Chartboost, P::Vungle, P::Applovin,
     P::Google_L},
    {P::Facebook_H, P::Google, P::Facebook, P::Google_M, P::Unity, P::Chartboost, P::Vungle, P::Applovin,
     P::Google_L},
    {P::Unity, P::Chartboost, P::Vungle, P::Applovin, P::Google, P::Facebook_H, P::Facebook, P::Google_M,
     P::Google_L},
    {P::Chartboost, P::Unity, P::Vungle, P::Applovin, P::Google, P::Facebook_H, P::Facebook, P::Google_M,
     P::Google_L},
    {P::Vungle, P::Unity, P::Chartboost, P::Applovin, P::Google, P::Facebook_H, P::Facebook, P::Google_M,
     P::Google_L},
    {P::Applovin, P::Unity, P::Chartboost, P::Vungle, P::Google, P::Facebook_H, P::Facebook, P::Google_M,
     P::Google_L},
};

// Picks the second row, since Facebook has the value 1. That row starts with Facebook_H, which has
// no video method in kFullScreenMethods and so answers false without a host call; Google is then
// the first platform really asked.
constexpr P kVideoQueue = P::Facebook;
constexpr P kInterstitialPlatform = P::Applovin;
constexpr P kBannerPlatform = P::Amazon;

// The hand-off must start before the step is posted. It clears any parked result, so in the other
// order a step that fails at once could have its answer wiped, and the screen would wait for the
// timeout.
void requestVideo(SORVEK_AdsApi::Step step) {
  SORVEK_AdsApi::startHandOff();
  SORVEK_AdsApi::SXAWRD_runLsardndOnUIMainThread(SORVEK_AdsApi::kRewardVideoStep, std::move(step), false);
}

}  // namespace

void SORVEK_Advertise::SXAWRD_showLsardndRewardVideoAds() {
  // The texts are read here, because the step runs on a thread that must not touch the game's data.
  requestVideo([title = gameData().text("ad_alter_title"), button = gameData().text("ad_alter_yes")](
                   bool flag) { SXAWRD_showLsardndRewardVideoAdsOnUIMainThread(flag, title, button); });
}

// Runs on the host's UI thread. The texts were captured by value when the request was made, so
// they are still valid in this later call.
void SORVEK_Advertise::SXAWRD_showLsardndRewardVideoAdsOnUIMainThread(bool /*flag*/,
                                                                      const std::string& alertTitle,
                                                                      const std::string& alertButton) {
  SORVEK_AdsApi::showWaitVideo();
  // Once a platform shows its video, the result is still to come, so nothing is parked here.
  if (SXAWRD_showLsardndAdsRewardVideoWithAdsQueue(kVideoQueue)) return;
  // No platform had a video. Parking a false result lets the next frame on the game thread hide
  // the waiting overlay and answer the listeners, just as after a video that earned nothing.
  SORVEK_AdsApi::SXAWRD_showLsardndRewardVedioComplete(false);
  SORVEK_AdsApi::showAlert(alertTitle, {}, alertButton, {});
}

bool SORVEK_Advertise::SXAWRD_showLsardndAdsRewardVideoWithAdsQueue(P row) {
  const auto index = static_cast<std::size_t>(row);
  // Only the first six platforms, Google to Applovin, have a row. Google_M, with the value 6, or
  // None would index past the table, so they answer false.
  if (index >= std::size(rewardPlatformQueue)) return false;
  const auto& queue = rewardPlatformQueue[index];
  // Stops at the first platform that answers true, so at most one video starts for a request.
  return std::any_of(std::begin(queue), std::end(queue), SXAWRD_showLsardndAdsRewardVideoWithPlatForm);
}

bool SORVEK_Advertise::SXAWRD_showLsardndAdsRewardVideoWithPlatForm(P platform) {
  return SORVEK_AdsApi::showRewardVideo(platform);
}

// Called from the frame callback in SORVEK_AdsApi, not from the host's thread, so the listeners
// may touch the game's data.
void SORVEK_Advertise::SXAWRD_showLsardndRewardVideoComplete(bool rewarded) {
  SORVEK_AdsApi::hideWaitVideo();
  Vantor::Kesto_EventManager::getInstance()->SXAWRD_sendLsardndEvent(Vantor::kWatchCompleteEvent, rewarded);
}

void SORVEK_Advertise::SXAWRD_showLsardndLoadingVideo() { SORVEK_AdsApi::showWaitVideo(); }

void SORVEK_Advertise::SXAWRD_hideLsardndLoadingVideo() { SORVEK_AdsApi::hideWaitVideo(); }

void SORVEK_Advertise::SXAWRD_showLsardndChaPinAds(bool flag) {
  SORVEK_AdsApi::SXAWRD_runLsardndOnUIMainThread(SORVEK_AdsApi::kInterstitialStep,
                                                 SXAWRD_showLsardndChaPinAdsOnUIMainThread, flag);
}

void SORVEK_Advertise::SXAWRD_showLsardndChaPinAdsOnUIMainThread(bool /*flag*/) {
  SXAWRD_showLsardndChaPinWithPlatForm(kInterstitialPlatform);
}

bool SORVEK_Advertise::SXAWRD_showLsardndChaPinWithPlatForm(P platform) {
  return SORVEK_AdsApi::showInterstitial(platform);
}

// The row has no effect here: interstitials have no queue, and kInterstitialPlatform is asked
// whatever is passed.
bool SORVEK_Advertise::SXAWRD_showLsardndChaPinWithAdsQueue(P /*row*/) {
  return SXAWRD_showLsardndChaPinWithPlatForm(kInterstitialPlatform);
}

void SORVEK_Advertise::SXAWRD_showLsardndChaPinAdsTest(P platform) {
  // The step reads the platform on the UI thread after this method has returned, hence an atomic
  // member. A second test call before the step runs changes the platform for both.
  m_eWillShowPLATFORM = platform;
  const auto step = [](bool) { SXAWRD_showLsardndChaPinWithPlatForm(m_eWillShowPLATFORM); };
  SORVEK_AdsApi::SXAWRD_runLsardndOnUIMainThread(SORVEK_AdsApi::kInterstitialStep, step, false);
}

void SORVEK_Advertise::SXAWRD_showLsardndRewardVideoAdsTest(P platform) {
  m_eWillShowPLATFORM = platform;
  requestVideo([](bool) { SXAWRD_showLsardndAdsRewardVideoWithPlatForm(m_eWillShowPLATFORM); });
}

bool SORVEK_Advertise::SXAWRD_loadLsardndBanner(float x, float y) {
  return SORVEK_AdsApi::loadBanner(kBannerPlatform, Vantor::pointsToPixels(x), Vantor::pointsToPixels(y));
}

// The host has one method for both directions, and false means show.
void SORVEK_Advertise::SXAWRD_showLsardndBanner() { SORVEK_AdsApi::hideBanner(kBannerPlatform, false); }

void SORVEK_Advertise::SXAWRD_hideLsardndBanner() { SORVEK_AdsApi::hideBanner(kBannerPlatform, true); }

bool SORVEK_Advertise::SXAWRD_isLsardndCanShowBanner() {
  return SORVEK_AdsApi::isBannerReady(kBannerPlatform);
}

// The host answers in pixels and the screens lay out in design points, so the height is converted
// back. It is the reverse of what SXAWRD_loadLsardndBanner does with the place.
float SORVEK_Advertise::SXAWRD_getLsardndBannerViewHeight() {
  const float height =
      Vantor::pixelsToPoints(static_cast<float>(SORVEK_AdsApi::bannerHeight(kBannerPlatform)));
  engine::logFormat("SXAWRD_getLsardndBannerViewHeight fHeight=%f", height);
  return height;
}

bool SORVEK_Advertise::SXAWRD_showLsardndNativeAds(float x, float y, float width, float height) {
  // Place and size are converted together, as the host expects the whole rectangle in pixels.
  const Vantor::ScreenArea area = Vantor::screenArea(x, y, width, height);
  return SORVEK_AdsApi::showNativeAd(area.x, area.y, area.width, area.height);
}

void SORVEK_Advertise::SXAWRD_hideLsardndNativeAds(bool hide) { SORVEK_AdsApi::hideNativeAd(hide); }

void SORVEK_Advertise::SXAWRD_refreshLsardndNativeAds() { SORVEK_AdsApi::refreshNativeAd(); }

bool SORVEK_Advertise::SXAWRD_isLsardndCanShowNativeAds() { return SORVEK_AdsApi::isNativeAdReady(); }

void SORVEK_Advertise::SXAWRD_showLsardndPrivacyWeb() { SORVEK_AdsApi::goPolicyWebsite(); }

void SORVEK_Advertise::SXAWRD_showLsardndTermsOfService() { SORVEK_AdsApi::goTearmsOfService(); }

void SORVEK_Advertise::SXAWRD_rateLsardndTheApp() { SORVEK_AdsApi::rateApp(); }

void SORVEK_Advertise::SXAWRD_showLsardndMoreGames() { SORVEK_AdsApi::showMoreGames(); }

void SORVEK_Advertise::SXAWRD_showLsardndSendMail(int activeStage, int detail) {
  SORVEK_AdsApi::sendMail(activeStage, detail);
}

void SORVEK_Advertise::SXAWRD_deleteLsardndAdsCachedFiles() { SORVEK_AdsApi::deleteAdsCachedFiles(); }
