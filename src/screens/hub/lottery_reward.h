#pragma once

#include <optional>

#include "screens/play/ui_tools.h"

class SORVEK_TaskInfo;

enum class SORVEK_LotteryRewardType : int {
  None,
  FreePlay,
  Coins,
  BombProp,
  BombBooster,
  AnimalBooster,
  LightUpBooster,
};

// What one card of a treasure chest holds.
struct SORVEK_LotteryReward {
  SORVEK_LotteryRewardType type = SORVEK_LotteryRewardType::None;
  int value = 0;
};

// Which chest is being opened.
enum class SORVEK_GIFT_FROM : int { LevelBox, StarBox, Present, Task, TimedChest };

namespace screens {

SORVEK_LotteryReward rewardOf(const SORVEK_TaskInfo& task);

const char* cardPictureOf(SORVEK_LotteryRewardType type);
// The icon that flies to the counter; none for an empty card.
std::optional<SORVEK_UITools::AddType> flyingIconOf(SORVEK_LotteryRewardType type);

// Adds the reward to the save record. The caller saves.
void grant(const SORVEK_LotteryReward& reward);

}  // namespace screens
