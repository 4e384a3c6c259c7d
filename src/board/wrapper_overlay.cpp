/*
 * Draws clasps that reach from the centre of a tile toward its sides, with a band over them, and
 * keeps their pictures in step with the neighbours of the tile. The pieces are built according to
 * the variant. Each step then recomputes the held flags, repaints and returns the earlier flags as
 * text, which the reverse call reads back to undo the step. The text has no side names, so it
 * relies on the order in which the clasps were added.
 */
#include "board/overlay_kinds.h"
#include "board/tile.h"
#include "core/string_tools.h"
#include "engine/ui/image_view.h"

using engine::Vec2;

template class Registered<SORVEK_BufferWrapper, StillOverlay>;

void SORVEK_BufferWrapper::SXAWRD_initLsardndSprite() {
  const int variant = SXAWRD_getLsardndPlaceID();
  // The size has to be set before any piece is added, because addPiece puts each piece at the
  // centre of the current size.
  setSize({0, variant == OverlayId::WrapperUpDown ? 10.0f : 15.0f});
  if (variant == OverlayId::WrapperLeftRight) {
    addClaspPair(SORVEK_BoxInfo::Left, SORVEK_BoxInfo::Right, "c2.png", "c2_1.png");
  } else if (variant == OverlayId::WrapperUpDown) {
    addClaspPair(SORVEK_BoxInfo::Up, SORVEK_BoxInfo::Down, "c3.png", "c3_1.png");
  } else {
    addClaspPair(SORVEK_BoxInfo::Left, SORVEK_BoxInfo::Right, "c4_1.png", "c4_3.png");
    addClaspPair(SORVEK_BoxInfo::Up, SORVEK_BoxInfo::Down, "c4.png", "c4_2.png");
  }
  band_ = addPiece("c2_2.png");
}

// A clasp reaches out from the centre. Its picture is the left or the upper one, and is mirrored for the
// other.
void SORVEK_BufferWrapper::addClaspPair(SORVEK_BoxInfo::Side first, SORVEK_BoxInfo::Side second,
                                        const char* heldFrame, const char* looseFrame) {
  for (const SORVEK_BoxInfo::Side side : {first, second}) {
    engine::Sprite* sprite = addPiece(heldFrame);
    // The anchor lies on the edge nearest the centre and is shared by both clasps of a pair, so it
    // is chosen by `first`, not by `side`. A negative scale then flips the picture about that
    // edge, and the right clasp reaches right from the same point.
    sprite->setAnchor(first == SORVEK_BoxInfo::Left ? Vec2(1, 0.5f) : Vec2(0.5f, 0));
    sprite->setScale(side == SORVEK_BoxInfo::Right ? -1 : 1, side == SORVEK_BoxInfo::Down ? -1 : 1);
    clasps_.push_back({side, heldFrame, looseFrame, sprite});
  }
}

engine::Sprite* SORVEK_BufferWrapper::addPiece(const char* frame) {
  engine::Sprite* piece = Sprite::fromSheet(frame);
  piece->setPosition(size().centre());
  addChild(piece);
  return piece;
}

void SORVEK_BufferWrapper::SXAWRD_setLsardndBufferPoint(SORVEK_BaseBox* tile, Vec2 offset) {
  const glm::vec3 cells = tile->SXAWRD_getLsardndBoxBitSize();
  // The pictures fit a tile of two by two cells, which gets scale 1. A tile of 2 by 4 cells gets 1
  // and 2.
  setScale(cells.x / 2, cells.y / 2);
  setPosition(tile->SXAWRD_getLsardndRootView()->size().centre() + offset);
}

void SORVEK_BufferWrapper::SXAWRD_upLsardndSprite() {
  for (const Clasp& clasp : clasps_) {
    clasp.sprite->setPicture(clasp.isHeld ? clasp.heldFrame : clasp.looseFrame, engine::PictureSource::Sheet);
  }
  band_->setVisible(isBandHeld_);
}

std::string SORVEK_BufferWrapper::SXAWRD_getLsardndParms() const {
  std::string text;
  for (const Clasp& clasp : clasps_) text += clasp.isHeld ? "1_" : "0_";
  return text + (isBandHeld_ ? "1" : "0");
}

std::string SORVEK_BufferWrapper::SXAWRD_nextLsardndLoopHandle() {
  const SORVEK_BoxInfo* owner = SXAWRD_getLsardndBoxInfo();
  if (!owner) SXAWRD_setLsardndIsInvalid(true);
  if (SXAWRD_getLsardndIsInvalid()) return "";

  // Taken before the flags change, since the caller needs the old state to undo this step.
  std::string before = SXAWRD_getLsardndParms();
  isBandHeld_ = false;
  for (Clasp& clasp : clasps_) {
    clasp.isHeld = !owner->neighbours(clasp.side).empty();
    isBandHeld_ |= clasp.isHeld;
  }
  // The overlay stays valid while at least one clasp has a neighbour to hold.
  SXAWRD_setLsardndIsInvalid(!isBandHeld_);
  SXAWRD_upLsardndSprite();
  return before;
}

void SORVEK_BufferWrapper::SXAWRD_reverseLsardndLoopHandle(const std::string& snapshot) {
  const std::vector<int> flags = Vantor::Kesto_StringTools::SXAWRD_splitLsardndToIntArray(snapshot, "_");
  // There must be one flag for each clasp and one more for the band: two clasps need three, as in
  // "1_0_1". Shorter text changes nothing, and the check keeps the iterator below in range.
  if (flags.size() <= clasps_.size()) return;
  auto flag = flags.begin();
  for (Clasp& clasp : clasps_) clasp.isHeld = *flag++ != 0;
  isBandHeld_ = *flag != 0;
  SXAWRD_upLsardndSprite();
}
