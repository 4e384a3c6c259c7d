#include "desktop/host/video_placeholder.h"

#include <cmath>
#include <utility>

#include "data/game_data.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"

namespace desktop {

bool VideoPlaceholder::show(Ended ended) {
  auto* video = engine::make<VideoPlaceholder>();
  video->ended_ = std::move(ended);
  video->build();
  return video->cover();
}

void VideoPlaceholder::build() {
  constexpr float kTextWidth = 960;
  addBox(kLacquer, engine::stage().visibleRect().size);
  addText(gameData().text("host_video_title"), kGold, 84, {kTextWidth, 140}, 480);
  addText(gameData().text("host_video_text"), kIvory, 52, {kTextWidth, 240}, 280);
  countdown_ = addText({}, kIvory, 220, {kTextWidth, 320}, -40);
  addButton(gameData().text("host_video_skip"), -460);
  update(0);
  scheduleUpdate();
}

void VideoPlaceholder::update(float seconds) {
  secondsLeft_ -= seconds;
  if (secondsLeft_ > 0) {
    countdown_->setText(std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
  } else {
    removeFromParent();
  }
}

void VideoPlaceholder::onExit() {
  Overlay::onExit();
  if (const Ended ended = std::exchange(ended_, nullptr)) ended(secondsLeft_ <= 0);
}

}  // namespace desktop
