/*
 * Checks what sets the kinds of tile apart: their rules and footprints, the pictures they show and
 * the counters on trunks and bowling lanes. Most tests make a tile through the fixture, feed it
 * numbers through SXAWRD_setLsardndNumberBuffer and then look at the pieces and text under its
 * root view. The delay passed with a number matters, because a change with a delay shows up after
 * the clock is advanced.
 */
#include "board/board_test.h"
#include "engine/io/log.h"
#include "engine/ui/text.h"

namespace {

class TileKinds : public BoardTest {
 protected:
  // The first text directly under the root view, or null for a kind without a counter.
  static const engine::Text* labelOf(const SORVEK_BaseBox* tile) {
    for (engine::Node* child : view(tile)->children()) {
      if (const auto* text = dynamic_cast<engine::Text*>(child)) return text;
    }
    return nullptr;
  }
  // Empty while the counter cannot be seen.
  static std::string counter(const SORVEK_BaseBox* tile) {
    const engine::Text* text = labelOf(tile);
    // A label may be hidden by its visibility or by zero opacity, and either one counts as unseen.
    return text && text->isVisible() && text->opacity() > 0 ? text->text() : "";
  }
};

TEST_F(TileKinds, EachHasItsRulesAndFootprint) {
  // The card Animal or Bomb on a general tile and the kinds BOX_TYPE_ANIMAL and BOX_TYPE_BOMB are
  // separate rows with different rules: two Bomb cards match, two BOX_TYPE_BOMB tiles do not.
  const struct {
    SORVEK_BOX_TYPE type;
    int placeId;
    const char* debugText;
    bool touchable, singleUse, matchesItsLike;
  } cases[] = {
      {BOX_TYPE_GENERAL, 5, "5Tong, bs(2,2,1)", true, false, true},
      {BOX_TYPE_GENERAL, 31, "Bei, bs(2,2,1)", true, false, true},
      {BOX_TYPE_GENERAL, Card::Animal, "Animal, bs(2,2,1)", true, false, true},
      {BOX_TYPE_GENERAL, Card::Bomb, "Bomb, bs(2,2,1)", true, true, true},
      {BOX_TYPE_ANIMAL, 5, "BA bs(2,2,1)", true, true, false},
      {BOX_TYPE_BOMB, 5, "BBomb bs(2,2,1)", true, true, false},
      {BOX_TYPE_GOLD_MEDAL, 5, "Gold bs(2,2,1)", true, false, true},
      {BOX_TYPE_YELLOW_CARD, 5, "Yellow bs(2,2,1)", true, false, true},
      {BOX_TYPE_BEAR, 41, "Bear bs(2,2,1)", false, false, false},
      {BOX_TYPE_BEAR, Card::Bear4x4, "Bear bs(4,4,1)", false, false, false},
      {BOX_TYPE_WOLD, 5, "Wold bs(2,2,1)", false, true, false},
      {BOX_TYPE_PROMPT, 5, "Prompt bs(2,2,1)", true, true, false},
      {BOX_TYPE_LIGHT_UP, 5, "Light bs(2,2,1)", true, true, false},
      {BOX_TYPE_STONE, 5, "Stone bs(2,2,1)", false, false, false},
      {BOX_TYPE_CLOTHES, 5, "Cloth bs(2,2,1)", false, false, true},
      {BOX_TYPE_TRUNK, 5, "Trunk bs(6,4,1)", false, false, false},
      {BOX_TYPE_BOWLING, 5, "Bowling bs(6,4,2)", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.debugText);
    const SORVEK_BaseBox* one = tile(c.type, c.placeId);
    EXPECT_EQ(one->SXAWRD_getLsardndBoxDebugInfo(), c.debugText);
    EXPECT_EQ(one->SXAWRD_getLsardndIsCanTouch(), c.touchable);
    EXPECT_EQ(one->SXAWRD_getLsardndIsSingleUse(), c.singleUse);
    EXPECT_FALSE(one->SXAWRD_getLsardndIsMatch(nullptr));
    for (const auto& other : cases) {
      // All 17 x 17 pairs are tried. Rows are compared by address, so a match is expected just for
      // a row with itself, and a fresh tile is made each time so that no tile is tested against
      // its own object.
      EXPECT_EQ(one->SXAWRD_getLsardndIsMatch(tile(other.type, other.placeId)),
                &other == &c && c.matchesItsLike)
          << other.debugText;
    }
  }
  // Medals match whatever their place ids, while general tiles 5 and 31 in the table do not match
  // each other.
  EXPECT_TRUE(tile(BOX_TYPE_GOLD_MEDAL, 1)->SXAWRD_getLsardndIsMatch(tile(BOX_TYPE_GOLD_MEDAL, 2)));
  EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

TEST_F(TileKinds, OnlyRegisteredKindsCanBeMade) {
  EXPECT_EQ(tile()->SXAWRD_getLsardndClassName(), "SORVEK_BoxGeneral");
  // An unregistered type gives null and not some default tile or overlay.
  EXPECT_EQ(SORVEK_BaseBox::SXAWRD_createLsardnd(BOX_TYPE_NONE, 1), nullptr);
  EXPECT_EQ(SORVEK_BaseBox::SXAWRD_createLsardnd(static_cast<SORVEK_BOX_TYPE>(14), 1), nullptr);
  EXPECT_EQ(SORVEK_BaseBuffer::SXAWRD_createLsardndBuffer(static_cast<SORVEK_BUFFER_TYPE>(7), 1), nullptr);
}

TEST_F(TileKinds, ACardShowsItsFaceInPlaceOfTheOldOne) {
  // Ids 1 to 34 run on through the suits, and the number in the file name starts again at 1 in
  // each: 14 - 9 gives s5, 27 - 18 gives w9 and 28 - 27 gives f1.
  const std::pair<int, const char*> faces[] = {{1, "t1.png"},       {9, "t9.png"},     {14, "s5.png"},
                                               {27, "w9.png"},      {28, "f1.png"},    {34, "f7.png"},
                                               {100, "pets_1.png"}, {101, "boom1.png"}};
  SORVEK_BaseBox* one = tile();
  for (const auto& [card, frame] : faces) {
    EXPECT_TRUE(one->SXAWRD_initLsardndBoxSprite(card));
    EXPECT_EQ(shown(view(one), frame), 1) << card;
    // One child means that the old face was removed, not just covered by the new one.
    EXPECT_EQ(view(one)->children().size(), 1u) << card;
  }
  // An id without a face returns false and still takes the old face off, leaving the tile bare.
  for (const int card : {37, 0, -3}) {
    EXPECT_FALSE(one->SXAWRD_initLsardndBoxSprite(card));
    EXPECT_TRUE(view(one)->children().empty());
  }
}

TEST_F(TileKinds, EveryFourSeasonsOrFlowersShowAllFourPictures) {
  // The tally is new in each round, so every run of four has to be complete, not merely the total
  // over all rounds.
  for (int round = 0; round < 3; ++round) {
    std::vector<int> dealt(8);
    for (int i = 0; i < 8; ++i) {
      const bool isFlower = i % 2;
      const SORVEK_BaseBox* one = tile(BOX_TYPE_GENERAL, isFlower ? Card::Flowers : Card::Seasons);
      // Seasons use h1 to h4 and flowers h5 to h8. For a flower isFlower * 4 is 4, so indexes 4 to
      // 7 are looked at.
      for (int picture = isFlower * 4; picture < isFlower * 4 + 4; ++picture) {
        dealt[picture] += shown(view(one), "h" + std::to_string(picture + 1) + ".png");
      }
    }
    EXPECT_THAT(dealt, testing::Each(1));
  }
}

TEST_F(TileKinds, ABearsPictureStretchesOverItsFootprint) {
  const engine::Size plain = view(tile())->size();
  const SORVEK_BaseBox* bear = tile(BOX_TYPE_BEAR, Card::Bear4x4);
  // A 4x4 footprint is twice the usual 100 x 132 each way.
  EXPECT_THAT(bear->size().toVec(), IsAt({200, 264}));
  // The picture is 10 short of two plain pictures in both directions and lies flush with the left
  // and top edges of the footprint.
  EXPECT_THAT(view(bear)->size().toVec(), IsAt({2 * plain.width - 10, 2 * plain.height - 10}));
  EXPECT_FLOAT_EQ(view(bear)->bounds().left(), 0);
  EXPECT_FLOAT_EQ(view(bear)->bounds().top(), 264);
}

TEST_F(TileKinds, ACrateIsCrackedBelowItsTotal) {
  SORVEK_BaseBox* crate = tile(BOX_TYPE_WOLD);
  // Just the full value shows the whole crate: 3 of 3 is a42.png, while 2 of 3 and 0 of 3 are
  // cracked. Going from 2 to 3 also shows that the crack is taken back.
  for (const auto& [value, picture] : {std::pair{2, "a42_1.png"}, {3, "a42.png"}, {0, "a42_1.png"}}) {
    crate->SXAWRD_setLsardndNumberBuffer(value, 3, 0);
    EXPECT_EQ(view(crate)->picture().name, picture);
  }
}

TEST_F(TileKinds, ATrunkOpensFillsAndIsEmptiedByAnUndo) {
  SORVEK_BaseBox* trunk = tile(BOX_TYPE_TRUNK);
  // The parts are the trunk's own picture, the visible a47_1.png pieces, the visible clothes and
  // the counter.
  const auto look = [&] {
    return std::tuple(view(trunk)->picture().name, shown(view(trunk), "a47_1.png"),
                      shown(view(trunk), "a46.png"), counter(trunk));
  };
  trunk->SXAWRD_setLsardndNumberBuffer(TrunkLid::Closed, 7, 0);
  EXPECT_EQ(look(), std::tuple("a47.png", 0, 0, ""));
  trunk->SXAWRD_setLsardndNumberBuffer(TrunkLid::Open, 7, 0);
  // The number is what is still wanted and the label shows what is inside, so 5 of 7 reads "2 /
  // 7". Until the 0.3 seconds are over the trunk keeps its look from being opened.
  trunk->SXAWRD_setLsardndNumberBuffer(5, 7, 0.3f);
  EXPECT_EQ(look(), std::tuple("a47_0.png", 1, 0, "0 / 7"));
  advance(0.4f);
  EXPECT_EQ(look(), std::tuple("a47_0.png", 1, 2, "2 / 7"));

  trunk->SXAWRD_setLsardndNumberBuffer(0, 7, 0.3f);
  // A change without delay overrides the one still waiting. If the earlier zero took effect later,
  // the trunk would end at "7 / 7".
  trunk->SXAWRD_setLsardndNumberBuffer(6, 7, 0);
  advance(0.4f);
  EXPECT_EQ(look(), std::tuple("a47_0.png", 1, 1, "1 / 7"));

  const std::vector<engine::Node*> clothes = pieces(view(trunk), "a46.png");
  // The pieces exist while hidden, so the sixth and seventh places can be checked with a single
  // one showing.
  EXPECT_THAT(clothes.at(5)->position(), IsAt({190, 147.6f}));
  EXPECT_THAT(clothes.at(6)->position(), IsAt({39.5f, 250.5f}));
  // The next row of tiles covers the trunk's picture up to the foot of its own faces.
  EXPECT_GE(labelOf(trunk)->bounds().origin.y, view(trunk)->height() - trunk->height());
}

TEST_F(TileKinds, PinsFallAndAreStoodUpAgainByAnUndo) {
  SORVEK_BaseBox* lane = tile(BOX_TYPE_BOWLING);
  // Here the number is the pins left standing, and the label shows it directly.
  const auto look = [&] { return std::pair(shown(view(lane), "a48_1.png"), counter(lane)); };
  using Look = decltype(look());
  lane->SXAWRD_setLsardndNumberBuffer(5, 5, 0);
  lane->SXAWRD_setLsardndNumberBuffer(4, 5, 0.3f);
  EXPECT_EQ(look(), Look(5, "5 / 5"));
  advance(0.6f);
  EXPECT_EQ(look(), Look(4, "4 / 5"));
  lane->SXAWRD_setLsardndNumberBuffer(0, 5, 0.1f);
  advance(0.4f);
  // With no pin standing the counter disappears; the undo to 2 brings it back at once.
  EXPECT_EQ(look(), Look(0, ""));
  lane->SXAWRD_setLsardndNumberBuffer(2, 5, 0);
  EXPECT_EQ(look(), Look(2, "2 / 5"));
  EXPECT_THAT(pieces(view(lane), "a48_1.png").at(4)->position(), IsAt({140, 102.5f}));

  // A lone pin has a place of its own.
  SORVEK_BaseBox* single = tile(BOX_TYPE_BOWLING);
  single->SXAWRD_setLsardndNumberBuffer(1, 1, 0);
  EXPECT_THAT(pieces(view(single), "a48_1.png").at(0)->position(), IsAt({140, 145}));
}

TEST_F(TileKinds, CountersCopeWithAnyTotalThatAMapGives) {
  for (const SORVEK_BOX_TYPE type : {BOX_TYPE_TRUNK, BOX_TYPE_BOWLING}) {
    for (const int total : {0, -4, INT_MAX}) {
      SORVEK_BaseBox* one = tile(type);
      one->SXAWRD_setLsardndNumberBuffer(total, total, 0);
      // Three of six reads the same whether the label shows what is left, as on the lane, or what
      // is inside, as on the trunk. The new total must replace the odd one.
      one->SXAWRD_setLsardndNumberBuffer(3, 6, 0);
      EXPECT_EQ(counter(one), "3 / 6");
      // A total of INT_MAX must not create a piece for each unit.
      EXPECT_LT(view(one)->children().size(), 100u);
    }
  }
}

}  // namespace
