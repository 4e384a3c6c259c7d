#pragma once

#include "engine/scene/geometry.h"
#include "screens/hub/lottery_reward.h"

namespace screens {

// Makes a speech bubble show a task's reward, above the chest at `chest` in the space of its parent.
void fillRewardBubble(engine::Widget& bubble, const SORVEK_LotteryReward& reward, engine::Vec2 chest);

}  // namespace screens
