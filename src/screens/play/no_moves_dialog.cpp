/*
 * Builds the choice offered over a stuck board and carries out what the player picks. Set-up wires
 * each button and draws two props from constant tables; the click handlers charge by the same
 * tables. The button handlers first ask isDecided(), and a choice that goes through sets closing_
 * in closeAtOnce(), so the dialog is settled once. Stock and coins live in the save record and the
 * count of videos in the level state; after a paid choice the board's state manager takes over.
 */
#include "screens/play/no_moves_dialog.h"

#include <utility>

#include "board/tile.h"
#include "core/tools.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "data/sounds.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "framework/state_manager.h"
#include "framework/ui_manager.h"
#include "play/game_play.h"
#include "screens/play/dressing.h"
#include "screens/play/feedback.h"
#include "screens/play/hud.h"
#include "screens/play/layout_file.h"
#include "screens/play/level_end_dialog.h"
#include "screens/play/navigation.h"
#include "screens/play/ui_tools.h"

using screens::Font;
using Common = SORVEK_CommonData;

namespace {

constexpr int kTitleSize = 52;

// A prop that gets the board going again: from the stock, or else for coins.
struct Remedy {
  const char* icon;
  screens::Look look;
  int price;
  // Pointers to members let each table row name its own counter, so showRemedy() and payFor()
  // serve both props without asking which one they have.
  int (SORVEK_UserData::*getStock)() const;
  void (SORVEK_UserData::*addStock)(int);
  float priceShift;  // sideways, once the price is lined up with its pictures

  // Read from the save at each call, so payFor() goes by the stock at the moment of the tap and
  // not by the one drawn earlier.
  int stock() const { return (saveRecord().*getStock)(); }
};

constexpr Remedy kBomb{"poker_gold_small-02.png",
                       {Font::Words, Common::m_sTextInfoIDBtnBombInGameOver, kTitleSize},
                       Common::m_nGameGiveBombPrice,
                       &SORVEK_UserData::SXAWRD_getLsardndPropsBombCount,
                       &SORVEK_UserData::SXAWRD_addLsardndPropsBombCount,
                       -10};
constexpr Remedy kReshuffle{"poker_shell02.png",
                            {Font::Numbers, Common::m_sTextInfoIDBtnReshuffleInGameOver, kTitleSize},
                            Common::m_nGameGiveReshufflePrice,
                            &SORVEK_UserData::SXAWRD_getLsardndPropsReshuffleCount,
                            &SORVEK_UserData::SXAWRD_addLsardndPropsReshuffleCount,
                            0};

// Returns the icon it was given, so that a call can stand inside a list of nodes to line up.
engine::Node* addIcon(engine::Button* button, engine::Node* icon) {
  button->renderer()->addChild(icon);
  return icon;
}

void showRemedy(engine::Button* button, const Remedy& remedy) {
  const auto lineUp = [button](SORVEK_UITools::Nodes nodes) {
    SORVEK_UITools::SXAWRD_setLsardndAdjustChildPoint(button, true, 10, button->width() - 30, nodes);
  };
  engine::Node* icon = addIcon(button, screens::makePicture(remedy.icon));
  engine::Node* title = button->title();
  // A stock of 3 shows the icon and "x3"; a stock of 0 shows the icon, a coin and the price.
  // payFor() makes the same test, so the button shows what a tap will take.
  if (remedy.stock() > 0) {
    screens::dress(button, "x" + std::to_string(remedy.stock()), remedy.look);
    lineUp({icon, title});
  } else {
    screens::dress(button, screens::withThousands(remedy.price), remedy.look);
    lineUp({icon, addIcon(button, screens::makePicture("level_coins.png", {52, 44})), title});
    // Must follow lineUp(), which places the title: the bomb's price then ends 10 to the left of
    // that place, and the reshuffle's stays where it is.
    title->setX(title->position().x + remedy.priceShift);
  }
  title->setY(button->height() / 2 + gameData().reviseHeight());
}

void showVideoOffer(engine::Button* button) {
  // The button is hidden and not removed, because setUpButtons() reads its visibility afterwards
  // to decide whether the frame loses a row.
  button->setVisible(levelState().SXAWRD_getLsardndGameOverShowAdsCount() <
                     Common::m_nMaxGameOverShowAdsCount);
  screens::dress(button, "x1", {Font::Numbers, Common::m_sTextInfoIDBtnBombInGameOver, kTitleSize});
  // The sign uses a real bomb tile at 0.6 of its size, so the offer looks like the piece on the
  // board.
  SORVEK_BaseBox* tile = SORVEK_BaseBox::SXAWRD_createLsardnd(BOX_TYPE_GENERAL, Card::Bomb);
  tile->SXAWRD_initLsardndBoxSprite(Card::Bomb);
  tile->setScale(0.6f);
  engine::Node* sign = addIcon(button, screens::makePicture("button_Watch video.png"));
  Vantor::Kesto_Tools::SXAWRD_adjustLsardndMidNodePoint(button, true, 0, sign,
                                                        {{addIcon(button, tile), 25}, {button->title(), 15}});
  button->title()->setY(button->height() / 2 + gameData().reviseHeight());
}

// All the other rows are pinned to the top of the frame.
void closeUpLastRow(engine::Widget& frame) {
  // A frame 900 high becomes 720 high, and its width stays the same.
  constexpr float kRowHeight = 180;
  frame.setSize({frame.width(), frame.height() - kRowHeight});
}

// Unlike a prop used during play, this counts neither for the tasks nor for the analytics.
bool payFor(const Remedy& remedy, SORVEK_UIGamePlay& display) {
  SORVEK_UserData& record = saveRecord();
  // Stock is used before coins. With none left and a price of, say, 100, a player with 100 coins
  // pays and keeps 0, while one with 99 is told so and loses nothing.
  if (remedy.stock() > 0) {
    (record.*remedy.addStock)(-1);
  } else if (record.SXAWRD_getLsardndCurrentCoin() >= remedy.price) {
    record.SXAWRD_addLsardndCurrentCoin(-remedy.price);
    display.SXAWRD_setLsardndCoins(record.SXAWRD_getLsardndCurrentCoin(), true);
  } else {
    screens::showNotEnoughCoins();
    return false;
  }
  // Both ways of paying reach this save. The refusal returns before it, having changed nothing.
  record.SXAWRD_savaLsardndData();
  return true;
}

}  // namespace

bool SORVEK_UIGameOver::init() {
  if (!Kesto_UIDialog::init()) return false;
  SXAWRD_setLsardndName(Common::m_sUIGamePauseName);
  screens::LayoutFile layout("UIGameOver.csb", *this, 1);
  setUpButtons(layout);
  // The title and the words are the layout's own, the same in every language.
  for (const auto& [name, style] : {std::pair{"Label_Title", Common::m_sTextInfoIDTileInGameOver},
                                    {"Label_Content", Common::m_sTextInfoIDTextInfoInGameOver}}) {
    auto* label = layout.find<engine::Text>(name);
    // The label's own text is read and handed back unchanged, since dress() takes a text together
    // with the look.
    screens::dress(label, label->label()->text(), {Font::Words, style});
  }
  screens::playOpeningSoundOnEnter(*this);
  // Asked last, after the widgets have been looked up. A false answer makes init() fail, so the
  // dialog counts as not built.
  return layout.isComplete();
}

void SORVEK_UIGameOver::setUpButtons(screens::LayoutFile& layout) {
  const auto wired = [&](const char* name, void (SORVEK_UIGameOver::*job)(engine::Object*)) {
    auto* button = layout.find<engine::Button>(name);
    // The inner lambda copies `job` and `button`, because a tap comes long after this function and
    // its locals are gone.
    screens::wire(button, [this, job, button] { (this->*job)(button); });
    return button;
  };
  wired("Button_Close", &SORVEK_UIGameOver::SXAWRD_closeLsardndDialog);
  engine::Button* video = wired("Button_AdsBomb", &SORVEK_UIGameOver::SXAWRD_playLsardndAds);
  // The offer has to be drawn before the next line can tell whether its row is in use.
  showVideoOffer(video);
  if (!video->isVisible()) closeUpLastRow(*layout.find("Image_Bg"));
  showRemedy(wired("Button_UseBomb", &SORVEK_UIGameOver::SXAWRD_useLsardndBomb), kBomb);
  showRemedy(wired("Button_Reshuffle", &SORVEK_UIGameOver::SXAWRD_useLsardndShuffle), kReshuffle);
}

void SORVEK_UIGameOver::closeAtOnce() {
  // Set before the manager is called, so that isDecided() is already true for a tap that arrives
  // during the close.
  closing_ = true;
  Vantor::Kesto_UIManager::getInstance()->SXAWRD_closeLsardndDialog(this, false);
}

void SORVEK_UIGameOver::SXAWRD_useLsardndBomb(engine::Object* /*sender*/) {
  SORVEK_UIGamePlay& display = *board_->SXAWRD_getLsardndUIGamePlay();
  // The order matters: isDecided() comes first, so a second tap returns before payFor() can charge
  // again. A failed payment leaves the dialog open for another choice.
  if (isDecided() || !payFor(kBomb, display)) return;
  closeAtOnce();
  const Vantor::Kesto_StateUserData pairs(Common::m_nAutoMatchTimesUsePompt);
  board_->SXAWRD_getLsardndStateManager()->SXAWRD_changeLsardndState(board_->m_sGameAutoMatch, pairs);
  display.SXAWRD_upLsardndGiveBombCoins();
}

void SORVEK_UIGameOver::SXAWRD_useLsardndShuffle(engine::Object* /*sender*/) {
  SORVEK_UIGamePlay& display = *board_->SXAWRD_getLsardndUIGamePlay();
  if (isDecided() || !payFor(kReshuffle, display)) return;
  screens::playSound(Sound::ReshuffleChosen);
  closeAtOnce();
  board_->SXAWRD_getLsardndStateManager()->SXAWRD_changeLsardndState(board_->m_sGameReshuffle);
  display.SXAWRD_upLsardndGiveShuffleCoins();
}

void SORVEK_UIGameOver::SXAWRD_playLsardndAds(engine::Object* /*sender*/) {
  if (!isDecided()) SXAWRD_showKjhgRewardVedio();
}

void SORVEK_UIGameOver::SXAWRD_onLsardndWatchVedioResult(bool rewarded) {
  // Without a reward closing_ stays false and the dialog stays open, so the other ways out remain.
  if (!rewarded) return;
  // The reward is only announced here; this method does not touch the board itself.
  Vantor::Kesto_EventManager::getInstance()->SXAWRD_sendLsardndEvent(Common::m_sMessageGameOveerShowAds);
  closeAtOnce();
}

void SORVEK_UIGameOver::SXAWRD_closeLsardndDialog(engine::Object* /*sender*/) {
  if (isDecided()) return;
  closeAtOnce();
  SORVEK_UIGameEnd::open();
}

void SORVEK_UIGameOver::SXAWRD_keyLsardndOnRelease(Vantor::KEY_CODE key) {
  // The back key takes the same path as the close button, and so gives up under the same guard.
  if (key == Vantor::KEY_CODE_BACK) SXAWRD_closeLsardndDialog(nullptr);
}
