/*
 * Takes the player from choosing boosters to a paid start, then hands the board built beforehand
 * to the scene transition. Taps arrive in SXAWRD_clickLsardndButton() and lead to close(),
 * tapBooster() or play(). A paid start goes through play(), start() and the fare animation, whose
 * last step opens the transition; the tutorial pays nothing and opens it straight from play().
 * canTouch_ shuts out input once close() or start() has run.
 */
#include "screens/play/ready_dialog.h"

#include <algorithm>

#include "data/constants.h"
#include "data/level_state.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "play/game_play.h"
#include "screens/hub/booster_dialog.h"
#include "screens/hub/scene_transition.h"
#include "screens/play/booster.h"
#include "screens/play/damaged.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/hud.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"
#include "screens/play/props_help_dialog.h"
#include "screens/play/spotlight.h"

namespace act = engine::act;
using Common = SORVEK_CommonData;

namespace {

constexpr int kFirstTutorialLevel = 5;
// An index into slots_, whose first entry is the left button.
constexpr int kBombSlot = 0;

bool buyOne(const screens::Booster& booster) {
  // The coins go first: when they are refused, no stock is added and nothing is saved.
  if (!screens::spendCoins(booster.price)) return false;
  booster.addStock(1);
  saveRecord().SXAWRD_savaLsardndData();
  screens::announceCoins();
  return true;
}

}  // namespace

bool SORVEK_UIGameReady::init() {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(Common::m_sUIGameReadyName);
  // The board's create() is given no level, so the level state is set to this one beforehand.
  levelState().SXAWRD_initLsardnd(level_);
  if (!buildBoard()) return false;
  screens::LayoutFile layout("UIGameReady.csb", *this, 1);
  root_ = layout.root();
  SXAWRD_initLsardndInfo(layout);
  // Checked before the tutorial, which uses root_ and the buttons and clears a saved flag. A
  // damaged layout thus leaves the tutorial for a later opening.
  if (!layout.isComplete()) return false;

  screens::playOpeningSoundOnEnter(*this);
  schedule("cooldown", [this](float seconds) { SXAWRD_upLsardndButton(seconds); });
  // At level 4 the flag is not even read and stays set; at level 5 or above it is cleared, so the
  // tutorial runs once.
  inTutorial_ = level_ >= kFirstTutorialLevel && saveRecord().SXAWRD_getLsardndIsFirstInsterCard();
  if (inTutorial_) {
    saveRecord().SXAWRD_setLsardndIsFirstInsterCard(false);
    SXAWRD_playLsardndFirstUseProps();
  }
  return true;
}

// Before anything is offered for sale, the very board that a start opens, or the start could be paid for
// nothing. Without its display the dialog fails like one whose own layout is damaged; a board without a
// tile is told of by its level.
bool SORVEK_UIGameReady::buildBoard() {
  board_ = SORVEK_GamePlay::create();
  if (board_ && !board_->isPlayable()) {
    screens::tellDamagedLevel(level_);
    board_ = nullptr;
  }
  return board_ != nullptr;
}

void SORVEK_UIGameReady::SXAWRD_upLsardndButton(float seconds) {
  cooldown_ = std::max(0.f, cooldown_ - seconds);
}

void SORVEK_UIGameReady::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) {
  if (inTutorial_ || !canTouch_) return;
  if (key == Vantor::KEY_CODE_BACK) {
    // Unlike the close button, this leaves the boosters switched on.
    screens::closeDialog(this);
  } else if (Common::m_bIsDebug && key >= Vantor::KEY_CODE_F3 && key <= Vantor::KEY_CODE_F5) {
    // The distance from F3 is the kind: F3 gives 0 and F4 gives 1.
    const auto kind = static_cast<SORVEK_PropType>(key - Vantor::KEY_CODE_F3);
    screens::replaceDialog(this, SORVEK_UIBuyProps::create(kind, level_), 0.2f);
  }
}

void SORVEK_UIGameReady::SXAWRD_clickLsardndButton(engine::Object* sender) {
  if (!canTouch_) return;
  if (sender == closeButton_) close();
  if (sender == helpButton_) screens::openDialog(SORVEK_UIShowProps::create());
  if (sender == playButton_) play();
  for (const BoosterSlot& slot : slots_) {
    if (sender == slot.button) tapBooster(*slot.booster);
  }
}

void SORVEK_UIGameReady::close() {
  canTouch_ = false;
  // Drops the choice of boosters with the cancelled start. Stock bought meanwhile was saved by
  // buyOne() and is kept.
  levelState().SXAWRD_resetLsardndInterCard();
  screens::closeDialog(this);
}

void SORVEK_UIGameReady::tapBooster(const screens::Booster& booster) {
  if (screens::isDialogOpen(Common::m_sUIBuyPropsName)) return;
  if (inTutorial_) {
    // No stock is asked for here, and none is taken later, because a tutorial start does not pass
    // through start().
    booster.switchOn(true);
    run(act::after(0.2f, act::call([this] { SXAWRD_playLsardndFirstUsePropsNext(); })));
  } else {
    // The short circuits decide: a booster that is on goes off; one that is off with stock goes
    // on; one without stock is bought first, and stays off when the coins are refused.
    booster.switchOn(!booster.isOn() && (booster.stock() > 0 || buyOne(booster)));
  }
  SXAWRD_upLsardndPropsBtnInfo();
}

void SORVEK_UIGameReady::play() {
  const int cost = levelState().SXAWRD_getLsardndStartNeedCoin(level_);
  if (inTutorial_) {
    SORVEK_UINext::open(board_);
  } else if (saveRecord().SXAWRD_getLsardndFreeCount() > 0) {
    SORVEK_Analytics::SXAWRD_useLsardndATool(ANALYTICS_TOOL::StartLevelFree, 0);
    saveRecord().SXAWRD_addLsardndFreeCount(-1);
    // The amount is one free play, which the animation shows as "-1".
    start(FARE_FREE_PLAY, 1);
  } else if (screens::spendCoins(cost)) {
    SORVEK_Analytics::SXAWRD_useLsardndATool(ANALYTICS_TOOL::StartLevel, cost);
    start(FARE_COINS, cost);
  }
}

void SORVEK_UIGameReady::start(Fare fare, int amount) {
  // Input is shut off before the animation, or a tap during it could take a second fare.
  canTouch_ = false;
  playButton_->setTouchEnabled(false);
  // Stock is taken only here. Until now a booster was merely marked, so switching it on and off
  // costs no stock.
  for (const screens::Booster& booster : screens::kBoosters) {
    if (!booster.isOn()) continue;
    SORVEK_Analytics::SXAWRD_useLsardndATool(booster.tool, 0);
    booster.addStock(-1);
  }
  SXAWRD_playLsardndGoToGameAnimation(fare, amount);
}

void SORVEK_UIGameReady::SXAWRD_playLsardndGoToGameAnimation(int kind, int amount) {
  // Whatever is not FARE_FREE_PLAY counts as coins, which keeps the index within the two rows.
  const Fare fare = kind == FARE_FREE_PLAY ? FARE_FREE_PLAY : FARE_COINS;
  // The row is redrawn after the fare was taken, and the fare is passed in, not worked out again:
  // the last free play shows 0 and does not flip to the coin price.
  showFare(fare);
  levelState().SXAWRD_initLsardnd(level_);

  const CostRow& spent = spentRows_[fare];
  spent.write("-" + screens::withThousands(amount));
  spent.panel->setOpacity(0);
  // The panel rises 100 while it fades in and 50 more while it fades out, so the transition opens
  // after 0.5 seconds.
  spent.panel->run(act::sequence({
      act::together({act::show(), act::moveBy(0.3f, {0, 100}), act::fadeIn(0.3f)}),
      act::together({act::moveBy(0.2f, {0, 50}), act::fadeOut(0.2f)}),
      act::call([this] {
        SORVEK_UINext::open(board_);
        saveRecord().SXAWRD_savaLsardndData();
      }),
  }));
}

void SORVEK_UIGameReady::SXAWRD_playLsardndFirstUseProps() {
  engine::Button* bomb = slots_[kBombSlot].button;
  // Only the bomb can be tapped, so the tutorial cannot be left or started before its first step
  // is done.
  for (const BoosterSlot& slot : slots_) slot.button->setTouchEnabled(slot.button == bomb);
  closeButton_->setTouchEnabled(false);
  playButton_->setTouchEnabled(false);

  spotlight_ = engine::create<screens::Spotlight>(128, 0.01f);
  root_->addChild(spotlight_, 200);
  run(act::after(0.5f, act::call([this, bomb] { pointAt(*bomb, 10, 30); })));
}

void SORVEK_UIGameReady::SXAWRD_playLsardndFirstUsePropsNext() {
  slots_[kBombSlot].button->setTouchEnabled(false);
  playButton_->setTouchEnabled(true);
  pointAt(*playButton_, 0, 40);
}

void SORVEK_UIGameReady::pointAt(engine::Button& button, float inset, float bob) {
  const engine::Rect lit = spotlight_->shineOn(button);
  // The old arrow goes before the new one is made, so there is one at most. With a lit top of 400
  // and an inset of 10 the new one is placed at 390.
  if (arrow_) arrow_->removeFromParent();
  arrow_ = screens::makePointingArrow({lit.centre().x, lit.top() - inset}, bob);
  // Drawn at 300, above the spotlight at 200, so that the darkness does not cover it.
  root_->addChild(arrow_, 300);
}
