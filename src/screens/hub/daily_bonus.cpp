/*
 * Pays out a daily reward of coins and free starts and then puts on a show of it. Building the
 * dialog works out the coins from the cost of starting the active stage, fills in the widgets, and
 * pays and saves the single amount. A click then leads either straight to the show or to a video,
 * whose result pays the rest before the same show runs. The show ends by closing the dialog.
 */
#include "screens/hub/daily_bonus.h"

#include <algorithm>

#include "core/time_tools.h"
#include "core/tools.h"
#include "core/truncate.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"
#include "screens/play/ui_tools.h"
#include "services/analytics.h"

using namespace engine;
using namespace screens;
using namespace Vantor;

namespace {

constexpr float kShareOfStartCost = 0.5f;
constexpr int kFreeStarts = 2;
// After a video the player has this many times the coins in all.
constexpr int kVideoMultiple = 3;

constexpr Look kTitleLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDTitleInDailyBonus};
constexpr Look kCollectLook{Font::Words, SORVEK_CommonData::m_sTextInfoIDBtnClaimInDailyBonus};
constexpr Look kVideoLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDBtnWatchInDailyBonus};
constexpr Look kAmountLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDTextInDailyBonus};

// The icon is a button used as a picture, so its touch is switched off and its title carries the
// amount.
void showAmount(Button* icon, int amount) {
  icon->setTouchEnabled(false);
  dress(icon, "+" + std::to_string(amount), kAmountLook);
  icon->title()->setY(-30);
  icon->title()->setScale(icon->scaleX());
}

// Answers the seconds until the last picture has fallen off the screen.
float throwOutOf(Button* icon, SORVEK_UITools::AddType kind, Node* dialog) {
  // The rocking begins at 0.3 seconds and the throw at 0.7, so the icon shakes before anything
  // comes out of it.
  icon->run(act::after(0.3f, act::repeat(rockAction(10, 0.05f), 5)));
  // Given in the dialog's coordinates, as the pictures are thrown on the dialog and not on the
  // icon.
  const Vec2 mouth = Kesto_Tools::SXAWRD_getLsardndRelativePosition(icon, dialog) + Vec2{0, 100};
  return SORVEK_UITools::SXAWRD_playLsardndThrowAnimation(dialog, kind, {mouth, {}}, /*count=*/50,
                                                          /*height=*/800, /*delay=*/0.7f);
}

}  // namespace

bool SORVEK_UIDailyBouns::init() {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(SORVEK_CommonData::m_sUIDailyBounsName);
  const int startCost =
      levelState().SXAWRD_getLsardndStartNeedCoin(saveRecord().SXAWRD_getLsardndActiveStage());
  // Must be set before SXAWRD_initLsardndInfo, which displays it. Fractions are dropped: a start
  // cost of 25 gives 12 coins.
  coins_ = truncateToInt(startCost * kShareOfStartCost);
  if (!SXAWRD_initLsardndInfo()) return false;

  // Paid after the layout has proved complete, so a dialog that fails to open pays nothing. Paid
  // before any click, so a player who leaves early keeps the reward.
  SXAWRD_savaLsardndGetBouns(1);
  playOpeningSoundOnEnter(*this);
  return true;
}

bool SORVEK_UIDailyBouns::SXAWRD_initLsardndInfo() {
  LayoutFile layout("UIDailyBouns.csb", *this, 0);
  dress(layout.find<Text>("Label_Title"), gameData().text("dailyReward"), kTitleLook);

  // The layout's names for the two buttons are the wrong way round.
  collectButton_ = layout.find<Button>("Button_Watch");
  videoButton_ = layout.find<Button>("Button_Claim");
  dressCentred(collectButton_, gameData().text("collect"), kCollectLook);
  dress(videoButton_, "x" + std::to_string(kVideoMultiple), kVideoLook);
  videoButton_->title()->setY(videoButton_->height() / 2 + 5);
  addVideoSign(videoButton_, 20);
  for (Button* button : {collectButton_, videoButton_}) {
    wire(button, [this, button] { SXAWRD_clickLsardndButton(button); });
  }

  icons_ = {layout.find<Button>("Button_Props0"), layout.find<Button>("Button_Props1")};
  showAmount(icons_[0], coins_);
  showAmount(icons_[1], kFreeStarts);
  return layout.isComplete();
}

// The factor applies to the coins alone; a call adds kFreeStarts whatever its value. At zero or
// below nothing is paid and the time of the last bonus is left as it was.
void SORVEK_UIDailyBouns::SXAWRD_savaLsardndGetBouns(float factor) {
  if (factor <= 0) return;
  const int coins = truncateToInt(coins_ * factor);
  SORVEK_Analytics::SXAWRD_getLsardndCoinsBonus(coins, ANALYTICS_BONUS_ID::DailyBonus);

  SORVEK_UserData& record = saveRecord();
  record.SXAWRD_setLsardndLastGetDailyBounsTime(Kesto_TimeTools::SXAWRD_getLsardndNowTimestamp());
  record.SXAWRD_addLsardndCurrentCoin(coins);
  record.SXAWRD_addLsardndFreeCount(kFreeStarts);
  record.SXAWRD_savaLsardndData();
}

void SORVEK_UIDailyBouns::SXAWRD_clickLsardndButton(Object* sender) {
  // The flag keeps a second click from starting another video or another show while the first is
  // under way.
  if (busy_ || !isDialogOpen(SORVEK_CommonData::m_sUIDailyBounsName)) return;
  busy_ = true;
  if (sender == videoButton_) {
    SXAWRD_showKjhgRewardVedio();
  } else {
    SXAWRD_playLsardndGetBounsAnimate();
  }
}

void SORVEK_UIDailyBouns::SXAWRD_onLsardndWatchVedioResult(bool watched) {
  // Cleared for either result, so that after an unwatched video the player can try again or simply
  // collect.
  busy_ = false;
  if (!watched) return;
  // The single amount was paid when the dialog opened, so the remainder is due here. With 150
  // coins, 150 then and 300 now make 450, the x3 that the button promises.
  SXAWRD_savaLsardndGetBouns(kVideoMultiple - 1);
  SXAWRD_playLsardndGetBounsAnimate();
}

void SORVEK_UIDailyBouns::SXAWRD_playLsardndGetBounsAnimate() {
  // The buttons go first: after a video busy_ is false again, and a click during the show could
  // start it once more.
  for (Button* button : {collectButton_, videoButton_}) {
    button->setVisible(false);
    button->setTouchEnabled(false);
  }
  const float coinsFallen = throwOutOf(icons_[0], SORVEK_UITools::ADD_TYPE_COIN, this);
  const float startsFallen = throwOutOf(icons_[1], SORVEK_UITools::ADD_TYPE_FREE, this);

  // Waits for the slower of the two throws. If they take 1.8 and 2 seconds, the coins are
  // announced at 2, the dialog slides away from 3 to 3.5, and it closes after that.
  run(act::sequence({
      act::wait(std::max({0.f, coinsFallen, startsFallen})),
      act::call(announceCoins),
      act::wait(1),
      act::moveBy(0.5f, {0, 2048}),
      act::hide(),
      act::call([this] { closeDialog(this); }),
  }));
}
