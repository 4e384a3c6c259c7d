/*
 * Fills a reward bubble with a row of pictures and numbers and places it by the chest. Coins get a
 * wide bubble that also shows the tripling, other rewards a narrow one with picture and amount.
 * Both set the bubble's size first, since the row is laid out from its width.
 */
#include "screens/hub/reward_bubble.h"

#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "screens/play/dressing.h"

using namespace engine;

namespace screens {
namespace {

constexpr float kHeight = 190;
// 190 * 2 / 3 - 10 is about 117, the height at which the row's parts are placed.
constexpr float kLineY = kHeight * 2 / 3 - 10;  // the tail takes the lowest part
constexpr float kGap = 20;
constexpr Color kTextColor{181, 47, 50, 255};

Text* makeNumber(const std::string& text) {
  Text* label = makeText(text, {Font::Numbers, nullptr, 58});
  label->label()->setTextColor(kTextColor);
  return label;
}

// Types without a picture of their own, coins among them, give an empty name; coins are handled by
// showCoins before this is asked.
const char* pictureOf(SORVEK_LotteryRewardType type) {
  switch (type) {
    case SORVEK_LotteryRewardType::FreePlay:
      return "free_small.png";
    case SORVEK_LotteryRewardType::BombBooster:
      return "a38.png";
    case SORVEK_LotteryRewardType::AnimalBooster:
      return "a37.png";
    case SORVEK_LotteryRewardType::LightUpBooster:
      return "a44.png";
    default:
      return "";
  }
}

// Takes the row's left edge and moves it on past each part. From 20, a part 100 wide is placed at
// 70 and the next one begins at 20 + 100 + 20 = 140.
void addRow(Widget& bubble, float left, std::initializer_list<Node*> parts) {
  for (Node* part : parts) {
    part->setPosition(left + part->width() / 2, kLineY);
    bubble.addChild(part);
    left += part->width() + kGap;
  }
}

// The amount, and a reminder that a video triples it.
void showCoins(Widget& bubble, int amount) {
  const std::initializer_list<Node*> parts{makePicture("harvest_now_gold.png"),
                                           makeNumber(std::to_string(amount)), makePicture("tips_01.png"),
                                           makeNumber("x3")};
  // Four parts have three gaps between them, so 60 is added to their widths. Half of what remains
  // of the 500 becomes the left margin.
  float width = kGap * (parts.size() - 1);
  for (const Node* part : parts) width += part->width();
  bubble.setSize({500, kHeight});
  addRow(bubble, (bubble.width() - width) / 2, parts);
}

void showItem(Widget& bubble, const SORVEK_LotteryReward& reward) {
  ImageView* picture = makePictureOfHeight(pictureOf(reward.type), 100);
  Text* amount = makeNumber(std::to_string(reward.value));
  bubble.setSize({250, kHeight});
  addRow(bubble, (bubble.width() - picture->width() + amount->width() - kGap) / 2 - kGap, {picture, amount});
}

}  // namespace

void fillRewardBubble(Widget& bubble, const SORVEK_LotteryReward& reward, Vec2 chest) {
  // The bubble can be filled again for another reward, so the old row has to go first.
  bubble.removeAllChildren();
  if (reward.type == SORVEK_LotteryRewardType::Coins) {
    showCoins(bubble, reward.value);
    // The coin bubble is twice as wide as the other and is set 30 further to the left.
    bubble.setPosition(chest + Vec2{-50, 50});
  } else {
    showItem(bubble, reward);
    bubble.setPosition(chest + Vec2{-20, 50});
  }
}

}  // namespace screens
