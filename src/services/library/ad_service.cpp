/*
 * Puts ad requests and video results into a queue guarded by a mutex, from which update takes at
 * most one a frame. Show, hide and exit then go to the host, while a finished video becomes an
 * event on the bus. Placement, queries, web pages, mail and rating bypass the queue and call the
 * host at once, on the caller's thread.
 */
#include "services/library/ad_service.h"

#include "framework/events.h"
#include "services/android/host_classes.h"
#include "services/screen_area.h"
#include "services/unattached_update.h"

namespace Vantor {
namespace {

using host_classes::kLibraryAds;
using Operation = Kesto_AdHandleInfo::Operation;

constexpr int kUpdatePriority = 10;
constexpr int kHighestId = 100000;
constexpr float kBannerHeight = 150;

// The host receives the enumerator's number, so reordering AdType changes what the Java side is
// asked for.
int slot(AdType type) { return static_cast<int>(type); }

}  // namespace

// The new object has not run init(); until it does, requests gather in the queue and no update
// takes them.
Kesto_AdsAbout* Kesto_AdsAbout::getInstance() {
  if (!g_pAdsAbout) g_pAdsAbout = new Kesto_AdsAbout;
  return g_pAdsAbout;
}

bool Kesto_AdsAbout::init() {
  if (!Node::init()) return false;
  scheduleUnattachedUpdate(*this, kUpdatePriority);
  // Gives the banner a place across the full design width before anything asks to show it.
  SXAWRD_setLsardndAdViewInfo(AdType::Banner, 0, kBannerHeight, engine::stage().designSize().width,
                              kBannerHeight);
  return true;
}

void Kesto_AdsAbout::update(float /*dt*/) {
  // The request is a copy and the lock is already released, so a handler or an event's receiver
  // may queue another request without a deadlock. Three waiting requests take three updates.
  const std::optional<Kesto_AdHandleInfo> request = takeOldest();
  if (!request) return;
  switch (request->operation) {
    case Operation::Show:
      return showAdHandle(*request);
    case Operation::Hide:
      return hideAdHandle(*request);
    case Operation::VideoComplete:
      return watchVedioCompleteHandle(*request);
    case Operation::GameExit:
      return SXAWRD_gameLsardndExitHandler();
  }
}

int Kesto_AdsAbout::enqueue(Kesto_AdHandleInfo request) {
  const std::lock_guard lock(mutex_);
  // Number and place in the queue are taken under one lock, so two threads cannot draw the same
  // number or queue out of order.
  request.id = nextId_++;
  requests_.push(request);
  return request.id;
}

std::optional<Kesto_AdHandleInfo> Kesto_AdsAbout::takeOldest() {
  const std::lock_guard lock(mutex_);
  // Numbering restarts only here, not in enqueue: after 100000 is given out, the next update sets
  // the counter back to 1, even if the queue is empty. Several requests between two updates can
  // therefore pass 100000, and numbers repeat over a long run.
  if (nextId_ > kHighestId) nextId_ = 1;
  if (requests_.empty()) return std::nullopt;
  const Kesto_AdHandleInfo request = requests_.front();
  requests_.pop();
  return request;
}

int Kesto_AdsAbout::SXAWRD_showLsardndAd(AdType type, void* data) {
  return enqueue({Operation::Show, type, 0, data});
}

void Kesto_AdsAbout::SXAWRD_hideLsardndAd(AdType type) { enqueue({Operation::Hide, type}); }

// Only queues the result, so a Java thread may report it; the event goes out from a later update.
void Kesto_AdsAbout::SXAWRD_watchLsardndVedioComplete(bool rewarded) {
  const int result = rewarded ? Kesto_AdHandleInfo::kRewarded : Kesto_AdHandleInfo::kNotRewarded;
  enqueue({Operation::VideoComplete, AdType::RewardVideo, result});
}

// Waits its turn: a hide queued earlier reaches the host before the exit does.
void Kesto_AdsAbout::SXAWRD_gameLsardndExit() { enqueue({Operation::GameExit}); }

void Kesto_AdsAbout::showAdHandle(const Kesto_AdHandleInfo& request) {
  kLibraryAds.call("showAD", slot(request.adType));
}

void Kesto_AdsAbout::hideAdHandle(const Kesto_AdHandleInfo& request) {
  kLibraryAds.call("hideAD", slot(request.adType));
}

void Kesto_AdsAbout::watchVedioCompleteHandle(const Kesto_AdHandleInfo& request) {
  // Receivers get a plain flag; a result of 0 or less counts as not rewarded.
  Kesto_EventManager::getInstance()->SXAWRD_sendLsardndEvent(g_sNotificationShowRewardComplete,
                                                             request.result > 0);
}

void Kesto_AdsAbout::SXAWRD_gameLsardndExitHandler() {
  host_classes::kLibraryGame.call("SXAWRD_gameLsardndExit");
}

void Kesto_AdsAbout::SXAWRD_setLsardndAdViewInfo(AdType type, float x, float y, float width, float height) {
  // The host gets the converted area, not the caller's values. The height it reports is converted
  // on its way back too.
  const ScreenArea area = screenArea(x, y, width, height);
  kLibraryAds.call("setViewInfo", slot(type), area.x, area.y, area.width, area.height);
}

bool Kesto_AdsAbout::SXAWRD_getLsardndIsHasAD(AdType type) {
  return kLibraryAds.call<bool>("getHasAD", slot(type));
}

// Answers from the host's present state, so a show or hide still in the queue does not count yet.
bool Kesto_AdsAbout::SXAWRD_getLsardndAdIsShow(AdType type) {
  return kLibraryAds.call<bool>("SXAWRD_getLsardndAdIsShow", slot(type));
}

float Kesto_AdsAbout::SXAWRD_getLsardndAdViewHeight(AdType type) {
  return pixelsToPoints(kLibraryAds.call<float>("SXAWRD_getLsardndAdViewHeight", slot(type)));
}

void Kesto_AdsAbout::SXAWRD_openLsardndUrlWithWebView(const std::string& url) {
  kLibraryAds.call("SXAWRD_openLsardndUrlWithWebView", url);
}

void Kesto_AdsAbout::SXAWRD_sendLsardndMail(const std::string& address, const std::string& subject,
                                            const std::string& body) {
  kLibraryAds.call("SXAWRD_sendLsardndMail", address, subject, body);
}

void Kesto_AdsAbout::SXAWRD_rateLsardndGame() { kLibraryAds.call("showRateGame"); }

}  // namespace Vantor
