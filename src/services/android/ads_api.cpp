/*
 * Calls the host's ad methods by name and carries work between the game thread and the host's UI
 * thread. Outbound, a step is stored under an id, the host is asked to call back, and
 * runStoredStep finds and runs it there. Inbound, a video's result is parked in two atomics, and a
 * callback on each frame collects it for SORVEK_Advertise. startHandOff has to come before each
 * video request, as results are dropped while none is awaited. Tables map a platform to its host
 * methods, with null for an ad kind it lacks.
 */
#include "services/android/ads_api.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "services/advertise.h"
#include "services/android/host_classes.h"

namespace {

// Far longer than any rewarded video. Only frames count, and a host that plays its video in front of the
// game pauses them.
constexpr float kLongestVideoSeconds = 300;

using host_classes::kAds;
using Platform = SORVEK_ADS_PLATFORM_TYPE;

// The host's methods for each platform; null where a platform has no such ad.
struct FullScreenMethods {
  Platform platform;
  const char* interstitial;
  const char* rewardVideo;
};

constexpr FullScreenMethods kFullScreenMethods[] = {
    {Platform::Google, "showADSInterstitial_Google", "showADSRewardVideo_googleAds"},
    {Platform::Facebook, "showADSInterstitial_Facebook", "showADSRewardVideo_Facebook"},
    {Platform::Unity, "showADSInterstitial_unity", "showADSRewardVideo_unity"},
    {Platform::Chartboost, "showADSInterstitial_Chartboost", "showADSRewardVideo_Chartboost"},
    {Platform::Vungle, "showADSInterstitial_Vungle", "showADSRewardVideo_Vungle"},
    {Platform::Applovin, "showADSInterstitial_Applovin", "showADSRewardVideo_Applovin"},
    {Platform::Google_M, "showADSInterstitial_Google_M", nullptr},
    {Platform::Google_L, "showADSInterstitial_Google_L", nullptr},
    {Platform::Facebook_H, "showADSInterstitial_Facebook_H", nullptr},
    {Platform::Amazon, "showADSInterstitial_Amazon", nullptr},
};

struct BannerMethods {
  Platform platform;
  const char* load;
  const char* hide;
  const char* isReady;
};

constexpr BannerMethods kBannerMethods[] = {
    {Platform::Google, "loadBannerAd_Google", "hideBannerAd_Google", "getIsCanShowBanner_Google"},
    {Platform::Applovin, "loadBannerAd_Applovin", "hideBannerAd_Applovin", "getIsCanShowBanner_Applovin"},
    {Platform::Amazon, "loadBannerAd_Amazon", "hideBannerAd_Amazon", "getIsCanShowBanner_Amazon"},
};

template <class Row, std::size_t kRows>
Row methodsOf(const Row (&table)[kRows], Platform platform) {
  for (const Row& row : table) {
    if (row.platform == platform) return row;
  }
  // The empty row has null for each method, but its platform reads as Google, the value 0. Callers
  // must therefore test the method and not the platform.
  return {};
}

template <class... Arguments>
bool ask(const char* method, const Arguments&... arguments) {
  // A null name ends here as false, without a call to the host.
  return method && kAds.call<bool>(method, arguments...);
}

}  // namespace

void SORVEK_AdsApi::SXAWRD_runLsardndOnUIMainThread(int id, Step step, bool flag) {
  {
    // The lock covers the map alone and is released before the host is called. Were the host to
    // run the step within that call, runStoredStep would take the same mutex and block for good.
    const std::lock_guard lock(stepsMutex_);
    g_mapOnMainUICallbacks[id] = std::move(step);
  }
  kAds.call("runOnUIMainThread", id, flag);
}

void SORVEK_AdsApi::showAlertOnUIMainThread(const std::string& title, const std::string& message,
                                            const std::string& firstButton, const std::string& secondButton) {
  int id = 0;
  {
    const std::lock_guard lock(stepsMutex_);
    // The first alert gets id 2, the next one 3. The lock ends with this block because
    // SXAWRD_runLsardndOnUIMainThread takes it again.
    id = nextAlertStep_++;
  }
  SXAWRD_runLsardndOnUIMainThread(
      id, [=](bool) { showAlert(title, message, firstButton, secondButton); }, false);
}

void SORVEK_AdsApi::runStoredStep(int id, bool flag) {
  std::unique_lock lock(stepsMutex_);
  const auto found = g_mapOnMainUICallbacks.find(id);
  if (found == g_mapOnMainUICallbacks.end()) return;
  // A copy, because the entry may be erased below or replaced from the game thread while the step
  // runs.
  const Step step = found->second;
  // An alert's id is never asked for again.
  if (id >= kFirstAlertStep) g_mapOnMainUICallbacks.erase(found);
  // The step runs unlocked, so it may store further steps itself and does not hold up the game
  // thread.
  lock.unlock();
  if (step) step(flag);
}

void SORVEK_AdsApi::startHandOff() {
  // Zero marks a result as awaited, and a new request also restarts the waiting time of an
  // unfinished one.
  secondsAwaited_ = 0;
  m_bIsHavaVedioOver = false;  // parked for an earlier request
  // The node and its callback are made once and serve all later requests; adding them again would
  // count each frame's time more than once.
  if (g_pTimerNode) return;
  g_pTimerNode = new engine::Node;
  engine::stage().scheduler().add(
      {g_pTimerNode, "g_TimerNode", SXAWRD_upLsardndAdReward, engine::Scheduler::kAfterUpdates});
}

void SORVEK_AdsApi::SXAWRD_showLsardndRewardVedioComplete(bool rewarded) {
  // The reward is written before the flag that announces it, so a frame that sees the flag also
  // sees the reward belonging to it.
  m_bIsHavaReward = rewarded;
  m_bIsHavaVedioOver = true;
}

void SORVEK_AdsApi::SXAWRD_upLsardndAdReward(float dt) {
  // The flag is taken on each frame, even when nothing is awaited. A late result is thus used up
  // here and cannot answer the next request.
  const bool answered = m_bIsHavaVedioOver.exchange(false);
  // A result that comes while none is awaited, after its request timed out, answers nothing.
  if (secondsAwaited_ < 0) return;
  if (answered) {
    // Set back before the listeners are told, since one of them may ask for another video at once.
    // Done afterwards, it would cancel that new wait.
    secondsAwaited_ = -1;
    SORVEK_Advertise::SXAWRD_showLsardndRewardVideoComplete(m_bIsHavaReward);
  } else if ((secondsAwaited_ += dt) > kLongestVideoSeconds) {
    // A host that never answers must not hold the screens that wait for it.
    secondsAwaited_ = -1;
    SORVEK_Advertise::SXAWRD_showLsardndRewardVideoComplete(false);
  }
}

bool SORVEK_AdsApi::showInterstitial(Platform platform) {
  return ask(methodsOf(kFullScreenMethods, platform).interstitial);
}

bool SORVEK_AdsApi::showRewardVideo(Platform platform) {
  return ask(methodsOf(kFullScreenMethods, platform).rewardVideo);
}

void SORVEK_AdsApi::showWaitVideo() { kAds.call("showWaitVideo"); }

void SORVEK_AdsApi::hideWaitVideo() { kAds.call("hideWaitVideo"); }

// Calls the host on the current thread. Code that is not already on the UI thread goes through
// showAlertOnUIMainThread.
void SORVEK_AdsApi::showAlert(const std::string& title, const std::string& message,
                              const std::string& firstButton, const std::string& secondButton) {
  kAds.call("showAlert", title, message, firstButton, secondButton);
}

bool SORVEK_AdsApi::loadBanner(Platform platform, int x, int y) {
  // TradPlus answers true without a host call and has no row in kBannerMethods, so isBannerReady
  // stays false for it.
  return platform == Platform::TradPlus || ask(methodsOf(kBannerMethods, platform).load, x, y);
}

void SORVEK_AdsApi::hideBanner(Platform platform, bool hide) {
  // Platforms without a banner are passed over silently.
  if (const char* method = methodsOf(kBannerMethods, platform).hide) kAds.call(method, hide);
}

bool SORVEK_AdsApi::isBannerReady(Platform platform) {
  return ask(methodsOf(kBannerMethods, platform).isReady);
}

int SORVEK_AdsApi::bannerHeight(Platform platform) {
  // The host has one method for the banner of any network.
  return methodsOf(kBannerMethods, platform).load ? kAds.call<int>("getBannerViewHeight_Google") : 0;
}

bool SORVEK_AdsApi::showNativeAd(int x, int y, int width, int height) {
  return ask("showADSNative_Google", x, y, width, height);
}

void SORVEK_AdsApi::hideNativeAd(bool hide) { kAds.call("hideADSNative_Google", hide); }

void SORVEK_AdsApi::refreshNativeAd() { kAds.call("refreshADSNative_Google"); }

bool SORVEK_AdsApi::isNativeAdReady() { return ask("isCanShowADSNative_Google"); }

void SORVEK_AdsApi::rateApp() { kAds.call("rateApp"); }

void SORVEK_AdsApi::goPolicyWebsite() { kAds.call("goPolicyWebsite"); }

void SORVEK_AdsApi::goTearmsOfService() { kAds.call("goTearmsOfService"); }

void SORVEK_AdsApi::showMoreGames() { kAds.call("showMoreGames"); }

void SORVEK_AdsApi::sendMail(int first, int second) { kAds.call("sendMail", first, second); }

void SORVEK_AdsApi::deleteAdsCachedFiles() { kAds.call("deleteAdsCachedFiles"); }
