#pragma once

#include <memory>

namespace Vantor {

class Kesto_Event;
class Kesto_EventDelegate;

// A further base of every screen that offers a rewarded video. Every live listener hears every
// result, also of a video that another screen asked for.
class Kesto_AdsRewardVedioListener {
 public:
  Kesto_AdsRewardVedioListener();
  virtual ~Kesto_AdsRewardVedioListener();

  virtual void SXAWRD_showKjhgRewardVedio();
  virtual void SXAWRD_onLsardndWatchVedioResult(bool rewarded) = 0;
  virtual void SXAWRD_handleKjhgRewardVedio(Kesto_Event* event);

 private:
  std::unique_ptr<Kesto_EventDelegate> m_pEventDelegate;
};

}  // namespace Vantor
