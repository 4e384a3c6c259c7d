/*
 * Draws the count on the crate, the trunk and the bowling lane. The board passes a value and a
 * total to SXAWRD_setLsardndNumberBuffer; the crate only swaps its picture, while the other two
 * build their sprites once and afterwards only show, hide or fade them. A count that comes without
 * delay stops the actions still running on the counter and the pieces, so that no older change
 * lands after it.
 */
#include "board/counter_tiles.h"

#include <algorithm>

#include "data/constants.h"
#include "data/counting.h"
#include "data/game_data.h"
#include "engine/actions/actions.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace act = engine::act;
using engine::Vec2;

template class Registered<SORVEK_BoxWold, DescribedTile>;
template class Registered<SORVEK_BoxTrunk, DescribedTile>;
template class Registered<SORVEK_BoxBowling, DescribedTile>;

namespace {

// A map may ask for any total. The counter shows it, but no more clothes or pins than this are drawn.
constexpr int kMaxPieces = 72;
// The counter lies this far above the pieces.
constexpr int kCounterZ = 20;

int pieceCount(int total) { return std::clamp(total, 0, kMaxPieces); }

std::string fraction(int count, int total) { return std::to_string(count) + " / " + std::to_string(total); }

engine::Node* addPiece(SORVEK_BaseBox& tile, const char* frame, Vec2 anchor, Vec2 position, int index) {
  engine::Sprite* piece = engine::Sprite::fromSheet(frame);
  piece->setAnchor(anchor);
  piece->setPosition(position);
  tile.SXAWRD_getLsardndRootView()->addChild(piece, SORVEK_BaseBox::g_nBoxZOrderOther + index);
  return piece;
}

// `foot` counts from the middle of the tile's lower edge.
engine::Text* addCounter(SORVEK_BaseBox& tile, float fontSize, Vec2 foot, int total) {
  auto* counter = engine::make<engine::Text>("", gameData().SXAWRD_getLsardndNumFontName(), fontSize);
  counter->setColor(engine::kBlack);
  counter->setPosition(foot +
                       Vec2(kCardCellWidth * tile.SXAWRD_getLsardndBoxBitSize().x, counter->height()) / 2.0f);
  tile.SXAWRD_getLsardndRootView()->addChild(counter, pieceCount(total) + kCounterZ);
  return counter;
}

// The text is captured by copy, because the action runs after the caller's string is gone. The
// label is captured as a pointer and must still exist then.
engine::Action* setText(engine::Text* label, const std::string& text) {
  return act::call([label, text] { label->setText(text); });
}

// Ends in a fixed state whatever ran before: a fade cut short, or a finished fade-out, leaves the
// opacity below 255, and the node would stay faint or unseen although visible.
void showNow(engine::Node* node, bool visible) {
  node->stopAllActions();
  node->setOpacity(255);
  node->setVisible(visible);
}

engine::Action* fade(bool in) { return in ? act::fadeIn(0.2f) : act::fadeOut(0.2f); }

}  // namespace

void SORVEK_BoxWold::SXAWRD_setLsardndNumberBuffer(int value, int total, float /*delay*/) {
  SXAWRD_setLsardndSpriteFrameName(value < total ? "a42_1.png" : kTraits.picture);
}

// lid_ doubles as the sign that build has run, and everything after it relies on the counter and
// the clothes being there. The two TrunkLid values are tested first, so that neither is taken for
// a number of missing clothes.
void SORVEK_BoxTrunk::SXAWRD_setLsardndNumberBuffer(int value, int total, float delay) {
  if (!lid_) build(total);
  if (value == TrunkLid::Closed) {
    showClosed();
  } else if (value == TrunkLid::Open) {
    showOpen(total);
  } else {
    showDelivered(counting::grown(total, -1, value), total, delay);
  }
}

// The clothes lie in stacks of two rows of three, each further stack shifted up and to the left.
void SORVEK_BoxTrunk::build(int total) {
  constexpr int kColumns = 3;
  constexpr int kPerStack = 2 * kColumns;
  constexpr float kScale = 0.7f;
  constexpr Vec2 kFirstSlot{50, 240};
  constexpr Vec2 kSlotStep{2 * kCardCellWidth * kScale, -2 * kCardCellHeight * kScale};
  constexpr Vec2 kStackShift{-10.5f, 10.5f};

  const int slots = pieceCount(total);
  const engine::Size size = SXAWRD_getLsardndRootView()->size();
  lid_ = addPiece(*this, "a47_1.png", {0.5f, 1}, {size.width / 2, size.height}, slots + 1);
  for (int i = 0; i < slots; ++i) {
    // Piece 8 gets column 8 % 3 = 2, row 8 % 6 / 3 = 0 and stack 8 / 6 = 1: the last place of the
    // top row, shifted once by kStackShift.
    const Vec2 cell(i % kColumns, i % kPerStack / kColumns);
    const int stack = i / kPerStack;
    const Vec2 position = kFirstSlot + kSlotStep * cell + kStackShift * static_cast<float>(stack);
    engine::Node* piece = clothes_.emplace_back(addPiece(*this, "a46.png", {0, 1}, position, i));
    piece->setScale(kScale);
    piece->setVisible(false);
  }
  // Any lower, and the next row of tiles would hide the feet of the digits.
  counter_ = addCounter(*this, 32, {10, 40}, total);
}

void SORVEK_BoxTrunk::showClosed() {
  SXAWRD_setLsardndSpriteFrameName("a47.png");
  showNow(counter_, false);
  showNow(lid_, false);
  for (engine::Node* piece : clothes_) showNow(piece, false);
}

void SORVEK_BoxTrunk::showOpen(int total) {
  SXAWRD_setLsardndSpriteFrameName(kTraits.picture);
  showNow(counter_, true);
  counter_->setText(fraction(0, total));
  lid_->setVisible(true);
}

// Neither the lid nor the trunk's picture changes here, so after Closed, Open has to come first to
// bring back lid and counter. With 7 delivered of 12, pieces 0 to 6 are shown and 7 to 11 hidden.
void SORVEK_BoxTrunk::showDelivered(int delivered, int total, float delay) {
  const std::string text = fraction(delivered, total);
  if (delay > 0) {
    counter_->run(act::after(delay, setText(counter_, text)));
  } else {
    counter_->stopAllActions();
    counter_->setText(text);
  }
  int index = 0;
  for (engine::Node* piece : clothes_) {
    const bool isInside = index++ < delivered;
    if (delay > 0) {
      piece->run(act::after(delay, isInside ? act::show() : act::hide()));
    } else {
      showNow(piece, isInside);
    }
  }
}

void SORVEK_BoxBowling::SXAWRD_setLsardndNumberBuffer(int value, int total, float delay) {
  // The test for a positive total keeps setUpPins from dividing by zero rows; the pins wait for
  // the first call that has one.
  if (pins_.empty() && total > 0) setUpPins(pieceCount(total));
  if (!counter_) counter_ = addCounter(*this, 48, {0, 45}, total);
  if (delay > 0) {
    showAfter(delay, value, fraction(value, total));
  } else {
    showAtOnce(value, fraction(value, total));
  }
}

void SORVEK_BoxBowling::setUpPins(int count) {
  constexpr Vec2 kLaneTopLeft{40, 230};
  constexpr Vec2 kLaneExtent{200, -170};

  // Five pins give 2 rows and (5 + 1) / 2 = 3 per row, so 3 and then 2; a single pin gives 1 row
  // of 1.
  const int rows = std::min(count, 2);
  const int perRow = (count + rows - 1) / rows;
  const Vec2 step = kLaneExtent / Vec2(perRow, rows);
  for (int i = 0; i < count; ++i) {
    const Vec2 position = kLaneTopLeft + step * (Vec2(i % perRow, i / perRow) + engine::kCentre);
    pins_.emplace_back(addPiece(*this, "a48_1.png", engine::kCentre, position, i))->setVisible(false);
  }
}

void SORVEK_BoxBowling::showAtOnce(int standing, const std::string& text) {
  showNow(counter_, standing != 0);
  counter_->setText(text);
  int index = 0;
  for (engine::Node* pin : pins_) showNow(pin, index++ < standing);
}

// The counter is shown before its text changes, so a lane that drops to 0 still shows the final
// count while it fades out.
void SORVEK_BoxBowling::showAfter(float delay, int standing, const std::string& text) {
  counter_->stopAllActions();
  counter_->run(act::sequence({act::wait(delay), act::show(), setText(counter_, text), fade(standing > 0)}));
  int index = 0;
  for (engine::Node* pin : pins_) pin->run(act::after(delay, fade(index++ < standing)));
}
