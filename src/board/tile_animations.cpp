/*
 * Plays the tile's animations and brings it back to rest. Most movement runs on the root view
 * under a tag, so that a new request can stop or detect the previous one of its sort while the
 * tile's own position stays put. Brightness changes run on the tile itself, and the clean
 * animation goes through the tile's queue. SXAWRD_releaseLsardndState therefore has to stop the
 * actions of both nodes before it resets them.
 */
#include <algorithm>
#include <cmath>

#include "board/tile.h"
#include "core/tools.h"
#include "engine/actions/actions.h"
#include "engine/render/particles.h"
#include "engine/ui/image_view.h"
#include "framework/value_actions.h"
#include "screens/play/feedback.h"

namespace act = engine::act;
using engine::Vec2;
using screens::pulseAction;
using screens::rockAction;
using screens::soundAction;

namespace {

constexpr float kFullBrightness = 1;
// Also the lower bound to which a running change is clamped.
constexpr float kDimBrightness = 0.6f;
constexpr float kDimmingSeconds = 0.5f;

constexpr const char* kSelectionFrameName = "Select";

constexpr int kSparkleGlobalZ = 100;
// The light-up's rays lie behind the tile's picture, its ring and glow in front.
constexpr int kLightRingZ = 300;
constexpr int kLightGlowZ = 400;

}  // namespace

// With a delay of 1, the old faces go at 1.0, the root view has shrunk by 1.2, and the new faces
// fade in from 1.2 to 1.3, so the answer is 0.3. The view is still growing back then. Without a
// face for the card the answer is 0, and the old faces leave all the same.
float SORVEK_BaseBox::SXAWRD_changleLsardndBoxSpriteAnimate(int placeId, float delay, int soundId) {
  constexpr float kSqueezeSeconds = 0.2f;
  constexpr float kFadeSeconds = 0.1f;

  placeId_ = placeId;
  for (engine::Node* face : faces_) face->run(act::after(delay, act::removeSelf()));
  // The old faces stay on the root view until their delay ends, but they leave the list now, so
  // that the loop below fades in the new ones alone.
  faces_.clear();
  if (!SXAWRD_initLsardndSprite(placeId)) return 0;

  rootView_->run(
      act::sequence({act::wait(delay), act::scaleTo(kSqueezeSeconds, 0.6f), act::call([this] { sparkle(); }),
                     soundAction(soundId), act::scaleTo(kSqueezeSeconds, 1)}));
  for (engine::Node* face : faces_) {
    face->setOpacity(0);
    face->run(act::after(delay + kSqueezeSeconds, act::fadeIn(kFadeSeconds)));
  }
  return kSqueezeSeconds + kFadeSeconds;
}

void SORVEK_BaseBox::sparkle() {
  // The sparks hang on the parent, beside the tile, so the squeeze does not scale them; a tile
  // without a parent gets none.
  if (!parent()) return;
  engine::Node* sparks = engine::ParticleEffect::fromFile("giftlight.plist");
  sparks->setPosition(position() + Vec2(60, 72));
  sparks->setGlobalZ(kSparkleGlobalZ);
  parent()->addChild(sparks);
  sparks->run(act::after(0.5f, act::removeSelf()));
}

void SORVEK_BaseBox::SXAWRD_playLsardndSelectEffect(bool on) {
  if (on == isSelected_) return;
  isSelected_ = on;
  // The frame is made at the first selection, and after that it is just shown or hidden.
  engine::Node* frame = rootView_->childNamed(kSelectionFrameName);
  if (!frame) {
    frame = engine::Sprite::fromSheet("highline_ma.png");
    frame->setPosition(rootView_->size().centre());
    rootView_->addChild(frame, g_nBoxZOrderSelect, kSelectionFrameName);
  }
  frame->setVisible(on);
  if (!on) return;
  rootView_->stopActionsTagged(g_nTagPlaySelectAnimation);
  rootView_->run(pulseAction(0.1f), g_nTagPlaySelectAnimation);
}

void SORVEK_BaseBox::SXAWRD_playLsardndPromptEffect(bool on) {
  isHinted_ = on;
  if (!on) {
    rootView_->stopActionsTagged(g_nTagPlayPromptkAnimation);
    // Stopping the wobble midway leaves the view tilted or scaled, so both are reset here.
    rootView_->setScale(1);
    rootView_->setRotation(0);
    return;
  }
  // The test is for the running action and not for isHinted_, because SXAWRD_releaseLsardndState
  // stops the wobble without clearing the flag.
  if (rootView_->actionTagged(g_nTagPlayPromptkAnimation)) return;
  engine::Action* wobble = act::together({rockAction(10, 0.1f), pulseAction(0.2f)});
  rootView_->run(act::forever(act::sequence({wobble, act::wait(1)})), g_nTagPlayPromptkAnimation);
}

void SORVEK_BaseBox::SXAWRD_playLsardndNoClickAnimate(int direction, float delay) {
  rootView_->stopActionsTagged(g_nTagPlayNoClickAnimation);
  // An interrupted nudge may have left the view off its place, so it is put back before its
  // position is taken as the rest point.
  alignRootView();
  const auto nudge = [rest = rootView_->position()](float distance) {
    return act::sequence({act::moveTo(0.1f, rest + Vec2(distance, 0)), act::moveTo(0.1f, rest)});
  };
  // Direction 0 passes both tests and gives left, then right, 0.4 seconds in all; any other
  // direction leaves one half null.
  rootView_->run(act::sequence({act::wait(delay), direction <= 0 ? nudge(-10) : nullptr,
                                direction >= 0 ? nudge(10) : nullptr}),
                 g_nTagPlayNoClickAnimation);
}

void SORVEK_BaseBox::SXAWRD_playLsardndLightupAnimate(float delay) {
  // The lights are children of the tile, not of the root view, and stay at scale 0 until the delay
  // is over.
  const auto flash = [&](const char* file, int z, engine::Action* motion) {
    auto* light = engine::make<engine::ImageView>(engine::Picture::file(file));
    light->setScale(0);
    light->setPosition(rootView_->position());
    addChild(light, z);
    light->run(act::sequence({act::wait(delay), motion, act::removeSelf()}));
  };
  const auto spreadAndFade = [](float scale) {
    return act::together({act::scaleTo(0.6f, scale), act::fadeOut(0.7f)});
  };
  flash("light.png", rootView_->z() - 1,
        act::sequence(
            {act::scaleTo(0.2f, 1), act::together({act::rotateTo(0.5f, 90), act::scaleTo(0.5f, 0.8f)})}));
  flash("lightCircle.png", kLightRingZ, spreadAndFade(2));
  flash("lightBg.png", kLightGlowZ, spreadAndFade(6));
}

void SORVEK_BaseBox::SXAWRD_setLsardndPlaceInfoPrompt(float delay, bool darken, bool animate) {
  const float goal = darken ? kDimBrightness : kFullBrightness;
  // Stopping comes before the comparison: if a bright tile is still waiting out the delay of a
  // dimming, a call to brighten it must cancel that, although the brightness is already at its
  // goal.
  stopActionsTagged(g_nTagSwitchAction);
  if (brightness_ == goal) return;

  const auto valueAt = [](engine::Node*, float progress, float from, float change) {
    return std::clamp(from + progress * change, kDimBrightness, kFullBrightness);
  };
  const auto apply = [this](engine::Node*, float value) {
    brightness_ = value;
    showBrightness(this);
  };
  // The change starts from the brightness reached so far. From 1 to 0.6 the halfway value is 1 +
  // 0.5 * -0.4 = 0.8; a reversal at that point rises from 0.8 without a jump.
  auto* change = Vantor::Kesto_ContinuousAction<float>::create(animate ? kDimmingSeconds : 0, brightness_,
                                                               goal - brightness_, valueAt, apply);
  run(act::after(delay, change), g_nTagSwitchAction);
}

void SORVEK_BaseBox::showBrightness(engine::Node* node) const {
  // Every level that is shown keeps a program state for good, so there are only so many.
  constexpr float kLevels = 100;
  // Rounding to hundredths leaves at most 41 levels between 0.6 and 1. A value of 0.997 becomes 1,
  // which switches the effect off.
  const float shown = std::round(brightness_ * kLevels) / kLevels;
  Vantor::Kesto_Tools::SXAWRD_switchLsardndColorBrightness(node, shown != kFullBrightness, shown);
}

void SORVEK_BaseBox::SXAWRD_playLsardndCleanAnimate(float delay, int soundId,
                                                    std::function<void(SORVEK_BaseBox*)> done) {
  if (!rootView_ || !done) return;
  engine::Action* burst = act::sequence({act::scaleTo(0.2f, 1.5f), act::scaleTo(0.2f, 0)});
  // The queue belongs to the tile, so the burst is directed at the root view, while hiding applies
  // to the tile. The callback comes last and finds the tile hidden, with its root view at scale 0.
  SXAWRD_addLsardndAction(
      act::sequence({act::wait(delay), soundAction(soundId), act::on(rootView_, burst), act::hide(),
                     act::call([this, done = std::move(done)] { done(this); })}),
      false);
}

void SORVEK_BaseBox::SXAWRD_releaseLsardndState(Vec2 position, int zOrder) {
  // Queued steps must go first, or one of them could move or hide the tile again after the reset.
  SXAWRD_clearLsardndAllActions();
  setPosition(position);
  setScale(1);
  setVisible(true);
  setZ(zOrder);

  rootView_->stopAllActions();
  rootView_->setVisible(true);
  rootView_->setRotation(0);
  rootView_->setScale(1);
  alignRootView();
}
