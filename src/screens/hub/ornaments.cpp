/*
 * Builds small decorations for buttons and dialogs, and turns progress into text and a percentage.
 * The makers return nodes that the caller still has to place and add to a parent, whereas the dot
 * is added to its button here.
 */
#include "screens/hub/ornaments.h"

#include "core/truncate.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "screens/play/dressing.h"

using namespace engine;

namespace screens {

ImageView* makeRays() {
  auto* rays = make<ImageView>(Picture::file("light.png"));
  rays->setSize({280, 288});
  // 120 degrees in each half second makes a full turn in 1.5 seconds.
  rays->run(act::forever(act::rotateBy(0.5f, 120)));
  return rays;
}

void showRemindDot(Button& button, bool shown) {
  constexpr char kName[] = "Image_remind";
  // The dot is created on the first call and found by name afterwards, so repeated calls do not
  // pile up dots.
  Node* dot = button.renderer()->childNamed(kName);
  if (!dot) {
    dot = makePicture("remind.png");
    dot->setPosition(button.width() - 30, button.height() - 30);
    button.renderer()->addChild(dot, 10, kName);
  }
  dot->setVisible(shown);
}

TrackedBar makeTrackedBar(const std::string& trackFrame, const std::string& fillFrame, Size size) {
  const TrackedBar bar{makePicture(trackFrame, size), make<LoadingBar>(Picture::frame(fillFrame), 0.f)};
  bar.fill->setSize(size);
  // The position is in the track's own space, so moving the track carries the fill along.
  bar.fill->setPosition(size.centre());
  bar.track->addChild(bar.fill, 1);
  return bar;
}

std::string progressText(int reached, int needed) {
  return std::to_string(reached) + "/" + std::to_string(needed);
}

int progressPercent(int reached, int needed) {
  // Cutting off instead of rounding keeps 199 of 200 at 99, so 100 is not shown early. Needing
  // nothing counts as done.
  return needed > 0 ? Vantor::truncateToInt(100.0 * reached / needed) : 100;
}

}  // namespace screens
