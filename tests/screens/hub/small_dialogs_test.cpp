// The booster dialog and the rate prompt. Only debug keys open them, so these tests do it themselves.
#include "data/level_state.h"
#include "screens/hub/booster_dialog.h"
#include "screens/hub/hub_journey.h"
#include "screens/hub/rate_prompt.h"
#include "screens/play/navigation.h"
#include "screens/play/ready_dialog.h"
#include "support/scripted_host.h"

namespace {

class BoosterDialog : public HubJourney {
 protected:
  // The 4 is the level that the ready dialog shows once the booster dialog is left, which
  // leaveReadyDialog checks.
  void open(SORVEK_PropType kind) {
    awaitHub();
    screens::openDialog(SORVEK_UIBuyProps::create(kind, 4));
    await<SORVEK_UIBuyProps>();
  }
  // Going back from the ready dialog leads to the hub, where the next open starts, so every open
  // in a loop needs this after it.
  void leaveReadyDialog() {
    await<SORVEK_UIGameReady>();
    EXPECT_EQ(textOf("Label_Level"), "4");
    pressBack();
  }
};

TEST_F(BoosterDialog, SellsThreeForThePriceItShowsAndSwitchesThemOn) {
  const struct {
    SORVEK_PropType kind;
    const char *price, *stock;
    // The balance runs on from pack to pack: 12,000 less 5,000 is 7,000, less 4,000 is 3,000, less
    // 3,000 is 0. The order of the packs therefore matters.
    int coinsLeft;
  } packs[] = {{SORVEK_PropType::Bomb, "5,000", "m_nInsterBombCount", 7000},
               {SORVEK_PropType::Animal, "4,000", "m_nInsterAnimalCount", 3000},
               {SORVEK_PropType::LightUp, "3,000", "m_nInsterLightUpCount", 0}};
  setCoins(12000);
  for (const auto& pack : packs) {
    open(pack.kind);
    EXPECT_EQ(textOf("Label_Price"), pack.price);
    // The place is taken once, before the first tap, as the button may be gone by the second. The
    // second tap must not buy again.
    const engine::Vec2 buy = find("Button_Retry")->worldBounds().centre();
    tapAt(buy);
    tapAt(buy);
    leaveReadyDialog();
    EXPECT_EQ(savedCoins(), pack.coinsLeft);
    // The stock starts at 3 and a pack adds 3.
    EXPECT_EQ(savedNumber(pack.stock), 6);
  }
  EXPECT_TRUE(levelState().SXAWRD_getLsardndIsAddInsterLightUpInInit());
  advance(1);
  EXPECT_EQ(coinsShown(), "0");
}

TEST_F(BoosterDialog, WithoutAPurchaseEveryWayOutLeadsBackAndChangesNothing) {
  // One coin short of the 5,000 that the bombs cost.
  setCoins(4999);
  const std::function<void()> waysOut[] = {[this] { click("Button_Close"); }, [this] { pressBack(); },
                                           [this] {
                                             tap({20, 900});
                                           }};
  for (const auto& leave : waysOut) {
    open(SORVEK_PropType::Bomb);
    click("Button_Props");
    EXPECT_TRUE(showsNotEnoughCoins());
    leave();
    leaveReadyDialog();
  }
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndCurrentCoin(), 4999);
  EXPECT_EQ(saveRecord().SXAWRD_getLsardndInsterBombCount(), 3);
  EXPECT_FALSE(levelState().SXAWRD_getLsardndIsAddInsterBombInInit());
}

using RatePrompt = HubJourney;

TEST_F(RatePrompt, OnlyRatingAsksTheHostAndClearsTheFlag) {
  saveRecord().SXAWRD_setLsardndIsShowContact(true);
  awaitHub();
  ScriptedHost watcher;
  // Later comes first because it must leave the flag set; the second round then shows that the
  // other button clears it.
  for (const auto& [button, rates] : {std::pair{"Button_Later", false}, {"Button_Contact", true}}) {
    screens::openDialogAtOnce(SORVEK_UIContact::create());
    advance(1);
    // The back key must leave the prompt open, or the click after it would find no button.
    pressBack();
    click(button);
    awaitHub();
    EXPECT_EQ(watcher.takeCalls().size(), rates ? 1u : 0u);
    EXPECT_EQ(saveRecord().SXAWRD_getLsardndIsShowContact(), !rates);
  }
}

}  // namespace
