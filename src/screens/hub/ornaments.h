#pragma once

#include <string>

#include "engine/scene/geometry.h"
#include "screens/play/widget_types.h"

// Small parts that the hub's pages and the reward dialogs are decorated with.
namespace screens {

// Rays of light that turn forever.
engine::ImageView* makeRays();

// The dot on a button's corner that says something is waiting there.
void showRemindDot(engine::Button& button, bool shown);

// A progress bar lying in its track, which is its parent.
struct TrackedBar {
  engine::ImageView* track;
  engine::LoadingBar* fill;
};
TrackedBar makeTrackedBar(const std::string& trackFrame, const std::string& fillFrame, engine::Size size);

// "3/20", and the whole per cent of it.
std::string progressText(int reached, int needed);
int progressPercent(int reached, int needed);

}  // namespace screens
