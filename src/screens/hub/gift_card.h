#pragma once

#include "engine/render/sprite.h"
#include "screens/hub/lottery_reward.h"

// One reward as it flies out of a treasure chest: its picture and amount, with rays behind them.
class SORVEK_GiftSprite : public engine::Sprite {
 public:
  static constexpr engine::Size g_cCardSize{202, 244};

  static SORVEK_GiftSprite* create() { return engine::create<SORVEK_GiftSprite>(); }
  bool init() override;

  virtual void SXAWRD_initLsardndLotterySprite(const SORVEK_LotteryReward& reward);
  virtual void SXAWRD_showLsardndLightSprite(float delay);
  virtual const SORVEK_LotteryReward& SXAWRD_getLsardndLotteryReward() const { return m_cLotteryReward; }

 private:
  SORVEK_LotteryReward m_cLotteryReward;
  engine::ImageView* m_pImageLight = nullptr;
  engine::ImageView* m_pImageReward = nullptr;
};
