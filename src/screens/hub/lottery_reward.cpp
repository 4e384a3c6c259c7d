/*
 * Keeps everything that depends on the kind of a reward in one table: the task number, the card,
 * the flying icon and the counter to raise. The functions at the end look a kind up there, and a
 * type without a row falls back to an entry that has no icon and adds nothing.
 */
#include "screens/hub/lottery_reward.h"

#include "data/save_record.h"
#include "data/task.h"

namespace screens {
namespace {

using Type = SORVEK_LotteryRewardType;

// `add` points to the save record's method for this reward and is null where there is nothing to
// add.
struct RewardKind {
  Type type;
  int taskReward;  // its number in "task.txt"; 0 when no task gives it
  const char* card;
  std::optional<SORVEK_UITools::AddType> flyingIcon;
  void (SORVEK_UserData::*add)(int);
};

constexpr RewardKind kNothing{Type::None, 0, "boom1.png", std::nullopt, nullptr};
// A new kind needs one row here. Types must not repeat, and neither may task numbers other than 0,
// since the lookups expect a single match.
constexpr RewardKind kKinds[] = {
    {Type::FreePlay, 2, "free_small.png", SORVEK_UITools::ADD_TYPE_FREE,
     &SORVEK_UserData::SXAWRD_addLsardndFreeCount},
    {Type::Coins, 1, "play_gold_03.png", SORVEK_UITools::ADD_TYPE_COIN,
     &SORVEK_UserData::SXAWRD_addLsardndCurrentCoin},
    {Type::BombProp, 0, "poker_gold_small_0.png", SORVEK_UITools::ADD_TYPE_BOMB,
     &SORVEK_UserData::SXAWRD_addLsardndPropsBombCount},
    {Type::BombBooster, 3, "a38.png", SORVEK_UITools::ADD_TYPE_INIT_BOMB,
     &SORVEK_UserData::SXAWRD_addLsardndInsterBombCount},
    {Type::AnimalBooster, 4, "a37.png", SORVEK_UITools::ADD_TYPE_INIT_ANIMAL,
     &SORVEK_UserData::SXAWRD_addLsardndInsterAnimalCount},
    {Type::LightUpBooster, 5, "light.png", SORVEK_UITools::ADD_TYPE_INIT_LIGHTUP,
     &SORVEK_UserData::SXAWRD_addLsardndInsterLightUpCount},
};

// The reference points into a constant table, so it stays valid after the call.
const RewardKind& kindOf(Type type) {
  for (const RewardKind& kind : kKinds) {
    if (kind.type == type) return kind;
  }
  return kNothing;
}

}  // namespace

SORVEK_LotteryReward rewardOf(const SORVEK_TaskInfo& task) {
  const int taskReward = task.SXAWRD_getLsardndTaskConfigInfo().SXAWRD_getLsardndTaskRewardType();
  SORVEK_LotteryReward reward{Type::None, task.SXAWRD_getLsardndTaskRewardCount()};
  for (const RewardKind& kind : kKinds) {
    // Task reward 3 becomes BombBooster, and an unlisted number stays None but keeps its count.
    // Without the test for 0, a task reward of 0 would match the BombProp row, whose 0 means that
    // no task gives it.
    if (taskReward != 0 && kind.taskReward == taskReward) reward.type = kind.type;
  }
  return reward;
}

const char* cardPictureOf(Type type) { return kindOf(type).card; }

std::optional<SORVEK_UITools::AddType> flyingIconOf(Type type) { return kindOf(type).flyingIcon; }

void grant(const SORVEK_LotteryReward& reward) {
  if (const auto add = kindOf(reward.type).add) (saveRecord().*add)(reward.value);
}

}  // namespace screens
