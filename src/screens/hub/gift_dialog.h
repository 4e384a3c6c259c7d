#pragma once

#include <deque>
#include <vector>

#include "framework/ui_dialog.h"
#include "screens/hub/lottery_reward.h"
#include "screens/play/video_offer.h"

class SORVEK_GiftSprite;

// The treasure chest that every box of the hub opens: it drops in and throws out a card for each reward.
// The rewards are granted and saved as soon as the dialog is built. The player then claims them, which
// closes it, or watches a video for a second payout. The dialog animates itself.
class SORVEK_UIGift : public Vantor::Kesto_UIDialog, public screens::VideoOffer {
 public:
  using Rewards = std::deque<SORVEK_LotteryReward>;

  // Without rewards the chest draws its own.
  static SORVEK_UIGift* create(SORVEK_GIFT_FROM source, const Rewards& rewards = {});

  SORVEK_UIGift(SORVEK_GIFT_FROM source, Rewards rewards)
      : m_eGiftFrom(source), m_dequeLotteryRewards(std::move(rewards)) {}
  bool init() override;

  virtual SORVEK_GIFT_FROM SXAWRD_getLsardndGiftFrom() const { return m_eGiftFrom; }
  virtual Rewards SXAWRD_getLsardndLotterRewards() const { return m_dequeLotteryRewards; }

  // Settles the rewards and makes their cards.
  virtual void SXAWRD_initLsardndGift();
  // No kind but coins comes out of one chest twice.
  virtual SORVEK_LotteryReward SXAWRD_getLsardndRandomReward();
  // Grants every card, coins multiplied by `coinFactor`, and saves.
  virtual void SXAWRD_savaLsardndGiftData(float coinFactor);
  // Uses up the stars, levels or time that earned this chest.
  virtual void SXAWRD_completeLsardndProgress();

  virtual void SXAWRD_clickLsardndButton(engine::Object* sender);
  void SXAWRD_onLsardndWatchVedioResult(bool watched) override;
  virtual void SXAWRD_setLsardndGetButtonVisible(bool visible);

  // The chest lands and hops; it opens; a card flies out, answering when it is in place; the dialog closes.
  virtual void SXAWRD_playLsardndGiftAnimation();
  virtual void SXAWRD_playLsardndShowGiftAnimation();
  virtual float SXAWRD_playLsardndCardAnimation(SORVEK_GiftSprite* card, engine::Vec2 target, float delay);
  virtual void SXAWRD_playLsardndGetGiftAnimate();

 private:
  // What differs from one kind of chest to another.
  struct Chest;
  const Chest& chest() const;

  void addButtons();
  engine::Button* addButton(const char* name, float offsetX);
  void revealButtons(float delay);
  void openLid();
  bool hasCoins() const;
  int coinsInside() const;

  const SORVEK_GIFT_FROM m_eGiftFrom;
  Rewards m_dequeLotteryRewards;
  // The draw table: each kind with the per cent up to which it comes out.
  std::deque<SORVEK_LotteryRewardType> m_dequeRewardTypes;
  std::deque<float> m_dequeRewardWeights;
  float m_fVedioMultiple = 1;  // how many times the coins the player has in all after a video

  engine::Vec2 m_cShowPoint{0, 0};  // the chest lands above it, the buttons stand below
  std::vector<SORVEK_GiftSprite*> m_vecGiftSprites;
  engine::ImageView* m_pImageChest = nullptr;
  engine::Button* m_pButtonOpen = nullptr;  // never shown: the chest opens by itself
  engine::Button* m_pButtonClaim = nullptr;
  engine::Button* m_pButtonWatch = nullptr;
};
