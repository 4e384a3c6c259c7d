#pragma once

#include "services/reward_listener.h"

namespace screens {

// The further base of a dialog that offers a rewarded video. The result of a video is broadcast to every
// listener; this one passes on only the one result that answers its own request, and asks for no second
// video until then. So a video pays once, to the dialog that asked.
class VideoOffer : public Vantor::Kesto_AdsRewardVedioListener {
 public:
  void SXAWRD_showKjhgRewardVedio() override;
  void SXAWRD_handleKjhgRewardVedio(Vantor::Kesto_Event* event) override;

  bool isAwaitingVideo() const { return awaiting_; }

 private:
  bool awaiting_ = false;
};

}  // namespace screens
