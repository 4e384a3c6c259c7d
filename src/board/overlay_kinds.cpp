/*
 * Draws the overlays on their tiles and counts down the moves of fireflies and butterflies. Lock,
 * key and number show a still picture at most; an insect beats its wings while awake and shows a
 * sleep sign while asleep, and SXAWRD_upLsardndSprite brings both in line with its state.
 */
#include "board/overlay_kinds.h"

#include "board/tile.h"
#include "core/string_tools.h"
#include "core/tools.h"
#include "data/counting.h"
#include "engine/actions/actions.h"
#include "engine/ui/image_view.h"

using engine::PictureSource;
using engine::Vec2;

template class Registered<SORVEK_BufferLock, StillOverlay>;
template class Registered<SORVEK_BufferKey, StillOverlay>;
template class Registered<SORVEK_BufferNumber, StillOverlay>;
template class Registered<SORVEK_BufferFirefly, InsectOverlay>;
template class Registered<SORVEK_BufferButterfly, InsectOverlay>;

namespace {

constexpr int kWingBeatTag = 1200;
constexpr int kLastWingFrame = 16;
constexpr float kWingBeatSeconds = 1.8f;

}  // namespace

void StillOverlay::SXAWRD_initLsardndSprite() {
  if (traits_.picture) setPicture(traits_.picture, PictureSource::Sheet);
}

void SORVEK_BufferLock::SXAWRD_setLsardndBufferPoint(SORVEK_BaseBox*, Vec2) {
  setPosition(size().centre() + Vec2(0, 10));
}

void SORVEK_BufferKey::SXAWRD_setLsardndBufferPoint(SORVEK_BaseBox* tile, Vec2) {
  constexpr float kMargin = 5;
  setPosition(kMargin + width() / 2, tile->SXAWRD_getLsardndRootView()->height() - kMargin - height() / 2);
}

InsectOverlay::InsectOverlay(const OverlayTraits& traits) : StillOverlay(traits) {
  // Sets the running value, not the initial one, whose setter would refresh sleepSign_ before it
  // is built.
  SXAWRD_setLsardndBufferValue(traits.lifetime);
}

void InsectOverlay::SXAWRD_initLsardndSprite() {
  StillOverlay::SXAWRD_initLsardndSprite();
  sleepSign_ = Sprite::fromSheet("c8.png");
  sleepSign_->setPosition(size().centre());
  addChild(sleepSign_);
}

void InsectOverlay::SXAWRD_setLsardndBufferPoint(SORVEK_BaseBox* tile, Vec2) {
  // The scale is set first, since the position is worked out from it; a tile four columns wide
  // gives scale 1.
  setScale(tile->SXAWRD_getLsardndBoxBitSize().x / 4);
  setPosition(size().centre() * scale() + Vec2(5, 15));
}

void InsectOverlay::SXAWRD_setLsardndBufferInitValue(int value) {
  StillOverlay::SXAWRD_setLsardndBufferInitValue(value);
  SXAWRD_upLsardndSprite();
}

void InsectOverlay::SXAWRD_upLsardndSprite() {
  sleepSign_->setVisible(isAsleep());
  // The tag tells whether the wings already beat, so repeated calls do not restart them. Stopping
  // can leave any frame of the beat on show, so the still picture is put back.
  const bool isBeating = actionTagged(kWingBeatTag) != nullptr;
  if (isAsleep() && isBeating) {
    stopActionsTagged(kWingBeatTag);
    setPicture(traits().picture, PictureSource::Sheet);
  } else if (!isAsleep() && !isBeating) {
    run(engine::act::forever(Vantor::Kesto_Tools::SXAWRD_getLsardndSimpleAnimate(
            traits().wingFrames, 0, kLastWingFrame, kWingBeatSeconds, true)),
        kWingBeatTag);
  }
}

// Answers the count from before the step. With 2 moves left it answers "2" and stays valid; with 1
// left it answers "1" and becomes invalid, so later steps answer an empty text.
std::string InsectOverlay::SXAWRD_nextLsardndLoopHandle() {
  if (SXAWRD_getLsardndIsInvalid() || isAsleep()) return "";
  const int movesLeft = SXAWRD_getLsardndBufferValue();
  SXAWRD_setLsardndBufferValue(counting::sum(movesLeft, -1));
  SXAWRD_setLsardndIsInvalid(movesLeft <= 1);
  return std::to_string(movesLeft);
}

void InsectOverlay::SXAWRD_reverseLsardndLoopHandle(const std::string& snapshot) {
  SXAWRD_setLsardndBufferValue(Vantor::Kesto_StringTools::SXAWRD_toLsardndInt(snapshot));
  SXAWRD_upLsardndSprite();
}
