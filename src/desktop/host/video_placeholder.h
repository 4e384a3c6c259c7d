#pragma once

#include <functional>

#include "desktop/host/overlay.h"

namespace desktop {

// Takes the place of a rewarded video: a countdown that earns the reward when it runs out.
class VideoPlaceholder : public Overlay {
 public:
  static constexpr float kSeconds = 5;
  using Ended = std::function<void(bool rewarded)>;

  // False when there is no scene to cover. Otherwise `ended` is called once, however the video ends.
  static bool show(Ended ended);

  void update(float seconds) override;

 protected:
  void onExit() override;

 private:
  void build();

  Ended ended_;
  float secondsLeft_ = kSeconds;
  engine::Label* countdown_ = nullptr;
};

}  // namespace desktop
