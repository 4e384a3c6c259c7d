#pragma once

#include <array>

#include "framework/ui_dialog.h"
#include "screens/play/widget_types.h"

namespace screens {
class LayoutFile;
class Spotlight;
struct Booster;
}  // namespace screens
class SORVEK_GamePlay;

// Shown in the hub before a level: the player switches boosters on and pays for the start, with a free
// play when there is one. Once, from level 5 on, a tutorial leads through both for nothing.
// It builds the level's board as it opens, and does not open for a board that cannot be played; the
// start hands that board on to the scene transition.
class SORVEK_UIGameReady : public Vantor::Kesto_UIDialog {
 public:
  // What a start is paid with.
  enum Fare : int { FARE_COINS, FARE_FREE_PLAY };

  static SORVEK_UIGameReady* create(int level) { return engine::initialised(new SORVEK_UIGameReady(level)); }
  explicit SORVEK_UIGameReady(int level) : level_(level) {}
  bool init() override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;
  bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }

  void SXAWRD_onLsardndShowRewardComplete(engine::Object* /*sender*/) { showingReward_ = false; }
  void SXAWRD_clickLsardndButton(engine::Object* sender);
  void SXAWRD_upLsardndButton(float seconds);
  void SXAWRD_upLsardndPropsBtnInfo();

 private:
  struct BoosterSlot {
    const screens::Booster* booster = nullptr;
    engine::Button* button = nullptr;
    engine::ImageView* badge = nullptr;
    engine::Text* count = nullptr;
    engine::ImageView* coin = nullptr;
    engine::Text* price = nullptr;

    void decorate();
    void redraw() const;
  };

  // An icon and a number, centred in their panel.
  struct CostRow {
    engine::Widget* panel = nullptr;
    engine::ImageView* icon = nullptr;
    engine::Text* amount = nullptr;

    void write(const std::string& text) const;
  };

  void SXAWRD_initLsardndInfo(screens::LayoutFile& layout);
  void setUpCosts(screens::LayoutFile& layout);
  void showFare(Fare fare);
  void tapBooster(const screens::Booster& booster);
  bool buildBoard();
  void close();
  void play();
  void start(Fare fare, int amount);
  void SXAWRD_playLsardndGoToGameAnimation(int kind, int amount);
  void SXAWRD_playLsardndFirstUseProps();
  void SXAWRD_playLsardndFirstUsePropsNext();
  void pointAt(engine::Button& button, float inset, float bob);

  int level_;
  engine::Ref<SORVEK_GamePlay> board_;
  bool canTouch_ = true;
  bool inTutorial_ = false;
  bool showingReward_ = false;
  float cooldown_ = 0;

  engine::Widget* root_ = nullptr;
  engine::Button* closeButton_ = nullptr;
  engine::Button* helpButton_ = nullptr;
  engine::Button* playButton_ = nullptr;
  std::array<BoosterSlot, 3> slots_;
  std::array<CostRow, 2> fareRows_;   // by Fare: what the start will take
  std::array<CostRow, 2> spentRows_;  // by Fare: floats up once it is taken
  screens::Spotlight* spotlight_ = nullptr;
  engine::Sprite* arrow_ = nullptr;
};
