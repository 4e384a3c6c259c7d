#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/events.h"
#include "framework/state_manager.h"
#include "framework/ui_layer.h"
#include "screens/play/widget_types.h"

class SORVEK_UIGift;
class SORVEK_WidgetMain;
class SORVEK_WidgetTask;

namespace engine {
class ListView;
class PageView;
enum class ScrollEvent;
}  // namespace engine

namespace screens {
class LayoutFile;
class LevelsPage;
class ListPage;
}  // namespace screens

// Where the player comes from, which decides what the hub shows first.
enum class SelectLevelSceneState : int { StartUp, Quit, LevelEnd, Win, Retry };

// The screen between levels: a top bar, three pages side by side, and a tab for each of them. A state
// machine runs what the hub does by itself after opening; the player has it only in "SceneWait".
// The node pointers own nothing: they point into the hub's own tree.
class SORVEK_UISelectLevel : public Vantor::Kesto_UILayer, public Vantor::Kesto_EventDelegate {
 public:
  // The pages and their tabs, from left to right.
  enum Page : int { LevelsPage, MainPage, TaskPage, PageCount };

  static SORVEK_UISelectLevel* create(SelectLevelSceneState entry);

  explicit SORVEK_UISelectLevel(SelectLevelSceneState entry) : m_eSceneState(entry) {}
  bool init() override;
  void update(float seconds) override;
  void SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) override;

  // Opens the ready dialog for the active level.
  void SXAWRD_clickLsardndLevelButton(engine::Object* sender);
  // Switches the buttons of the two bars, all but `except`.
  void SXAWRD_setLsardndTouchState(engine::Node* except, bool on);
  // Switches paging, the coin counter and the main page's buttons; with `all`, the bars' buttons too.
  void SXAWRD_setLsardndPageViewCanTouch(bool can, bool all);
  // Rolls the coin counter on by `amount`. The save record is not touched.
  void SXAWRD_addLsardndUICoin(std::int64_t amount, float seconds);

  // The pages' lists and the page view take no touches themselves: the hub decides which a drag is for.
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

  // False when a layout lacks a widget.
  virtual bool SXAWRD_initLsardndBtnInfo();
  virtual void SXAWRD_onLsardndEnterCallback();
  virtual void SXAWRD_onLsardndExitCallback();

  virtual Vantor::Kesto_StateManager* SXAWRD_getLsardndStateManager() const { return m_pStateManager.get(); }
  virtual std::string SXAWRD_getLsardndNowStateName() const;
  virtual Vantor::Kesto_State* SXAWRD_getLsardndNowState() const;

  // The player's turn.
  virtual void SXAWRD_beginLsardndSceneWait(Vantor::Kesto_State* state);
  virtual void SXAWRD_updateLsardndSceneWait(Vantor::Kesto_State* state, float seconds);
  virtual void SXAWRD_endLsardndSceneWait(Vantor::Kesto_State* state);
  // The daily bonus when it is due, or the warning that there is no network time to tell by.
  virtual void SXAWRD_beginLsardndSceneShowDaily(Vantor::Kesto_State* state);
  virtual void SXAWRD_updateLsardndSceneShowDaily(Vantor::Kesto_State* state, float seconds);
  virtual void SXAWRD_endLsardndSceneShowDaily(Vantor::Kesto_State*) {}
  // The stars of a won level fly into the star box.
  virtual void SXAWRD_beginLsardndSceneShowAddStar(Vantor::Kesto_State* state);
  virtual void SXAWRD_updateLsardndSceneShowAddStar(Vantor::Kesto_State*, float) {}
  virtual void SXAWRD_endLsardndSceneShowAddStar(Vantor::Kesto_State*) {}
  // Leads straight on to the ready dialog.
  virtual void SXAWRD_beginLsardndSceneShowRetryGame(Vantor::Kesto_State* state);
  virtual void SXAWRD_updateLsardndSceneShowRetryGame(Vantor::Kesto_State* state, float seconds);
  virtual void SXAWRD_endLsardndSceneShowRetryGame(Vantor::Kesto_State*) {}
  // The ready dialog is open.
  virtual void SXAWRD_beginLsardndSceneGoToGame(Vantor::Kesto_State* state);
  virtual void SXAWRD_updateLsardndSceneGoToGame(Vantor::Kesto_State* state, float seconds);
  virtual void SXAWRD_endLsardndSceneGoToGame(Vantor::Kesto_State*) {}
  // The first timed reward is due, and nothing else can be touched until it is taken.
  virtual void SXAWRD_beginLsardndSceneGetTimeReward(Vantor::Kesto_State* state);
  virtual void SXAWRD_updateLsardndSceneGetTimeReward(Vantor::Kesto_State* state, float seconds);
  virtual void SXAWRD_endLsardndSceneGetTimeReward(Vantor::Kesto_State* state);

 private:
  enum class TouchMode {
    Undecided,  // the next move decides
    Paging,
    Scrolling,
    Held,  // began before the last gesture had settled, so its release is no tap
  };

  // hub.cpp
  bool buildPages();
  void SXAWRD_upLsardndGameLanguage();
  void SXAWRD_handleLsardndDialogClose(Vantor::Kesto_Event* event);
  void goBack();

  // hub_states.cpp
  void createStates();
  void startFirstState();
  const char* restingState() const;

  // hub_top_bar.cpp
  void buildTopBar(screens::LayoutFile& layout);
  void buildCoinCounter(engine::Widget& plate);
  void SXAWRD_upLsardndUserCoin();
  void SXAWRD_upLsardndUICoin(float seconds);
  void SXAWRD_setLsardndUICoin(std::int64_t coins);
  void flyRewardsToCounter(const SORVEK_UIGift& gift);

  // hub_tabs.cpp
  void buildTabs(screens::LayoutFile& layout);
  void nameTabs();
  void SXAWRD_upLsardndPageViewSelect(int selected, bool animate);
  void SXAWRD_upLsardndTaskRemind();
  void pressTab(int tab);
  void followPages(engine::ScrollEvent event);

  // hub_touch.cpp
  screens::ListPage* listPage(long index) const;
  bool isLastGestureUnsettled() const;
  void abandonTouch();

  static constexpr const char* m_sSceneWait = "SceneWait";
  static constexpr const char* m_sSceneShowDaily = "SceneShowDaily";
  static constexpr const char* m_sSceneShowAddStar = "SceneShowAddStar";
  static constexpr const char* m_sSceneShowRetryGame = "SceneShowRetryGame";
  static constexpr const char* m_sSceneGoToGame = "SceneGoToGame";
  static constexpr const char* m_sSceneGetTimeReward = "SceneGetTimeReward";

  const SelectLevelSceneState m_eSceneState;
  const std::unique_ptr<Vantor::Kesto_StateManager> m_pStateManager =
      std::make_unique<Vantor::Kesto_StateManager>();
  engine::Widget* m_pRootWidget = nullptr;

  engine::Widget* m_pPanelTop = nullptr;
  engine::Button* m_pButtonSetting = nullptr;
  engine::Button* m_pButtonMoreGame = nullptr;
  engine::Button* m_pButtonCoin = nullptr;
  engine::Label* m_pTextCoin = nullptr;
  std::int64_t m_nShowCoin = 0;
  std::int64_t m_nTargetCoin = 0;
  std::int64_t m_nCoinSpeed = 0;  // coins a second; 0 at rest

  engine::PageView* m_pPageView = nullptr;
  screens::LevelsPage* m_pWidgetLevels = nullptr;
  SORVEK_WidgetMain* m_pWidgetMain = nullptr;
  SORVEK_WidgetTask* m_pWidgetTask = nullptr;

  bool m_bIsPageViewCanTouch = true;
  bool followsTouch_ = false;
  TouchMode m_nTouchMode = TouchMode::Undecided;  // of the current or the last touch
  screens::ListPage* touchedPage_ = nullptr;      // both null on the main page
  engine::ListView* m_pTouchListView = nullptr;

  engine::Widget* m_pPanelBottom = nullptr;
  engine::ImageView* m_pImageSelectBg = nullptr;  // the highlight; its user number is the chosen tab
  engine::Vec2 m_cSelectBgPosition{0, 0};         // where it was when the last touch began
  engine::ImageView* m_pImageLine1 = nullptr;
  engine::ImageView* m_pImageLine2 = nullptr;
  std::array<engine::Button*, PageCount> m_pButtonSelect{};
  std::array<engine::ImageView*, PageCount> m_pImageSelect{};
  int raisedTab_ = MainPage;  // lags behind the chosen tab while the pages slide
};
