/*
 * Builds the display from a layout file: fits its panels to the screen, keeps the widgets it looks
 * up in members, and wires clicks to the board or to a dialog. The steps in init depend on their
 * order: panels come first, corner buttons before the props that are fitted between them, and the
 * first redraws last. Look-ups share one LayoutFile, so a single question at the end tells whether
 * a widget was missing. The coins shown come from the save record, read during the set-up and
 * again in onEnter.
 */
#include <string>

#include "data/constants.h"
#include "data/save_record.h"
#include "engine/render/color_layer.h"
#include "engine/render/radial_progress.h"
#include "engine/scene/stage.h"
#include "engine/ui/atlas_text.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "play/game_play.h"
#include "screens/hub/free_ladder.h"
#include "screens/play/dressing.h"
#include "screens/play/hud.h"
#include "screens/play/layout_file.h"
#include "screens/play/navigation.h"
#include "screens/play/settings_dialog.h"
#include "screens/play/ui_tools.h"

using engine::Vec2;
using screens::Font;
using screens::LayoutFile;
using Common = SORVEK_CommonData;

namespace {

using BoardCallback = void (SORVEK_GamePlay::*)(engine::Object* sender);

constexpr engine::Color kVeilColor{24, 52, 49, 0};
constexpr float kVeilOverhang = 100;
constexpr float kTopMargin = 30;
constexpr float kBottomMargin = 50;
constexpr float kPropsMargin = 40;

constexpr char kLayoutFile[] = "UIGamePlay.csb";

// Touch is switched on here because debug clicks go to pictures too. The handler keeps the raw
// board pointer, so the board must outlive the widget.
void clickCalls(engine::Widget* widget, SORVEK_GamePlay* board, BoardCallback callback) {
  widget->setTouchEnabled(true);
  widget->whenTouched(SORVEK_UITools::SXAWRD_playLsardndButtonEffect);
  widget->whenClicked([board, callback](engine::Widget* sender) { (board->*callback)(sender); });
}

void debugClickCalls(engine::Widget* widget, SORVEK_GamePlay* board, BoardCallback callback) {
  if (Common::m_bIsDebug) clickCalls(widget, board, callback);
}

// Takes no parameters, so that it can be handed to screens::wire as it is.
template <class Dialog>
void openOverPausedBoard() {
  if (!screens::isAnyDialogOpen()) screens::openDialog(Dialog::create(), screens::Behind::Pauses);
}

engine::RadialProgress* addRing(engine::Node& plate, const char* frame, int z, float percent) {
  auto* ring = engine::create<engine::RadialProgress>(engine::spriteFrames().frame(frame));
  ring->setReversed(true);
  ring->setPercent(percent);
  ring->setPosition(plate.size().centre());
  plate.addChild(ring, z);
  return ring;
}

}  // namespace

SORVEK_UIGamePlay* SORVEK_UIGamePlay::create(SORVEK_GamePlay* board) {
  return engine::initialised(new SORVEK_UIGamePlay(board));
}

bool SORVEK_UIGamePlay::init() {
  if (!Kesto_UILayer::init()) return false;
  listen();
  addBackdrop();

  LayoutFile layout(kLayoutFile, *this, 0);
  placePanels(layout);
  setUpTopPanel(layout);
  setUpCornerButtons(layout);
  setUpProps(layout);
  if (!layout.isComplete()) return false;

  // The set-up dresses the undo price and the three stock counts with empty text, so these first
  // redraws must follow the look-ups.
  SXAWRD_upLsardndReverseCoins();
  SXAWRD_upLsardndGivePromptCoins();
  SXAWRD_upLsardndGiveBombCoins();
  SXAWRD_upLsardndGiveShuffleCoins();
  SXAWRD_upLsardndGameLanguage(nullptr);
  return true;
}

void SORVEK_UIGamePlay::addBackdrop() {
  const engine::Rect visible = engine::stage().visibleRect();
  m_pBgImage = engine::make<engine::ImageView>(engine::Picture::file("GameBg.jpg"));
  m_pBgImage->setPosition(visible.centre());
  addChild(m_pBgImage, -2);

  // The veil reaches 100 beyond each edge: a visible area of 1080 by 1920 gives 1280 by 2120, and
  // moving the origin back by 100 keeps it centred.
  m_pBgColorLayer = engine::create<engine::ColorLayer>(
      kVeilColor,
      engine::Size{visible.size.width + 2 * kVeilOverhang, visible.size.height + 2 * kVeilOverhang});
  m_pBgColorLayer->setPosition(visible.origin - kVeilOverhang);
  addChild(m_pBgColorLayer, -1);
}

void SORVEK_UIGamePlay::placePanels(LayoutFile& layout) {
  const engine::Size visible = engine::stage().visibleRect().size;
  m_pRootWidget = layout.root();
  m_pAnimationRoot = layout.find("Panel_Root");
  m_pAnimationRoot->setSize(visible);

  m_pPanelTop = layout.find("Panel_Top");
  m_pPanelBottom = layout.find("Panel_Bottom");
  for (engine::Widget* panel : {m_pPanelTop, m_pPanelBottom}) {
    panel->setSize({visible.width, panel->height()});
    layout.find("Image_Bg", panel)->setX(visible.width / 2);
  }
  const float notch = SORVEK_UITools::SXAWRD_getLsardndAdjustPoint().y;
  // The panel is placed by its lower edge: with a visible height of 1920, a panel of 300 and a
  // notch of 60, it goes to 1560.
  m_pPanelTop->setPosition(0, visible.height - m_pPanelTop->height() - notch);
  // At this point the layout's root, the animation root and the two panels are set, while
  // m_pBannerLayer and the button members are still null.
  SXAWRD_upLsardndAdsInfo(nullptr);

  const engine::Size banner{visible.width, SORVEK_UITools::SXAWRD_getLsardndBannerHeight()};
  m_pBannerLayer = engine::create<engine::ColorLayer>(engine::kBlack, banner);
  m_pAnimationRoot->addChild(m_pBannerLayer, 10);
}

void SORVEK_UIGamePlay::setUpTopPanel(LayoutFile& layout) {
  engine::Widget* info = layout.find("Image_Info", m_pPanelTop);
  // Positions refer to the centre, hence the half width: a plate 400 wide gets x 230 and a left
  // edge at 30. The target picture mirrors this at the right end of the panel.
  info->setX(info->width() / 2 + kTopMargin);
  setUpCoins(layout, info);
  setUpScore(layout, info);
  setUpComboRing(layout);
  m_pImageTarget = layout.find<engine::ImageView>("Image_Target", m_pPanelTop);
  m_pImageTarget->setX(m_pPanelTop->width() - kTopMargin - m_pImageTarget->width() / 2);

  debugClickCalls(info, m_pGamePlay, &SORVEK_GamePlay::SXAWRD_debugLsardndIsShowNoClickInfo);
  debugClickCalls(m_pImageBatter, m_pGamePlay, &SORVEK_GamePlay::SXAWRD_debugLsardndShowWin);
  debugClickCalls(m_pImageTarget, m_pGamePlay, &SORVEK_GamePlay::SXAWRD_debugLsardndShowFalse);
}

void SORVEK_UIGamePlay::setUpCoins(LayoutFile& layout, engine::Widget* info) {
  m_pImageCoinBg = layout.find<engine::ImageView>("Image_Coin_Bg", info);
  m_pImageCoinBg->setPosition(info->size().centre() + Vec2{0, 40});
  m_pImageCoinBg->setTouchEnabled(true);
  m_pImageCoinBg->whenClicked([](engine::Widget*) { openOverPausedBoard<SORVEK_UIFree>(); });
  m_pButtonBuyCoin = layout.find<engine::Button>("Button_BuyCoin", m_pImageCoinBg);
  screens::wire(m_pButtonBuyCoin, openOverPausedBoard<SORVEK_UIFree>);

  m_pImageCoin = layout.find<engine::ImageView>("Image_Coin", m_pImageCoinBg);
  m_pImageCoin->setScale(0.7f);
  m_pLabelCoin = layout.find<engine::Text>("Label_Coin", m_pImageCoinBg);
  // Reads the record into m_nCoin, which the dressing below uses, and writes to m_pLabelCoin, so
  // it belongs between the look-up and the dressing.
  showSavedCoins();
  screens::dress(m_pLabelCoin, screens::withThousands(m_nCoin),
                 {Font::Numbers, Common::m_sTextInfoIDCoinInGamePlay, 42});
}

// Shown and target values are made equal and the speed zero, so a count in progress ends at the
// saved amount at once.
void SORVEK_UIGamePlay::showSavedCoins() {
  m_nShowCoin = m_nCoin = saveRecord().SXAWRD_getLsardndCurrentCoin();
  m_nCoinSpeed = 0;
  m_pLabelCoin->setText(screens::withThousands(m_nCoin));
}

void SORVEK_UIGamePlay::onEnter() {
  Kesto_UILayer::onEnter();
  // The board is built before its start is paid for, and a start can cost coins.
  showSavedCoins();
}

void SORVEK_UIGamePlay::setUpScore(LayoutFile& layout, engine::Widget* info) {
  engine::Widget* meters = layout.find("Image_ProgressAndBatter", info);
  meters->setPosition(info->size().centre() - Vec2{0, 30});
  m_pLabelBatter = layout.find<engine::Text>("Label_Bei", meters);
  m_pLabelBatter->setPosition(meters->size().centre() + Vec2{0, 30});
  screens::dress(m_pLabelBatter, "x1", {Font::Numbers, Common::m_sTextInfoIDBatterInGamePlay, 80});

  m_pProgressBarStar = layout.find<engine::LoadingBar>("ProgressBarStar", meters);
  m_pProgressBarStar->setPercent(0);
  for (int i = 0; i < kStarCount; ++i) {
    m_pAtlasStar[i] = layout.find<engine::AtlasText>("AtlasLabel_Star" + std::to_string(i + 1), meters);
    m_pAtlasStar[i]->setScale(0.6f);
  }

  m_pLabelScore = layout.find<engine::Text>("Label_Score", info);
  m_pLabelScore->setPosition(40, info->height() / 2 - 70);
  // Until the first score arrives the caption has a blank that the running score does not.
  screens::dress(m_pLabelScore, "Score: 0", {Font::Numbers, Common::m_sTextInfoIDScoreInGamePlay, 42});
}

void SORVEK_UIGamePlay::setUpComboRing(LayoutFile& layout) {
  m_pImageBatter = layout.find<engine::ImageView>("Image_Batter", m_pPanelTop);
  m_pImageBatter->setX(m_pPanelTop->width() / 2);
  m_pImageBatterReward = layout.find<engine::ImageView>("Image_BatterReward", m_pImageBatter);
  m_pImageBatterReward->setZ(10);
  m_pRewardTimer = addRing(*m_pImageBatter, "play_b1.png", 0, 0);
  m_pBatterTimer = addRing(*m_pImageBatter, "top_0.png", 9, 50);
  for (engine::ImageView*& line : m_pRewardLines) {
    line = screens::makePicture("loading_bar3.png", {8, 122});
    // Anchored at its foot and placed at the plate's centre, a line swings around that centre like
    // a clock hand when it is rotated. After this loop the lines still lie on top of one another.
    line->setAnchor({0.5f, 0});
    line->setPosition(m_pImageBatter->size().centre());
    m_pImageBatter->addChild(line, 1);
  }
}

void SORVEK_UIGamePlay::setUpCornerButtons(LayoutFile& layout) {
  m_pButtonSetting = layout.find<engine::Button>("Button_Seting", m_pPanelBottom);
  m_pButtonSetting->setPosition(m_pButtonSetting->width() / 2 + kBottomMargin, 100);
  screens::wire(m_pButtonSetting, openOverPausedBoard<SORVEK_UIGameSetting2>);

  m_pButtonReverse = layout.find<engine::Button>("Button_Reverse", m_pPanelBottom);
  m_pButtonReverse->setPosition(m_pPanelBottom->width() - m_pButtonReverse->width() / 2 - kBottomMargin, 110);
  // Hidden at first, as the flag starts false, but its bounds still mark the right end of the room
  // for the props.
  m_pButtonReverse->setVisible(m_bIsRerveeBtnShow);
  m_pButtonReverse->setZoomsWhenPressed(true);
  clickCalls(m_pButtonReverse, m_pGamePlay, &SORVEK_GamePlay::SXAWRD_reverseLsardndBtnCallBack);
  m_pLabelReversePrice = layout.find<engine::Text>("Label_ReversePrice", m_pButtonReverse);
  screens::dress(m_pLabelReversePrice, {}, {Font::Numbers, Common::m_sTextInfoIDBtnReverseInGamePlay});
}

// PropWidgets holds references, so although it is passed by value, the assignments here fill the
// display's own members.
void SORVEK_UIGamePlay::setUpProp(LayoutFile& layout, engine::Widget* panel, PropWidgets widgets, int price) {
  // The three prop panels are searched for the same names, so each look-up must name its panel to
  // get the right widget.
  widgets.button = layout.find<engine::Button>("Button_Give", panel);
  widgets.button->setVisible(m_bIsShowGiveButton);
  widgets.button->setZoomsWhenPressed(true);
  widgets.badge = layout.find<engine::ImageView>("Image_Count", panel);
  widgets.count = layout.find<engine::Text>("Label_Count", panel);
  widgets.count->setY(widgets.count->position().y + 5);
  screens::dress(widgets.count, {}, {Font::Numbers, Common::m_sTextInfoIDBtnBuyCountInGamePlay});
  widgets.coin = layout.find<engine::ImageView>("Image_Coin", panel);
  widgets.price = layout.find<engine::Text>("Label_Price", panel);
  screens::dress(widgets.price, "x" + std::to_string(price),
                 {Font::Numbers, Common::m_sTextInfoIDBtnBuyPriceInGamePlay, 35});
}

void SORVEK_UIGamePlay::setUpProps(LayoutFile& layout) {
  // Listed from left to right, as they are placed. The references lead to pointers that are still
  // null here; setUpProp fills them. The delays differ by 0.3 seconds, so the buttons do not start
  // to move together.
  const struct {
    engine::Widget* panel;
    PropWidgets widgets;
    int price;
    BoardCallback use;
    float firstWiggle;
  } props[] = {
      {layout.find("Panel_GiveBomb"), bombWidgets(), Common::m_nGameGiveBombPrice,
       &SORVEK_GamePlay::SXAWRD_giveLsardndBombBtnCallBack, 0.7f},
      {layout.find("Panel_GivePrompt"), hintWidgets(), Common::m_nGameGivePromptPrice,
       &SORVEK_GamePlay::SXAWRD_giveLsardndPromptBtnCallBack, 1},
      {layout.find("Panel_GiveReshuffle"), reshuffleWidgets(), Common::m_nGameGiveReshufflePrice,
       &SORVEK_GamePlay::SXAWRD_giveLsardndReshuffleCallBack, 1.3f},
  };

  // The props share the room between the two corner buttons equally.
  const float left = m_pButtonSetting->bounds().right();
  const float right = m_pButtonReverse->bounds().left();
  // With a panel of 1080 and corner buttons 120 wide, left is 170 and right 910: (740 - 80) / 3
  // gives slots of 220, with centres at 320, 540 and 760.
  const float slot = (right - left - 2 * kPropsMargin) / std::size(props);
  float centre = left + kPropsMargin + slot / 2;
  for (const auto& prop : props) {
    prop.panel->setPosition(centre - prop.panel->width() / 2, 20);
    centre += slot;
    setUpProp(layout, prop.panel, prop.widgets, prop.price);
    // The button pointer is set only by setUpProp, so wiring it any earlier would pass null.
    clickCalls(prop.widgets.button, m_pGamePlay, prop.use);
    SXAWRD_playLsardndButtonAnimaiton(prop.widgets.button, prop.firstWiggle);
  }

  // Each line ends halfway across the gap between a corner button and the nearest prop: a button
  // edge at 170 and a panel starting at 230 put this one's right edge at 200.
  engine::Widget* leftLine = layout.find("Image_vLine1");
  leftLine->setAnchor({1, 0.5f});
  leftLine->setX((left + props[0].panel->bounds().left()) / 2);
  engine::Widget* rightLine = layout.find("Image_vLine2");
  rightLine->setAnchor({0, 0.5f});
  rightLine->setX((props[2].panel->bounds().right() + right) / 2);
}

// The order must match the fields of PropWidgets. Two of them are pictures and two are texts, so a
// swapped pair would still compile and show the stock where the price belongs.
SORVEK_UIGamePlay::PropWidgets SORVEK_UIGamePlay::bombWidgets() {
  return {m_pButtonGiveBomb, m_pImageCountBomb, m_pLabelCountBomb, m_pImageCoinBomb, m_pLabelPriceBomb};
}

SORVEK_UIGamePlay::PropWidgets SORVEK_UIGamePlay::hintWidgets() {
  return {m_pButtonGivePrompt, m_pImageCountPrompt, m_pLabelCountPrompt, m_pImageCoinPrompt,
          m_pLabelPricePrompt};
}

SORVEK_UIGamePlay::PropWidgets SORVEK_UIGamePlay::reshuffleWidgets() {
  return {m_pButtonGiveReshuffle, m_pImageCountReshuffle, m_pLabelCountReshuffle, m_pImageCoinReshuffle,
          m_pLabelPriceReshuffle};
}
