/*
 * Turns the watch-complete event into a virtual call with a plain bool; showing a video returns no
 * result itself.
 */
#include "services/reward_listener.h"

#include "framework/events.h"
#include "services/advertise.h"
#include "services/event_names.h"

namespace Vantor {

Kesto_AdsRewardVedioListener::Kesto_AdsRewardVedioListener()
    : m_pEventDelegate(std::make_unique<Kesto_EventDelegate>()) {
  m_pEventDelegate->SXAWRD_addLsardndEventListener(
      kWatchCompleteEvent, [this](Kesto_Event* event) { SXAWRD_handleKjhgRewardVedio(event); });
}

// Defined here because destroying the unique_ptr needs the complete delegate type, which the
// header only declares.
Kesto_AdsRewardVedioListener::~Kesto_AdsRewardVedioListener() = default;

void Kesto_AdsRewardVedioListener::SXAWRD_showKjhgRewardVedio() {
  SORVEK_Advertise::SXAWRD_showLsardndRewardVideoAds();
}

void Kesto_AdsRewardVedioListener::SXAWRD_handleKjhgRewardVedio(Kesto_Event* event) {
  // A null event counts as not rewarded.
  SXAWRD_onLsardndWatchVedioResult(event && event->SXAWRD_getLsardndDataBool());
}

}  // namespace Vantor
