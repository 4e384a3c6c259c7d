/*
 * Turns a card number into the face of an ordinary tile: dealFace picks the frame name,
 * SXAWRD_initLsardndSprite puts that picture on the tile, and debugNameOf supplies the name for
 * the debug text. Seasons and flowers have one place id each but four pictures, dealt from two
 * cycles that all tiles share.
 */
#include <array>
#include <utility>

#include "board/tile_kinds.h"
#include "core/math_tools.h"

template class Registered<SORVEK_BoxGeneral, DescribedTile>;

namespace {

constexpr int kRanks = 9;
constexpr int kGroupSize = 4;

constexpr struct {
  const char* framePrefix;
  const char* debugName;
} kSuits[] = {{"t", "Tong"}, {"s", "Tiao"}, {"w", "Wan"}};
constexpr const char* kHonourNames[] = {"Dong", "Nan", "Xi", "Bei", "Zhong", "Fa", "Bai"};
constexpr const char* kSeasonNames[kGroupSize] = {"Chun", "Xia", "Qiu", "Dong"};
constexpr const char* kFlowerNames[kGroupSize] = {"Mei", "Lan", "Zhu", "Ju"};

bool isSuited(int card) { return card >= Card::FirstSuited && card < Card::FirstHonour; }
bool isHonour(int card) { return card >= Card::FirstHonour && card < Card::Seasons; }
// Only for suited cards: 28 would already index past the three suits. Card 14 gives (14 - 1) / 9 =
// 1, the suit "s", and its rank is 13 % 9 + 1 = 5, hence s5.png.
const auto& suitOf(int card) { return kSuits[(card - Card::FirstSuited) / kRanks]; }
int rankOf(int card) { return (card - Card::FirstSuited) % kRanks + 1; }

std::string frameName(const char* prefix, int number) { return prefix + std::to_string(number) + ".png"; }

// Deals the four pictures of a group in turn, and shuffles them before each round.
class PictureCycle {
 public:
  explicit PictureCycle(int first) : pictures_{first, first + 1, first + 2, first + 3} {}

  int turn() const { return turn_; }
  // The exchange answers the present turn and stores the next. After turn 3 it wraps to 0, so the
  // following deal shuffles again, and each round of four deals hands out every picture once.
  int deal() {
    if (turn_ == 0) shuffle();
    return pictures_[std::exchange(turn_, (turn_ + 1) % kGroupSize)];
  }

 private:
  void shuffle() {
    for (int swaps = 0; swaps < kGroupSize; ++swaps) {
      const int a = Vantor::Kesto_MathTools::SXAWRD_randLsardndIntNum(kGroupSize - 1);
      const int b = Vantor::Kesto_MathTools::SXAWRD_randLsardndIntNum(kGroupSize - 1);
      std::swap(pictures_[a], pictures_[b]);
    }
  }

  std::array<int, kGroupSize> pictures_;
  int turn_ = 0;
};

// Shared by all tiles, from one level into the next.
PictureCycle& cycleOf(int card) {
  // Seasons use the frames h1 to h4, flowers h5 to h8.
  static PictureCycle seasons(1);
  static PictureCycle flowers(1 + kGroupSize);
  return card == Card::Seasons ? seasons : flowers;
}

std::string debugNameOf(int card, int variant) {
  if (card < Card::FirstSuited) return "Ge ID = " + std::to_string(card);
  if (isSuited(card)) return std::to_string(rankOf(card)) + suitOf(card).debugName;
  if (isHonour(card)) return kHonourNames[card - Card::FirstHonour];
  if (card == Card::Seasons) return kSeasonNames[variant];
  if (card == Card::Flowers) return kFlowerNames[variant];
  if (card == Card::Animal) return "Animal";
  if (card == Card::Bomb) return "Bomb";
  return "";
}

}  // namespace

// Place ids are compared, not pictures, so two season tiles agree here even if one shows h1 and
// the other h3.
bool SORVEK_BoxGeneral::SXAWRD_getLsardndIsMatch(const SORVEK_BaseBox* other) const {
  return DescribedTile::SXAWRD_getLsardndIsMatch(other) &&
         other->SXAWRD_getLsardndPlaceID() == SXAWRD_getLsardndPlaceID();
}

std::string SORVEK_BoxGeneral::SXAWRD_getLsardndBoxDebugInfo() const {
  const std::string name = debugNameOf(SXAWRD_getLsardndPlaceID(), faceVariant_);
  return name.empty() ? "" : name + ", " + footprintText();
}

bool SORVEK_BoxGeneral::SXAWRD_initLsardndSprite(int card) {
  const std::string frame = dealFace(card);
  if (frame.empty()) return false;
  addFace(frame, kFacePosition);
  return true;
}

// A card without a face, such as Undealt, gives an empty name, and the sprite's initialisation
// then fails. Each call for a season or flower uses up one picture of its cycle.
std::string SORVEK_BoxGeneral::dealFace(int card) {
  if (isSuited(card)) return frameName(suitOf(card).framePrefix, rankOf(card));
  if (isHonour(card)) return frameName("f", card - Card::FirstHonour + 1);
  if (card == Card::Seasons || card == Card::Flowers) {
    // Read before deal, which moves the turn on.
    faceVariant_ = cycleOf(card).turn();
    return frameName("h", cycleOf(card).deal());
  }
  if (card == Card::Animal) return "pets_1.png";
  if (card == Card::Bomb) return "boom1.png";
  return "";
}
