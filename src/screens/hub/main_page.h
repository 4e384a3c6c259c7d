#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "framework/events.h"
#include "framework/state_manager.h"
#include "screens/play/widget_types.h"

class SORVEK_UISelectLevel;

namespace screens {
class LayoutFile;
class Spotlight;
}  // namespace screens

// The hub's middle page: the level button, the timed chest, the star box and the free-rewards button.
// It only reads the save record; the dialogs that it opens do the granting.
class SORVEK_WidgetMain : public engine::Widget, public Vantor::Kesto_EventDelegate {
 public:
  // Several operations take a `cue`, which says how to show the progress: one of these two, or a positive
  // delay in seconds after which the last level's gain is played.
  static constexpr float kAsItIs = 0;
  static constexpr float kBeforeLastLevel = -1;

  static SORVEK_WidgetMain* create() { return engine::create<SORVEK_WidgetMain>(); }
  static bool isTimedRewardReady();

  bool init() override;
  // Only the page's buttons take touches.
  bool onTouchBegan(const engine::Touch&) override { return false; }
  void onTouchMoved(const engine::Touch&) override {}
  void onTouchEnded(const engine::Touch&) override {}
  void onTouchCancelled(const engine::Touch&) override {}

  // Finishes the page, once it has its size.
  virtual void SXAWRD_initLsardndInfo(SORVEK_UISelectLevel* hub);
  // Places the buttons.
  virtual void SXAWRD_upLsardndInfo();
  virtual void SXAWRD_upLsardndLanguage();
  virtual void SXAWRD_updateLsardnd(float seconds);

  // Level number and stars, or the stars alone. Both answer the seconds that the caller should wait.
  virtual float SXAWRD_playLsardndGotoNextLevelAnimation(float cue);
  virtual float SXAWRD_playLsardndStarAnimate(float cue);
  // Darkens all of the hub but the chest, until the first timed reward has been taken.
  virtual void SXAWRD_showLsardndGetTimeRewardPrompt(float delay);

  // The page has no panel of its own for the back key or a tab to close.
  virtual bool SXAWRD_getLsardndIsShowDialog() const { return false; }
  virtual void SXAWRD_closeLsardndIsShowDialog(float /*seconds*/) {}

  // A box that is not full stays untouchable.
  virtual void SXAWRD_setLsardndButtonTouch(bool on);
  virtual void SXAWRD_checkLsardndBtnIsCanTouch(float cue);
  virtual void SXAWRD_checkLsardndStarBtnIsCanTouch(float cue);
  virtual void SXAWRD_clickLsardndButton(engine::Object* sender);
  virtual void SXAWRD_clickLsardndStartButton(float delay);

  // The shapes of the buttons: round, wide, and the level button with its title.
  virtual void SXAWRD_setLsardndYuanButton(engine::Button* button, const std::string& image, bool withLight);
  virtual void SXAWRD_setLsardndFangButton(engine::Button* button, const std::string& image, bool imageLeft);
  virtual void SXAWRD_setLsardndLevelButton();

  // Listeners
  virtual void SXAWRD_upLsardndGiftButton(Vantor::Kesto_Event*) {}
  virtual void SXAWRD_handleLsardndDialogClose(Vantor::Kesto_Event* event);
  virtual void SXAWRD_upLsardndFreeState(Vantor::Kesto_Event* event);
  virtual void SXAWRD_upLsardndMainBg(Vantor::Kesto_Event* event);
  virtual void SXAWRD_upLsardndThemeState(Vantor::Kesto_Event*) {}
  virtual void SXAWRD_upLsardndGetRewardState(Vantor::Kesto_Event* event);

  // The timed chest's two states: counting down, and ready to be opened.
  virtual void SXAWRD_beginLsardndGetTimeRewardWait(Vantor::Kesto_State* state);
  virtual void SXAWRD_updateLsardndGetTimeRewardWait(Vantor::Kesto_State* state, float seconds);
  virtual void SXAWRD_endLsardndGetTimeRewardWait(Vantor::Kesto_State*) {}
  virtual void SXAWRD_beginLsardndGetTimeRewardComplete(Vantor::Kesto_State* state);
  virtual void SXAWRD_updateLsardndGetTimeRewardComplete(Vantor::Kesto_State* state, float seconds);
  virtual void SXAWRD_endLsardndGetTimeRewardComplete(Vantor::Kesto_State*) {}

 private:
  // A wide button that shows a gauge until it is full, and "open" after that.
  struct Box {
    engine::Button* button;
    engine::Text* text;
    engine::ImageView* track;
    engine::LoadingBar* bar;

    void showGauge(bool shown) const;
    // Also switches the button, and starts or stops its picture's wobble.
    void setFull(bool full) const;
  };
  static constexpr const char* kPictureName = "TAG_BUTTON_IMAGE_GIFT";
  static constexpr int kGaugeIconTag = 2;

  // main_page.cpp
  void listen();
  void wireButton(engine::Button* button);

  // main_page_buttons.cpp
  engine::Button* addButton(const char* name);
  void addTimedChest();
  void addStarBox();
  static Box addGauge(engine::Button* button, float shareOfWidth, const char* icon, float iconX);

  // main_page_chest.cpp
  void createChestStates();
  Box timedChest() const {
    return {m_pButtonTimeReward, m_pTextTimeReward, m_pImageTimeRewardBar, m_pBarTimeReward};
  }
  void showCountdown();

  // main_page_progress.cpp
  Box starBox() const { return {m_pButtonStar, m_pTextStar, m_pImageStarBar, m_pBarStar}; }
  static int stageBeforeLastLevel();
  void showStage(int stage);
  void levelUp();
  void flyStar(int index, int count, float delay);

  static constexpr const char* m_sGetTimeRewardWait = "GetTimeRewardWait";
  static constexpr const char* m_sGetTimeRewardComplete = "GetTimeRewardComplete";

  SORVEK_UISelectLevel* m_pSelectLevel = nullptr;
  engine::Widget* m_pRootWidget = nullptr;
  engine::Widget* m_pPanelMain = nullptr;
  engine::ImageView* m_pImageBg = nullptr;
  engine::Button* m_pButtonFree = nullptr;
  engine::Button* m_pButtonBuildMap = nullptr;
  engine::Button* m_pButtonDebugAds = nullptr;

  engine::Button* m_pButtonStart = nullptr;
  int m_nShowStage = 1;  // the number that it shows

  engine::Button* m_pButtonTimeReward = nullptr;
  engine::Text* m_pTextTimeReward = nullptr;
  engine::ImageView* m_pImageTimeRewardBar = nullptr;
  engine::LoadingBar* m_pBarTimeReward = nullptr;
  Vantor::Kesto_StateManager m_cStateManager;
  screens::Spotlight* m_pTimeRewardGuide = nullptr;  // a child of the hub while the prompt shows

  engine::Button* m_pButtonStar = nullptr;
  engine::Text* m_pTextStar = nullptr;
  engine::ImageView* m_pImageStarBar = nullptr;
  engine::LoadingBar* m_pBarStar = nullptr;
};
