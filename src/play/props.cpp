// The four prop buttons: a prop comes from the stock, or else is bought with coins.

#include "data/constants.h"
#include "data/level_state.h"
#include "data/save_record.h"
#include "framework/state_manager.h"
#include "play/game_play.h"
#include "screens/play/booster.h"
#include "screens/play/hud.h"
#include "services/analytics.h"

namespace play {

// What spend() needs to know about a prop. The stock is reached through member pointers, so one
// function can serve all four buttons.
struct Prop {
  ANALYTICS_TOOL tool;
  int (SORVEK_UserData::*stock)() const;
  void (SORVEK_UserData::*addStock)(int);
  // In coins, asked only when the stock is empty.
  int price;
};

}  // namespace play

namespace {

constexpr play::Prop kBomb{ANALYTICS_TOOL::Bomb, &SORVEK_UserData::SXAWRD_getLsardndPropsBombCount,
                           &SORVEK_UserData::SXAWRD_addLsardndPropsBombCount,
                           SORVEK_CommonData::m_nGameGiveBombPrice};
constexpr play::Prop kHint{ANALYTICS_TOOL::Prompt, &SORVEK_UserData::SXAWRD_getLsardndPropsPromptCount,
                           &SORVEK_UserData::SXAWRD_addLsardndPropsPromptCount,
                           SORVEK_CommonData::m_nGameGivePromptPrice};
constexpr play::Prop kReshuffle{
    ANALYTICS_TOOL::Reshuffle, &SORVEK_UserData::SXAWRD_getLsardndPropsReshuffleCount,
    &SORVEK_UserData::SXAWRD_addLsardndPropsReshuffleCount, SORVEK_CommonData::m_nGameGiveReshufflePrice};

// Built anew for each tap, unlike the constants above, because the price comes from the level's
// state and not from a fixed number.
play::Prop undoProp() {
  return {ANALYTICS_TOOL::BackStep, &SORVEK_UserData::SXAWRD_getLsardndPropsReverseCount,
          &SORVEK_UserData::SXAWRD_addLsardndPropsReverseCount,
          levelState().SXAWRD_getLsardndBuyReverseCoins()};
}

}  // namespace

// False when the prop cannot be used now or cannot be paid for.
bool SORVEK_GamePlay::spend(const play::Prop& prop) {
  // Checked before anything is taken, so a tap outside play costs nothing.
  if (!isInPlay()) return false;
  SORVEK_UserData& player = saveRecord();
  // The stock goes first, even when the player has coins enough. Analytics gets the price 0 for a
  // prop from the stock and the real price for a bought one.
  if ((player.*prop.stock)() > 0) {
    SORVEK_Analytics::SXAWRD_useLsardndATool(prop.tool, 0);
    (player.*prop.addStock)(-1);
  } else if (screens::spendCoins(prop.price)) {
    SORVEK_Analytics::SXAWRD_useLsardndATool(prop.tool, prop.price);
    // Reached only after spendCoins() has succeeded; the HUD is then told of the same amount as a
    // negative change.
    m_pUIGamePlay->SXAWRD_addLsardndCoins(-prop.price);
  } else {
    return false;
  }
  // Saves either kind of payment. A refused one has returned already, with nothing to save.
  player.SXAWRD_savaLsardndData();
  return true;
}

// Like the other prop callbacks, it pays first and leaves the board alone when spend() refuses.
// The number of pairs to match travels to the new state as its user data.
void SORVEK_GamePlay::SXAWRD_giveLsardndBombBtnCallBack(engine::Object*) {
  if (!spend(kBomb)) return;
  const Vantor::Kesto_StateUserData pairs(SORVEK_CommonData::m_nAutoMatchTimesUsePompt);
  m_pStateManager->SXAWRD_changeLsardndState(m_sGameAutoMatch, pairs);
  m_pUIGamePlay->SXAWRD_upLsardndGiveBombCoins();
  showUndoButton(true);
}

void SORVEK_GamePlay::SXAWRD_giveLsardndPromptBtnCallBack(engine::Object*) {
  if (!spend(kHint)) return;
  // The counter is filled up again before the hint is shown.
  m_nPromptCount = SORVEK_CommonData::m_nPromptTimes;
  SXAWRD_promptLsardnd(true);
  m_pUIGamePlay->SXAWRD_upLsardndGivePromptCoins();
  showUndoButton(true);
}

void SORVEK_GamePlay::SXAWRD_giveLsardndReshuffleCallBack(engine::Object*) {
  if (!spend(kReshuffle)) return;
  m_pStateManager->SXAWRD_changeLsardndState(m_sGameReshuffle);
  m_pUIGamePlay->SXAWRD_upLsardndGiveShuffleCoins();
  showUndoButton(true);
}

// The price is read before this use is counted, so the payment rests on the earlier count; the HUD
// is refreshed afterwards. The selection is dropped before the undo state begins.
void SORVEK_GamePlay::SXAWRD_reverseLsardndBtnCallBack(engine::Object*) {
  if (!spend(undoProp())) return;
  levelState().SXAWRD_addLsardndUseReverseCount(1);
  m_pUIGamePlay->SXAWRD_upLsardndReverseCoins();
  dropSelection();
  m_pStateManager->SXAWRD_changeLsardndState(m_sGameReverseing);
}

// Enters the same state as the reshuffle prop but does not go through spend(), so it takes neither
// stock nor coins.
void SORVEK_GamePlay::SXAWRD_clickLsardndReshuffleBtn(engine::Object*) {
  if (isInPlay()) m_pStateManager->SXAWRD_changeLsardndState(m_sGameReshuffle);
}
