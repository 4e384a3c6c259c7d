#pragma once

#include "data/save_record.h"
#include "desktop/host/overlay.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "screens/hub/gift_dialog.h"
#include "screens/hub/hub.h"
#include "screens/journey.h"

// A journey that stays in the hub and its dialogs.
class HubJourney : public Journey {
 protected:
  using Journey::Journey;
  using Hub = SORVEK_UISelectLevel;

  Hub& hub() const { return *page<Hub>(); }
  engine::ListView& list(const std::string& name) const { return *hub().find<engine::ListView>(name); }

  // The page in the middle of the screen, once the pages have come to rest.
  Hub::Page settledPage() {
    advance(1);
    const float left = hub().find("Panel_Main")->worldBounds().left() - engine::stage().visibleRect().left();
    const float width = engine::stage().visibleRect().size.width;
    EXPECT_NEAR(std::remainder(left, width), 0, 0.01f) << "stuck between two pages";
    return static_cast<Hub::Page>(Hub::MainPage - std::lround(left / width));
  }
  void swipe(float pixels) { drag({270 - pixels / 2, 500}, {270 + pixels / 2, 500}); }

  std::string coinsShown() const {
    return dynamic_cast<engine::Button&>(*hub().find("Image_CoinBg")->children().at(0)).title()->text();
  }
  bool showsRemindDot(const std::string& button) const { return find(button + "/Image_remind"); }

  // The player leaves the game in the background for a while.
  void stayAway(double seconds) {
    enterBackground();
    skipClock(seconds);
    enterForeground();
    advance(0.5f);
  }

  // Waits until the chest has dealt its cards and shows its buttons.
  SORVEK_UIGift& awaitOpenChest() {
    SORVEK_UIGift& gift = await<SORVEK_UIGift>();
    EXPECT_TRUE(stepUntil([&] { return gift.find<engine::Button>("Button_Claim")->isTouchEnabled(); }));
    return gift;
  }

  // The one that says no video is available.
  void dismissHostAlert() {
    EXPECT_TRUE(engine::stage().runningScene()->find(desktop::Overlay::kName));
    pressBack();
  }

  int savedNumber(const std::string& key) const { return saved(key).asInt(); }
};
