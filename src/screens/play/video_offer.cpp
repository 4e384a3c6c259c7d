/*
 * Lets one video request through at a time; both methods change the flag before calling the base,
 * which therefore already sees the new state.
 */
#include "screens/play/video_offer.h"

#include <utility>

namespace screens {

void VideoOffer::SXAWRD_showKjhgRewardVedio() {
  if (!std::exchange(awaiting_, true)) Kesto_AdsRewardVedioListener::SXAWRD_showKjhgRewardVedio();
}

void VideoOffer::SXAWRD_handleKjhgRewardVedio(Vantor::Kesto_Event* event) {
  if (std::exchange(awaiting_, false)) Kesto_AdsRewardVedioListener::SXAWRD_handleKjhgRewardVedio(event);
}

}  // namespace screens
