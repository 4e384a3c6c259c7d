#pragma once

#include <array>
#include <deque>
#include <string>

#include "framework/events.h"
#include "framework/ui_layer.h"
#include "screens/play/combo_reward.h"
#include "screens/play/widget_types.h"

class SORVEK_GamePlay;

namespace screens {
class LayoutFile;
}

// The heads-up display of a level: backdrop, coins, score and stars, the combo meter with its rewards, and
// the buttons of play. It is a child of the board, which updates it. Times are in seconds.
//
// hud_layout.cpp builds it, hud.cpp holds counters and buttons, combo.cpp the combo's rules and undo,
// and combo_effects.cpp what the combo shows.
class SORVEK_UIGamePlay : public Vantor::Kesto_UILayer, public Vantor::Kesto_EventDelegate {
 public:
  static constexpr int kStarCount = 3;

  static SORVEK_UIGamePlay* create(SORVEK_GamePlay* board);
  explicit SORVEK_UIGamePlay(SORVEK_GamePlay* board) : m_pGamePlay(board) {}
  bool init() override;
  void update(float seconds) override;

  // Pales and darkens the backdrop as the level begins.
  void SXAWRD_playLsardndBackAnimaiton(float delay);
  engine::Widget* SXAWRD_getLsardndAnimationRoot() const { return m_pAnimationRoot; }

  // Counters. They only show; the save record and the level state keep the values. Setting the score
  // also settles the level's stars.

  void SXAWRD_initLsardndScoreStar(const std::array<int, kStarCount>& thresholds);
  void SXAWRD_addLsardndCoins(const int& delta, float unused = 0);
  void SXAWRD_setLsardndCoins(const int& value, bool animate);
  void SXAWRD_setLsardndScore(const int& value, bool animate);
  void SXAWRD_setLsardndCoinsPlayAnimation(const int& value) { SXAWRD_setLsardndCoins(value, true); }
  void SXAWRD_setLsardndScorePlayAnimation(const int& value) { SXAWRD_setLsardndScore(value, true); }
  void SXAWRD_upLsardndUserCoin(engine::Object* sender);

  // Buttons

  // `keep` stays touchable.
  void SXAWRD_setLsardndCanTouch(bool enable, engine::Widget* keep);
  void SXAWRD_showLsardndReverseButton(const bool& show);
  bool SXAWRD_getLsardndIsRerveeBtnShow() const { return m_bIsRerveeBtnShow; }
  // Each redraws one prop: its stock, or its price when there is none.
  void SXAWRD_upLsardndReverseCoins();
  void SXAWRD_upLsardndGiveBombCoins();
  void SXAWRD_upLsardndGivePromptCoins();
  void SXAWRD_upLsardndGiveShuffleCoins();
  void SXAWRD_upLsardndGameLanguage(engine::Object* sender);
  void SXAWRD_upLsardndAdsInfo(engine::Object* sender);

  // The combo meter

  // The level's first rewards, separated by commas: A coins, B bomb, C hint, a number for a random one,
  // any other letter light-up. An empty list draws a pair.
  void SXAWRD_initLsardndBatterRewards(const std::string& list);
  // Pays one move's coins and score, with a burst of coins at `from` after the delay.
  bool SXAWRD_addLsardndBatterCoin(engine::Vec2 from, bool raiseLevel, const float& delay, bool halfScore,
                                   bool showScore, bool playSound);
  // One step toward the current reward; true when it was the last.
  bool SXAWRD_addLsardndBatter(float delay);
  bool SXAWRD_resetLsardndBatter();
  // Takes back one combo record of the undo history.
  void SXAWRD_reverseLsardndBatter(const std::string& record);
  // The queue grows as far as it is asked.
  const SORVEK_BatterRewardInfo& SXAWRD_getLsardndBatterRewardInfo(const int& index);

  // What an undo must bring back.
  struct ComboState {
    int level, steps, rewardIndex;
    float secondsLeft;
  };
  ComboState comboState() const {
    return {m_nBatterLevel, m_nBatterRewardCount, m_nBatterRewardIndex, m_fBatterTime};
  }

 protected:
  void onEnter() override;

 private:
  friend class SORVEK_GamePlay;

  static constexpr int kRewardLineCount = 9;
  static constexpr float kAtOnce = -1;  // as the delay of the reward picture's change

  // The five widgets of one prop, so that one function serves all three props.
  struct PropWidgets {
    engine::Button*& button;
    engine::ImageView*& badge;
    engine::Text*& count;
    engine::ImageView*& coin;
    engine::Text*& price;
  };
  PropWidgets bombWidgets();
  PropWidgets hintWidgets();
  PropWidgets reshuffleWidgets();

  // hud_layout.cpp
  void addBackdrop();
  void placePanels(screens::LayoutFile& layout);
  void setUpCoins(screens::LayoutFile& layout, engine::Widget* info);
  void showSavedCoins();
  void setUpScore(screens::LayoutFile& layout, engine::Widget* info);
  void setUpComboRing(screens::LayoutFile& layout);
  void setUpTopPanel(screens::LayoutFile& layout);
  void setUpCornerButtons(screens::LayoutFile& layout);
  void setUpProp(screens::LayoutFile& layout, engine::Widget* panel, PropWidgets widgets, int price);
  void setUpProps(screens::LayoutFile& layout);

  // hud.cpp
  void listen();
  void grantVideoBomb();
  void SXAWRD_upLsardndCoin(float seconds);
  void SXAWRD_upLsardndScore(float seconds);
  void SXAWRD_setLsardndCoinUI(const int& value);
  void SXAWRD_setLsardndScoreUI(const int& score, const int& old);
  int starsFor(int score) const;
  float starBarPercent(int score) const;
  static void showStock(PropWidgets widgets, int stock);
  void SXAWRD_playLsardndButtonAnimaiton(engine::Node* button, float delay);

  // combo.cpp
  void queueReward(SORVEK_BatterRewardType type);
  SORVEK_BatterRewardType rewardFor(const std::string& token) const;
  SORVEK_BatterRewardType drawReward() const;
  void runComboCountdown(float seconds);
  void SXAWRD_batterLsardndRewardComplete(const SORVEK_BatterRewardInfo& reward, float delay);
  void giveCoinReward(engine::Vec2 from, int rate, float delay);
  void giveTileReward(SORVEK_BatterRewardType type, engine::Vec2 from, int rate, float delay);
  int SXAWRD_getLsardndRewardRate(const SORVEK_BatterRewardInfo& /*reward*/) const { return 1; }
  void record(SORVEK_RECORD_BATTER_TYPE kind, int coins, int score);
  std::string SXAWRD_getLsardndRecordParm(SORVEK_RECORD_BATTER_TYPE kind, int coins, int score) const;
  SORVEK_RECORD_BATTER_TYPE SXAWRD_parseLsardndRecordParm(const std::string& text);
  void SXAWRD_reverseLsardndAddBatter();
  void SXAWRD_reverseLsardndAddBatterCoin();
  void SXAWRD_reverseLsardndResetBatter();

  // combo_effects.cpp
  void SXAWRD_upLsardndUIBatterCount();
  void SXAWRD_upLsardndBatterRewardInfo();
  std::string SXAWRD_getLsardndBatterRewardImage();
  float SXAWRD_playLsardndBatterImageMoveAnimation(float delay);
  float SXAWRD_playLsardndAddBatterAnimation(int coins, engine::Vec2 from, const float& delay, bool showScore,
                                             bool announceCombo = true);
  float SXAWRD_playLsardndGiveCoinAnimation(engine::Vec2 from, const int& count, const float& delay);
  engine::Action* showPayment(bool withScore);

  SORVEK_GamePlay* m_pGamePlay;

  engine::ImageView* m_pBgImage = nullptr;
  engine::ColorLayer* m_pBgColorLayer = nullptr;
  engine::ColorLayer* m_pBannerLayer = nullptr;
  engine::Widget* m_pRootWidget = nullptr;
  engine::Widget* m_pAnimationRoot = nullptr;
  engine::Widget* m_pPanelTop = nullptr;
  engine::Widget* m_pPanelBottom = nullptr;
  engine::ImageView* m_pImageTarget = nullptr;  // the board fills it

  engine::ImageView* m_pImageCoinBg = nullptr;
  engine::ImageView* m_pImageCoin = nullptr;
  engine::Text* m_pLabelCoin = nullptr;
  engine::Button* m_pButtonBuyCoin = nullptr;
  int m_nShowCoin = 0;
  int m_nCoin = 0;
  int m_nCoinSpeed = 0;  // a second

  engine::Text* m_pLabelScore = nullptr;
  engine::LoadingBar* m_pProgressBarStar = nullptr;
  std::array<engine::AtlasText*, kStarCount> m_pAtlasStar{};
  std::array<int, kStarCount + 1> m_nStarScore{1000, 2000, 3000, 4000};
  int m_nShowScore = 0;
  int m_nScore = 0;
  int m_nScoreSpeed = 0;  // a second

  engine::Button* m_pButtonSetting = nullptr;
  engine::Button* m_pButtonReverse = nullptr;
  engine::Text* m_pLabelReversePrice = nullptr;
  bool m_bIsRerveeBtnShow = false;

  bool m_bIsShowGiveButton = true;
  engine::Button *m_pButtonGiveBomb{}, *m_pButtonGivePrompt{}, *m_pButtonGiveReshuffle{};
  engine::ImageView *m_pImageCountBomb{}, *m_pImageCountPrompt{}, *m_pImageCountReshuffle{};
  engine::Text *m_pLabelCountBomb{}, *m_pLabelCountPrompt{}, *m_pLabelCountReshuffle{};
  engine::ImageView *m_pImageCoinBomb{}, *m_pImageCoinPrompt{}, *m_pImageCoinReshuffle{};
  engine::Text *m_pLabelPriceBomb{}, *m_pLabelPricePrompt{}, *m_pLabelPriceReshuffle{};

  engine::Text* m_pLabelBatter = nullptr;
  engine::ImageView* m_pImageBatter = nullptr;
  engine::ImageView* m_pImageBatterReward = nullptr;
  engine::RadialProgress* m_pBatterTimer = nullptr;
  engine::RadialProgress* m_pRewardTimer = nullptr;
  std::array<engine::ImageView*, kRewardLineCount> m_pRewardLines{};
  std::deque<SORVEK_BatterRewardInfo> m_dequeBatterRewards;
  int m_nBatterRewardIndex = 0;
  int m_nBatterRewardCount = 0;  // steps toward the current reward
  int m_nBatterLevel = 0;
  float m_fBatterTime = 0;           // until the combo lapses
  bool m_bIsHaveCoinReward = false;  // a level after the first offers coins only once
};
