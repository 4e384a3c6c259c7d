/*
 * Runs a ladder of rewards that is climbed one step per watched video. Clicks are not carried out
 * at once: they leave a request, which the scheduled tick takes up to start a video or close the
 * dialog. A watched video raises the stored step, grants that step's rewards and saves, all before
 * the animation is finished. The animation slides in a top bar that is otherwise hidden, flies
 * icons to it and lets its counters catch up with the save record. When the bar has gone, the
 * watch button's panel is refreshed for the next step.
 */
#include "screens/hub/free_ladder.h"

#include <algorithm>

#include "core/tools.h"
#include "data/constants.h"
#include "data/save_record.h"
#include "engine/actions/actions.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/hub/lottery_reward.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"
#include "screens/play/top_bar.h"
#include "services/analytics.h"

using namespace engine;
using namespace screens;
using namespace Vantor;

namespace {

constexpr Look kDayTimeLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDTimeInFreeCoin, 100};
constexpr float kUnwatchableBrightness = 0.5f;
constexpr float kSlideSeconds = 0.2f;
// The bar waits 0.2 seconds and slides for 0.2, so it is in place at 0.4, before the icons set
// off.
constexpr float kFlightDelay = 0.5f;
constexpr float kCountDelay = 1.5f;

// One of the three things that a step pays, and where the top bar shows it.
struct Payout {
  // Pointers to members let one loop serve the different kinds: they pick the amount from the
  // step's reward, the total from the save record and the label from the bar.
  int SORVEK_FreeReward::*amount;
  SORVEK_LotteryRewardType type;
  int (SORVEK_UserData::*holding)() const;
  SORVEK_SHOW_INFO_TYPE counter;
  Text* (SORVEK_UITopCommon::*label)() const;
  float countSeconds;
  float lingerSeconds;  // that the bar stays after the first icon has landed
};

constexpr Payout kPayouts[] = {
    {&SORVEK_FreeReward::coins, SORVEK_LotteryRewardType::Coins,
     &SORVEK_UserData::SXAWRD_getLsardndCurrentCoin, SHOW_INFO_COIN,
     &SORVEK_UITopCommon::SXAWRD_getLsardndTopLabelCoin, 1, 1},
    {&SORVEK_FreeReward::freePlays, SORVEK_LotteryRewardType::FreePlay,
     &SORVEK_UserData::SXAWRD_getLsardndFreeCount, SHOW_INFO_FREE,
     &SORVEK_UITopCommon::SXAWRD_getLsardndTopLabelFree, 1.5f, 1},
    {&SORVEK_FreeReward::bombs, SORVEK_LotteryRewardType::BombProp,
     &SORVEK_UserData::SXAWRD_getLsardndPropsBombCount, SHOW_INFO_BOMB,
     &SORVEK_UITopCommon::SXAWRD_getLsardndTopLabelBomb, 1.5f, 0},
};

// Where the top bar's lower left corner is once it has slid down.
Vec2 shownPlace(const SORVEK_UITopCommon& bar) {
  // The height is subtracted because the place is that of the lower corner. With the screen's top
  // at 2000, a bar 150 high and an adjustment of 60, y is 1790.
  const Rect visible = stage().visibleRect();
  return {visible.left(), visible.top() - bar.SXAWRD_getLsardndTopContentSize().height -
                              SORVEK_UITools::SXAWRD_getLsardndAdjustPoint().y};
}

// Flies the icons into the bar and has its counter follow. Answers how long the bar should stay for that.
float showPayout(const Payout& payout, int amount, Vec2 from, Node& dialog, SORVEK_UITopCommon& bar) {
  // The bar is still out of sight when this runs, so the goal is the label's offset within the
  // panel added to the place where the bar will stand, not the label's present position.
  const Vec2 to = shownPlace(bar) + Kesto_Tools::SXAWRD_getLsardndRelativePosition(
                                        (bar.*payout.label)(), bar.SXAWRD_getLsardndTopPanel());
  const float flight = SORVEK_UITools::SXAWRD_playLsardndGiveAnimation(
      &dialog, *flyingIconOf(payout.type), {from, {}}, {to, {}}, amount, kFlightDelay);
  UIInfo* counter = bar.SXAWRD_getLsardndTopUIInfo(payout.counter);
  // The total is read when the action runs, and the counter is given the difference. If it shows
  // 200 and the record holds 350, it counts up by 150, so it ends on the saved total even if it
  // was out of date before.
  const auto catchUp = [counter, payout] {
    counter->SXAWRD_addLsardndInfo((saveRecord().*payout.holding)() - counter->SXAWRD_getLsardndInfo(),
                                   payout.countSeconds);
  };
  bar.run(act::after(kCountDelay, act::call(catchUp)));
  return flight + payout.lingerSeconds;
}

}  // namespace

// Stored values outside the ladder are pulled to its ends. The answer can equal kSteps when the
// ladder is finished, so it must be checked before it is used as an index.
int SORVEK_UIFree::stepsClimbed() {
  return std::clamp(saveRecord().SXAWRD_getLsardndPlayRewardVedioIndex(), 0, kSteps);
}

float SORVEK_UIFree::waitLeft() { return saveRecord().SXAWRD_getLsardndPlayRewardVedioWaitTime(); }

bool SORVEK_UIFree::init() {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(SORVEK_CommonData::m_sUIFreeName);
  // Brought up to date before the widgets are built, as they display what the record says.
  saveRecord().SXAWRD_updateLsardndPlayRewardVedio();
  if (!addTopBar() || !SXAWRD_initLsardndInfo()) return false;

  playOpeningSoundOnEnter(*this);
  // Scheduled once the bar and the layout have both succeeded, so a tick does not meet widgets
  // that were not found.
  schedule("ladder", [this](float seconds) { SXAWRD_upLsardndLoading(seconds); });
  return true;
}

bool SORVEK_UIFree::addTopBar() {
  m_pTopCommon = SORVEK_UITopCommon::create();
  if (!m_pTopCommon) return false;
  addChild(m_pTopCommon);
  const Rect visible = stage().visibleRect();
  m_pTopCommon->SXAWRD_setLsardndTopPosition(
      visible.left(), visible.top() - SORVEK_UITools::SXAWRD_getLsardndAdjustPoint().y);
  // The dialog has a close button of its own. The panel stays hidden as well until a reward is
  // paid.
  m_pTopCommon->SXAWRD_getLsardndTopButtonClose()->setVisible(false);
  m_pTopCommon->SXAWRD_getLsardndTopPanel()->setVisible(false);
  return true;
}

bool SORVEK_UIFree::SXAWRD_initLsardndInfo() {
  LayoutFile layout("UIFree.csb", *this, 0);
  m_pRootWidget = layout.root();
  m_pLabelTitle = layout.find<Text>("Label_Title");
  m_pButtonClose = layout.find<Button>("Button_Close");
  m_pPanelLadder = layout.find("Panel_1");
  m_pButtonWatch = layout.find<Button>("Button_Watch", m_pPanelLadder);
  findRungs(layout);
  // Checked before the wiring and the placing of the clock, which use the widgets.
  if (!layout.isComplete()) return false;

  wire(m_pButtonWatch, [this] { request(ClickAction::Watch); });
  // Closing is ignored until the cool time after the last request has run out. Watching is held
  // back in another way, by switching off its button.
  wire(m_pButtonClose, [this] {
    if (m_fClickCoolTime <= 0) request(ClickAction::Close);
  });

  m_pTextDayTime = makeText("00:00:00", kDayTimeLook);
  m_pTextDayTime->setPosition(m_pButtonWatch->position() + Vec2{0, 30});
  m_pTextDayTime->setVisible(false);
  m_pPanelLadder->addChild(m_pTextDayTime);

  SXAWRD_upLsardndInfo();
  SXAWRD_upLsardndPanelRewardBtnInfo();
  return true;
}

// A second request before the next tick replaces the first, as there is room for one.
void SORVEK_UIFree::request(ClickAction action) {
  m_nClickAction = action;
  m_fClickCoolTime = m_fClickCoolLength;
}

void SORVEK_UIFree::SXAWRD_upLsardndLoading(float seconds) {
  SXAWRD_upLsardndRewardBtnIndoTime(seconds);
  m_fClickCoolTime = std::max(0.f, m_fClickCoolTime - seconds);

  // Taken out and cleared before it is acted on, so that one click is carried out once.
  const ClickAction action = std::exchange(m_nClickAction, ClickAction::None);
  if (action == ClickAction::Watch) {
    // The button stays off while the video runs. An unwatched video switches it on again; after a
    // watched one that is left to the refresh at the end of the reward animation.
    setWatchable(false);
    SXAWRD_showKjhgRewardVedio();
  } else if (action == ClickAction::Close) {
    announceCoins();  // a payout that is cut short would not
    // Kept as the last step of the tick, so no member is used after the dialog has been told to
    // close.
    closeDialog(this);
  }
}

void SORVEK_UIFree::setWatchable(bool watchable) {
  m_pButtonWatch->setTouchEnabled(watchable);
  Kesto_Tools::SXAWRD_switchLsardndColorBrightness(m_pButtonWatch, !watchable, kUnwatchableBrightness);
}

void SORVEK_UIFree::SXAWRD_onLsardndWatchVedioResult(bool watched) {
  if (watched) {
    SXAWRD_playLsardndRewardAnimation();
  } else {
    setWatchable(true);
  }
}

void SORVEK_UIFree::SXAWRD_playLsardndRewardAnimation() {
  // Read before the stored index is raised, since stepsClimbed would then name the following step.
  // On a finished ladder there is no reward at this index, so nothing is paid.
  const int step = stepsClimbed();
  if (step == kSteps) return;
  const SORVEK_FreeReward& reward = m_vecFreeRewards[step];
  SORVEK_Analytics::SXAWRD_triggerLsardndAnEvent(ANALYTICS_EVENT::WatchRewardVideo);
  SORVEK_Analytics::SXAWRD_getLsardndCoinsBonus(reward.coins, ANALYTICS_BONUS_ID::FreeLadder);
  saveRecord().SXAWRD_addLsardndPlayRewardVedioIndex(1);

  // The icons start from the middle of the rung just climbed, converted from world coordinates to
  // the dialog's.
  const Vec2 from = toLocal(rungs_[step].item->worldBounds().centre());
  float stay = 0;
  for (const Payout& payout : kPayouts) {
    const int amount = reward.*payout.amount;
    if (amount <= 0) continue;
    grant({payout.type, amount});
    // The bar has to outlast the slowest payout. If coins need 2.2 seconds and bombs 2, it stays
    // for 2.2.
    stay = std::max(stay, showPayout(payout, amount, from, *this, *m_pTopCommon));
  }
  // Saved before the bar moves, so closing the dialog during the animation costs the player
  // nothing.
  saveRecord().SXAWRD_savaLsardndData();

  const Vec2 shown = shownPlace(*m_pTopCommon);
  // The coins are announced once the bar is down. At the end its lower edge is moved to 50 above
  // the top of the screen, which takes the whole bar out of sight before it is hidden.
  m_pTopCommon->SXAWRD_getLsardndTopPanel()->run(act::sequence({
      act::wait(0.2f),
      act::together({act::show(), act::moveTo(kSlideSeconds, shown)}),
      act::call(announceCoins),
      act::wait(stay),
      act::moveTo(kSlideSeconds, {shown.x, stage().visibleRect().top() + 50}),
      act::hide(),
      act::call([this] { SXAWRD_upLsardndPanelRewardBtnInfo(); }),
  }));
}
