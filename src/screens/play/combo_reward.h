#pragma once

#include "board/kinds.h"

enum SORVEK_BatterRewardType : int {
  BATTER_REWARD_COIN,
  BATTER_REWARD_PROMPT,
  BATTER_REWARD_BOMB,
  BATTER_REWARD_LIGHTUP,
};

// The first number of a combo undo record.
enum SORVEK_RECORD_BATTER_TYPE : int {
  RECORD_BATTER_ADD_COIN,
  RECORD_BATTER_RESET,
  RECORD_BATTER_ADD,
  RECORD_BATTER_REWARD,
};

namespace screens {

// What a type of combo reward takes and gives. The coin reward has no tile.
struct ComboPrize {
  int moves;
  const char* picture;
  SORVEK_BOX_TYPE tile;
  int card;
};

// By SORVEK_BatterRewardType.
inline constexpr ComboPrize kComboPrizes[] = {
    {5, "play_gold_02.png", BOX_TYPE_NONE, 0},
    {7, "a44.png", BOX_TYPE_PROMPT, Card::Hint},
    {7, "boom1.png", BOX_TYPE_GENERAL, Card::Bomb},
    {9, "sun.png", BOX_TYPE_LIGHT_UP, Card::LightUp},
};

}  // namespace screens

// One combo reward: what it gives, and how many moves in a row earn it. Kept by value in the queue of
// the heads-up display.
class SORVEK_BatterRewardInfo final {
 public:
  explicit SORVEK_BatterRewardInfo(const int& id) : m_nID(id) {}

  // The reward's place in the queue, from 1.
  virtual int SXAWRD_getLsardndID() const { return m_nID; }
  // Also sets the moves that this type of reward takes.
  virtual void SXAWRD_setLsardndBatterRewardType(const SORVEK_BatterRewardType& type);
  virtual SORVEK_BatterRewardType SXAWRD_getLsardndBatterRewardType() const { return m_eRewardType; }
  virtual int SXAWRD_getLsardndBatterCount() const { return m_nBatterCount; }

 private:
  int m_nID;
  int m_nBatterCount = 0;
  SORVEK_BatterRewardType m_eRewardType = BATTER_REWARD_COIN;
};
