// The hub's top bar and its coin counter.
#include <algorithm>

#include "core/tools.h"
#include "data/constants.h"
#include "data/save_record.h"
#include "engine/actions/actions.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "screens/hub/free_ladder.h"
#include "screens/hub/gift_dialog.h"
#include "screens/hub/hub.h"
#include "screens/play/counter.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"
#include "screens/play/settings_dialog.h"
#include "screens/play/ui_tools.h"

using namespace engine;
using namespace screens;

namespace {

constexpr Look kCoinLook{Font::Numbers, SORVEK_CommonData::m_sTextInfoIDCoinInMain, 52};
// SXAWRD_setLsardndUICoin finds the coin by this name to place the number beside it.
constexpr char kCoinPictureName[] = "BtnImageView";
constexpr int kMoreGamesTag = 10;
constexpr int kPulseTag = 100;

constexpr float kRollSeconds = 1;
// Stands in when a caller gives no positive duration: the counter then gets there almost at once.
constexpr float kQuickRollSeconds = 0.008f;
// The flights of a gift's rewards start after the dialog has gone, one reward after another.
constexpr float kFlightDelay = 0.5f;
constexpr float kFlightSpacing = 0.1f;

// Press handler for buttons that open a dialog. A press while another dialog is open is dropped,
// not kept for later.
template <class Dialog>
void openUnlessBusy() {
  if (!isAnyDialogOpen()) openDialog(Dialog::create());
}

}  // namespace

void SORVEK_UISelectLevel::buildTopBar(LayoutFile& layout) {
  const Size screen = stage().visibleRect().size;
  m_pPanelTop = layout.find("Panel_Top");
  const float height = m_pPanelTop->height();
  m_pPanelTop->setSize({screen.width, height});
  // Hangs the bar under the adjusted top margin: on a screen 2208 high, a margin of 60 and a bar
  // of 150 put it at 1998.
  m_pPanelTop->setPosition(0, screen.height - SORVEK_UITools::SXAWRD_getLsardndAdjustPoint().y - height);

  m_pButtonSetting = layout.find<Button>("Button_Seting");
  m_pButtonSetting->setPosition(screen.width - 20 - m_pButtonSetting->width() / 2, height / 2);
  wire(m_pButtonSetting, openUnlessBusy<SORVEK_UIGameSetting1>);

  m_pButtonMoreGame = layout.find<Button>("Button_MoreGame");
  m_pButtonMoreGame->setTag(kMoreGamesTag);
  // Measured from the settings button's left edge, so that button must be placed first.
  m_pButtonMoreGame->setPosition(m_pButtonSetting->bounds().left() - 60 - m_pButtonMoreGame->width() / 2,
                                 height / 2);
  // In the renderer the icon zooms with a press.
  m_pButtonMoreGame->renderer()->addChild(m_pButtonMoreGame->childNamed("Image_Icon"));
  wire(m_pButtonMoreGame, SORVEK_UITools::SXAWRD_openLsardndMoreGame);

  buildCoinCounter(*layout.find("Image_CoinBg", m_pPanelTop));
  // The counter built above replaces this button of the layout. A layout without it is accepted.
  if (Node* placeholder = m_pPanelTop->find("Button_Coin")) placeholder->setVisible(false);
}

// Replaces the plate's contents with a button made here. The coin picture and the title must exist
// before the first SXAWRD_setLsardndUICoin, which reads the one and writes the other.
void SORVEK_UISelectLevel::buildCoinCounter(Widget& plate) {
  plate.removeAllChildren();
  m_pButtonCoin = make<Button>();
  m_pButtonCoin->setSize({350, 100});
  m_pButtonCoin->setPosition(plate.size().centre());
  wire(m_pButtonCoin, openUnlessBusy<SORVEK_UIFree>);
  plate.addChild(m_pButtonCoin, 10);

  ImageView* coin = makePicture("level_coins.png", {120, 103});
  coin->setPosition(60, 50);
  m_pButtonCoin->renderer()->addChild(coin, 0, kCoinPictureName);
  ImageView* plus = makePicture("level_add.png", {60, 60});
  plus->setPosition(100, 30);
  coin->addChild(plus);

  dress(m_pButtonCoin, "", kCoinLook);
  m_pTextCoin = m_pButtonCoin->title();
  // Shown and target amount start equal with the speed at 0, so opening the hub rolls nothing.
  m_nShowCoin = m_nTargetCoin = saveRecord().SXAWRD_getLsardndCurrentCoin();
  SXAWRD_setLsardndUICoin(m_nShowCoin);
}

// Adds to a roll that may still be running: target and speed both grow by the new share, and a
// negative amount rolls down.
void SORVEK_UISelectLevel::SXAWRD_addLsardndUICoin(std::int64_t amount, float seconds) {
  if (amount == 0) return;
  if (seconds <= 0) seconds = kQuickRollSeconds;
  m_nTargetCoin += amount;
  m_nCoinSpeed += rollSpeed(amount, seconds);

  // A payment in the middle of a rise can leave the summed speed pointing away from the target.
  const std::int64_t gap = m_nTargetCoin - m_nShowCoin;
  // Take a rise from 0 to 1000 in a second, with 400 paid when 900 shows. The target is now 600
  // and the gap -300, but the speed of 1000 - 400 = 600 still climbs. The speed is then worked out
  // afresh from the gap.
  const bool closesGap = (gap > 0 && m_nCoinSpeed > 0) || (gap < 0 && m_nCoinSpeed < 0);
  if (!closesGap) m_nCoinSpeed = gap == 0 ? 0 : rollSpeed(gap, seconds);
}

// Compares the save record with the target and not with the number on show, so coins already
// rolling are not added twice: showing 40 on the way to 100 with 130 saved, it adds 30.
void SORVEK_UISelectLevel::SXAWRD_upLsardndUserCoin() {
  SXAWRD_addLsardndUICoin(saveRecord().SXAWRD_getLsardndCurrentCoin() - m_nTargetCoin, kRollSeconds);
}

void SORVEK_UISelectLevel::SXAWRD_upLsardndUICoin(float seconds) {
  if (m_nCoinSpeed == 0) return;
  keepPulsing(*m_pTextCoin, kPulseTag);
  m_nShowCoin = rollToward(m_nShowCoin, m_nTargetCoin, m_nCoinSpeed, seconds);
  // Rest is found by equality, so this relies on rollToward ending exactly on the target.
  if (m_nShowCoin == m_nTargetCoin) m_nCoinSpeed = 0;
  SXAWRD_setLsardndUICoin(m_nShowCoin);
}

void SORVEK_UISelectLevel::SXAWRD_setLsardndUICoin(std::int64_t coins) {
  const Node* picture = m_pButtonCoin->renderer()->childNamed(kCoinPictureName);
  m_pTextCoin->setText(withThousands(coins));
  // The title is placed by its middle, so half its width is added to keep its left edge 30 from
  // the coin however many digits it has.
  m_pTextCoin->setPosition(picture->bounds().right() + 30 + m_pTextCoin->width() / 2,
                           m_pButtonCoin->height() / 2 + 5);
}

// Sends an icon for each reward that has one from the middle of the screen to the counter, and
// rolls the counter only afterwards. The amount comes from the save record at that time, not from
// the gift.
void SORVEK_UISelectLevel::flyRewardsToCounter(const SORVEK_UIGift& gift) {
  const Rect from{stage().visibleRect().centre(), {}};
  const Rect to{Vantor::Kesto_Tools::SXAWRD_getLsardndRelativePosition(m_pTextCoin, this), {}};
  float start = kFlightDelay;
  float longestFlight = 0;
  for (const SORVEK_LotteryReward& reward : gift.SXAWRD_getLsardndLotterRewards()) {
    if (const auto icon = flyingIconOf(reward.type)) {
      const float flight =
          SORVEK_UITools::SXAWRD_playLsardndGiveAnimation(this, *icon, from, to, reward.value, start);
      longestFlight = std::max(longestFlight, flight);
    }
    // Rewards without an icon take up their turn too.
    start += kFlightSpacing;
  }
  // Three rewards start at 0.5, 0.6 and 0.7 and leave `start` at 0.8; with a longest flight of 1
  // the roll begins after 1.8 seconds.
  run(act::after(start + longestFlight, act::call([this] { SXAWRD_upLsardndUserCoin(); })));
}
