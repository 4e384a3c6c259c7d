#pragma once

#include "board/registered.h"
#include "board/tile.h"

// The kinds of tile. The game makes them through SORVEK_BaseBox::SXAWRD_createLsardnd and needs none of
// these classes by name.

// What sets a kind apart, as far as data can say it.
struct TileTraits {
  enum Rule : unsigned {
    Inert = 0,
    Touchable = 1,
    SingleUse = 2,
    MatchesOwnKind = 4,
  };

  const char* className;
  SORVEK_BOX_TYPE type;
  const char* debugName;
  const char* picture;
  unsigned rules;
  float overlayShift = -10;  // to the right, for the overlays that centre on the picture
  int columns = 2;
  int rows = 2;
  int layers = 1;
};

// A tile that behaves as its traits say and has no face; a kind overrides what goes beyond that.
class DescribedTile : public SORVEK_BaseBox {
 public:
  bool SXAWRD_getLsardndIsCanTouch() const override { return traits_.rules & TileTraits::Touchable; }
  bool SXAWRD_getLsardndIsSingleUse() const override { return traits_.rules & TileTraits::SingleUse; }
  bool SXAWRD_getLsardndIsMatch(const SORVEK_BaseBox* other) const override;
  std::string SXAWRD_getLsardndBoxDebugInfo() const override;

 protected:
  static constexpr engine::Vec2 kFacePosition{50, 80};

  explicit DescribedTile(const TileTraits& traits) : traits_(traits) {}

  bool SXAWRD_initBoxBox() override { return initWithSpriteFrameName(traits_.picture); }
  glm::vec3 SXAWRD_initLsardndBoxSize() const override {
    return {traits_.columns, traits_.rows, traits_.layers};
  }
  bool SXAWRD_initLsardndSprite(int /*placeId*/) override { return true; }
  void SXAWRD_upLsardndBufferPoint(SORVEK_BaseBuffer* overlay) override;

  // The face of a tile that turns others into its like, with the sign that says so.
  void addConverterFace(const std::string& frame);
  std::string footprintText() const;

 private:
  const TileTraits& traits_;
};

template <class Kind>
using TileKind = Registered<Kind, DescribedTile>;

// The ordinary tile. Its place id is its card, and it matches the same card.
class SORVEK_BoxGeneral : public TileKind<SORVEK_BoxGeneral> {
 public:
  static constexpr TileTraits kTraits{"SORVEK_BoxGeneral", BOX_TYPE_GENERAL, "Ge", "pai_di.png",
                                      TileTraits::Touchable | TileTraits::MatchesOwnKind};

  bool SXAWRD_getLsardndIsSingleUse() const override { return SXAWRD_getLsardndPlaceID() == Card::Bomb; }
  bool SXAWRD_getLsardndIsMatch(const SORVEK_BaseBox* other) const override;
  std::string SXAWRD_getLsardndBoxDebugInfo() const override;

 private:
  bool SXAWRD_initLsardndSprite(int card) override;
  std::string dealFace(int card);

  int faceVariant_ = 0;  // of a season or a flower: its turn among the four of its group
};

class SORVEK_BoxAnimal : public TileKind<SORVEK_BoxAnimal> {
 public:
  static constexpr TileTraits kTraits{"SORVEK_BoxAnimal", BOX_TYPE_ANIMAL, "BA", "pai_di.png",
                                      TileTraits::Touchable | TileTraits::SingleUse};

 private:
  bool SXAWRD_initLsardndSprite(int placeId) override;
};

class SORVEK_BoxBomb : public TileKind<SORVEK_BoxBomb> {
 public:
  static constexpr TileTraits kTraits{"SORVEK_BoxBomb",
                                      BOX_TYPE_BOMB,
                                      "BBomb",
                                      "pai_di.png",
                                      TileTraits::Touchable | TileTraits::SingleUse,
                                      0};

 private:
  bool SXAWRD_initLsardndSprite(int placeId) override;
};

class SORVEK_BoxLightUp : public TileKind<SORVEK_BoxLightUp> {
 public:
  static constexpr TileTraits kTraits{"SORVEK_BoxLightUp", BOX_TYPE_LIGHT_UP, "Light", "pai_di.png",
                                      TileTraits::Touchable | TileTraits::SingleUse};

 private:
  bool SXAWRD_initLsardndSprite(int placeId) override;
};

class SORVEK_BoxPrompt : public TileKind<SORVEK_BoxPrompt> {
 public:
  static constexpr TileTraits kTraits{"SORVEK_BoxPrompt", BOX_TYPE_PROMPT, "Prompt", "a44.png",
                                      TileTraits::Touchable | TileTraits::SingleUse};
};

class SORVEK_BoxGoldMedal : public TileKind<SORVEK_BoxGoldMedal> {
 public:
  static constexpr TileTraits kTraits{"SORVEK_BoxGoldMedal", BOX_TYPE_GOLD_MEDAL, "Gold", "a39.png",
                                      TileTraits::Touchable | TileTraits::MatchesOwnKind};
};

class SORVEK_BoxYellowCard : public TileKind<SORVEK_BoxYellowCard> {
 public:
  static constexpr TileTraits kTraits{"SORVEK_BoxYellowCard", BOX_TYPE_YELLOW_CARD, "Yellow", "a40.png",
                                      TileTraits::Touchable | TileTraits::MatchesOwnKind};
};

class SORVEK_BoxStone : public TileKind<SORVEK_BoxStone> {
 public:
  static constexpr TileTraits kTraits{"SORVEK_BoxStone", BOX_TYPE_STONE, "Stone", "a45.png",
                                      TileTraits::Inert};
};

class SORVEK_BoxClothes : public TileKind<SORVEK_BoxClothes> {
 public:
  static constexpr TileTraits kTraits{"SORVEK_BoxClothes", BOX_TYPE_CLOTHES, "Cloth", "a46.png",
                                      TileTraits::MatchesOwnKind};
};

// A square blocker of two to five cells a side, by its place id.
class SORVEK_BoxBear : public TileKind<SORVEK_BoxBear> {
 public:
  static constexpr TileTraits kTraits{"SORVEK_BoxBear", BOX_TYPE_BEAR,     "Bear",
                                      "a41.png",        TileTraits::Inert, 0};

 private:
  glm::vec3 SXAWRD_initLsardndBoxSize() const override;
  bool SXAWRD_initLsardndSprite(int placeId) override;
};
