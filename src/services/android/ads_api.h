#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "services/ad_platform.h"

namespace engine {
class Node;
}

// The host's ad class, and the two crossings between its threads and the game's: steps that must run
// on the host's UI thread, and a video's result on its way back. Places and sizes are in pixels.
class SORVEK_AdsApi {
 public:
  using Platform = SORVEK_ADS_PLATFORM_TYPE;
  using Step = std::function<void(bool flag)>;

  static constexpr int kRewardVideoStep = 0;
  static constexpr int kInterstitialStep = 1;
  // Alerts take the ids from here up, one each, as the host may run a step frames after it was asked to.
  static constexpr int kFirstAlertStep = 2;

  // Keeps the step, in place of the last one of that id, and asks the host to call runStoredStep.
  static void SXAWRD_runLsardndOnUIMainThread(int id, Step step, bool flag);
  // Has the host show an alert on its UI thread, under an id of its own, so that it takes the place of no
  // other alert that still waits there. The step is let go once it has run.
  static void showAlertOnUIMainThread(const std::string& title, const std::string& message,
                                      const std::string& firstButton, const std::string& secondButton);
  static void runStoredStep(int id, bool flag);

  // From then on, every frame looks for a parked result, and a result is awaited. Game thread only.
  static void startHandOff();
  // Parks a result, from any thread. A second one before the next frame replaces the first.
  static void SXAWRD_showLsardndRewardVedioComplete(bool rewarded);
  static void SXAWRD_upLsardndAdReward(float dt);

  // True when the platform shows an ad now; false also when it has no such kind.
  static bool showInterstitial(Platform platform);
  static bool showRewardVideo(Platform platform);
  static void showWaitVideo();
  static void hideWaitVideo();
  static void showAlert(const std::string& title, const std::string& message, const std::string& firstButton,
                        const std::string& secondButton);

  // Google, Amazon and Applovin have banners; TradPlus only pretends to load one.
  static bool loadBanner(Platform platform, int x, int y);
  static void hideBanner(Platform platform, bool hide);
  static bool isBannerReady(Platform platform);
  static int bannerHeight(Platform platform);

  static bool showNativeAd(int x, int y, int width, int height);
  static void hideNativeAd(bool hide);
  static void refreshNativeAd();
  static bool isNativeAdReady();

  static void rateApp();
  static void goPolicyWebsite();
  static void goTearmsOfService();
  static void showMoreGames();
  static void sendMail(int first, int second);
  static void deleteAdsCachedFiles();

 private:
  static inline std::mutex stepsMutex_;
  static inline std::map<int, Step> g_mapOnMainUICallbacks;
  static inline int nextAlertStep_ = kFirstAlertStep;  // guarded by stepsMutex_
  static inline engine::Node* g_pTimerNode = nullptr;  // kept until the process ends
  static inline std::atomic<bool> m_bIsHavaVedioOver{false};
  static inline std::atomic<bool> m_bIsHavaReward{false};
  // Of the frames since the last request, while its result is awaited; game thread only.
  static inline float secondsAwaited_ = -1;
};
