#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <queue>
#include <string>

#include "engine/scene/node.h"

namespace Vantor {

// An ad slot. The numbers are the host's and reach it unchanged.
enum class AdType : int { Banner = 1, RewardVideo = 5 };

// One queued request of the ad service.
struct Kesto_AdHandleInfo {
  enum class Operation { Show = 0, Hide = 1, VideoComplete = 3, GameExit = 4 };
  static constexpr int kRewarded = 1;
  static constexpr int kNotRewarded = -1;

  Operation operation;
  AdType adType{};
  int result = 0;
  void* data = nullptr;  // the caller's own
  int id = 0;
};

// The library's general ad service: it queues requests from any thread and, once started by init(),
// carries out one a frame over the host's singletons. Pelmora itself uses SORVEK_Advertise.
class Kesto_AdsAbout : public engine::Node {
 public:
  // Its flag tells whether the reward was earned.
  static constexpr char g_sNotificationShowRewardComplete[] = "ShowRewardComplete";

  // Made on first use, on the game thread, and kept until the process ends.
  static Kesto_AdsAbout* getInstance();
  // For other threads: null until then.
  static Kesto_AdsAbout* existingInstance() { return g_pAdsAbout; }

  bool init() override;
  void update(float dt) override;

  // Queued. A show answers the id of its request.
  int SXAWRD_showLsardndAd(AdType type, void* data);
  void SXAWRD_hideLsardndAd(AdType type);
  void SXAWRD_watchLsardndVedioComplete(bool rewarded);
  void SXAWRD_gameLsardndExit();

  // At once. Places and sizes are in design points.
  void SXAWRD_setLsardndAdViewInfo(AdType type, float x, float y, float width, float height);
  bool SXAWRD_getLsardndIsHasAD(AdType type);
  bool SXAWRD_getLsardndAdIsShow(AdType type);
  float SXAWRD_getLsardndAdViewHeight(AdType type);
  void SXAWRD_openLsardndUrlWithWebView(const std::string& url);
  void SXAWRD_sendLsardndMail(const std::string& address, const std::string& subject,
                              const std::string& body);
  void SXAWRD_rateLsardndGame();

 private:
  Kesto_AdsAbout() = default;

  int enqueue(Kesto_AdHandleInfo request);
  std::optional<Kesto_AdHandleInfo> takeOldest();

  void showAdHandle(const Kesto_AdHandleInfo& request);
  void hideAdHandle(const Kesto_AdHandleInfo& request);
  void watchVedioCompleteHandle(const Kesto_AdHandleInfo& request);
  void SXAWRD_gameLsardndExitHandler();

  static inline std::atomic<Kesto_AdsAbout*> g_pAdsAbout{nullptr};

  std::mutex mutex_;
  std::queue<Kesto_AdHandleInfo> requests_;
  int nextId_ = 1;
};

}  // namespace Vantor
