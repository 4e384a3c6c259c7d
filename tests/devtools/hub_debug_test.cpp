/*
 * Starts at SORVEK_BuildMap, swaps it for the level selection and checks that each key or button
 * opens its dialog, before a last button leads back. The opens helper closes the dialogs after its
 * check, so the next press reaches the bare page. The ready dialog is left open on purpose, as the
 * key after it is meant for that dialog.
 */
#include <gtest/gtest.h>

#include "devtools/ads_test_dialog.h"
#include "devtools/level_browser.h"
#include "framework/ui_manager.h"
#include "playtest/driver/driver.h"
#include "screens/hub/booster_dialog.h"
#include "screens/hub/daily_bonus.h"
#include "screens/hub/hub.h"
#include "screens/hub/rate_prompt.h"
#include "screens/play/ready_dialog.h"
#include "screens/play/warning_dialog.h"

namespace {

class DeveloperHub : public testing::Test, public playtest::Driver {
 protected:
  template <class Dialog>
  bool opens() {
    // The result is kept before closing, since afterwards the dialog can no longer be asked for.
    const bool opened = awaitDialog<Dialog>(2);
    Vantor::Kesto_UIManager::getInstance()->SXAWRD_closeLsardndAllDialog();
    step(3);
    return opened;
  }
};

TEST_F(DeveloperHub, KeysAndButtonsOpenWhatPlayersCannot) {
  ASSERT_TRUE(start() && stepUntil([this] { return page<SORVEK_BuildMap>(); })) << "it stands in for the hub";
  Vantor::Kesto_UIManager::getInstance()->SXAWRD_openLsardndScene(
      SORVEK_UISelectLevel::create(SelectLevelSceneState::Quit));
  step(3);

  pressKey(engine::functionKey(3));
  EXPECT_TRUE(opens<SORVEK_UIDailyBouns>());
  pressKey(engine::functionKey(4));
  EXPECT_TRUE(opens<SORVEK_UIWarning>());
  pressKey(engine::functionKey(5));
  EXPECT_TRUE(opens<SORVEK_UIContact>());
  press("Button_DebugAds");
  EXPECT_TRUE(opens<SORVEK_UIAdsTest>());

  press("Button_Start");
  ASSERT_TRUE(awaitDialog<SORVEK_UIGameReady>());
  // On the page this key opened the daily bonus; above the ready dialog it opens
  // SORVEK_UIBuyProps.
  pressKey(engine::functionKey(3));
  EXPECT_TRUE(opens<SORVEK_UIBuyProps>());

  press("Button_BuildMap");
  step();
  EXPECT_TRUE(page<SORVEK_BuildMap>());
}

}  // namespace
