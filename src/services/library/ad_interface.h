#pragma once

#include <memory>
#include <string>

#include "core/class_registry.h"
#include "services/library/ad_service.h"

namespace Vantor {

// Where a platform plugs in ads of its own, by registering under `g_sADPlayName`.
class Kesto_ADInterface : public Kesto_MyClass {
 public:
  static constexpr char g_sADPlayName[] = "AD_ABOUT";

  // Null when no implementation is registered.
  static std::unique_ptr<Kesto_ADInterface> create() {
    return newInstanceOf<Kesto_ADInterface>(g_sADPlayName);
  }

  // For the implementation to report the end of a video.
  virtual void SXAWRD_watchLsardndVedioComplete(bool rewarded) {
    Kesto_AdsAbout::getInstance()->SXAWRD_watchLsardndVedioComplete(rewarded);
  }

  virtual void init() = 0;
  virtual void showAd(AdType type) = 0;
  virtual void hideAd(AdType type) = 0;
  virtual bool hasAd(AdType type) = 0;
  virtual bool isAdShown(AdType type) = 0;
  virtual float adViewHeight(AdType type) = 0;
  virtual void setAdView(AdType type, int x, int y, int width, int height) = 0;
  virtual void openUrl(const std::string& url) = 0;
  virtual void sendMail(const std::string& address, const std::string& subject, const std::string& body) = 0;
  virtual void rateGame() = 0;
};

}  // namespace Vantor
