/*
 * Runs a countdown in place of a video and reports whether it was watched to the end. Each update
 * takes off the time passed and removes the overlay at zero; the button and the back key remove it
 * earlier. All these ways lead through onExit, which makes the report.
 */
#include "desktop/host/video_placeholder.h"

#include <cmath>
#include <utility>

#include "data/game_data.h"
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
  addGround(kLacquer);
  addPicture("icon_mascot.png", {300, 300}, 610);
  addText(gameData().text("host_video_title"), kGold, 84, {kTextWidth, 140}, 390);
  addText(gameData().text("host_video_text"), kIvory, 52, {kTextWidth, 240}, 220);
  addPicture("round_ivory.png", {320, 320}, -110);
  countdown_ = addText({}, kWood, 170, {kTextWidth, 320}, -103);
  addButton(gameData().text("host_video_skip"), -480);
  // Fills in the first number before a frame has passed. Rounding up shows 5 at the start and 1
  // until the time is up.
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
  // Emptying ended_ before the call keeps a second exit from reporting again. Skipping with 0.3
  // seconds left still gives false.
  if (const Ended ended = std::exchange(ended_, nullptr)) ended(secondsLeft_ <= 0);
}

}  // namespace desktop
