#pragma once

#include <atomic>
#include <string>

#include "services/ad_platform.h"

// How the screens ask for ads and outward links. Places and sizes are in design points. Game thread
// only, except for the steps named OnUIMainThread and the platform choices they call.
class SORVEK_Advertise {
 public:
  // The result reaches every Kesto_AdsRewardVedioListener on a later frame.
  static void SXAWRD_showLsardndRewardVideoAds();
  static void SXAWRD_showLsardndRewardVideoAdsOnUIMainThread(bool flag, const std::string& alertTitle,
                                                             const std::string& alertButton);
  // Tries the platforms in the order that prefers the given network; true once one shows a video.
  static bool SXAWRD_showLsardndAdsRewardVideoWithAdsQueue(SORVEK_ADS_PLATFORM_TYPE row);
  static bool SXAWRD_showLsardndAdsRewardVideoWithPlatForm(SORVEK_ADS_PLATFORM_TYPE platform);
  static void SXAWRD_showLsardndRewardVideoComplete(bool rewarded);
  static void SXAWRD_showLsardndLoadingVideo();
  static void SXAWRD_hideLsardndLoadingVideo();

  // Interstitials. Nothing comes back.
  static void SXAWRD_showLsardndChaPinAds(bool flag);
  static void SXAWRD_showLsardndChaPinAdsOnUIMainThread(bool flag);
  static bool SXAWRD_showLsardndChaPinWithPlatForm(SORVEK_ADS_PLATFORM_TYPE platform);
  static bool SXAWRD_showLsardndChaPinWithAdsQueue(SORVEK_ADS_PLATFORM_TYPE row);

  // Ask one platform only, without the waiting overlay or the alert.
  static void SXAWRD_showLsardndChaPinAdsTest(SORVEK_ADS_PLATFORM_TYPE platform);
  static void SXAWRD_showLsardndRewardVideoAdsTest(SORVEK_ADS_PLATFORM_TYPE platform);

  static bool SXAWRD_loadLsardndBanner(float x, float y);
  static void SXAWRD_showLsardndBanner();
  static void SXAWRD_hideLsardndBanner();
  static bool SXAWRD_isLsardndCanShowBanner();
  static float SXAWRD_getLsardndBannerViewHeight();

  static bool SXAWRD_showLsardndNativeAds(float x, float y, float width, float height);
  static void SXAWRD_hideLsardndNativeAds(bool hide);
  static void SXAWRD_refreshLsardndNativeAds();
  static bool SXAWRD_isLsardndCanShowNativeAds();

  static void SXAWRD_showLsardndPrivacyWeb();
  static void SXAWRD_showLsardndTermsOfService();
  static void SXAWRD_rateLsardndTheApp();
  static void SXAWRD_showLsardndMoreGames();
  static void SXAWRD_showLsardndSendMail(int activeStage, int detail);

  static void SXAWRD_deleteLsardndAdsCachedFiles();
  static void SXAWRD_setLsardndIsShowAds(bool show) { m_bIsShowAds = show; }

 private:
  static inline std::atomic<SORVEK_ADS_PLATFORM_TYPE> m_eWillShowPLATFORM{SORVEK_ADS_PLATFORM_TYPE::None};
  static inline bool m_bIsShowAds = false;
};
