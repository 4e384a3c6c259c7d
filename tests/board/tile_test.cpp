/*
 * Checks how a single tile behaves in time: touch, change of face, selection, hints, shaking,
 * dimming, cleaning away and undo. Each test starts an effect on the fixture's tile, advances the
 * clock to a moment before or after a known delay and looks at the result. Many of them interrupt
 * or repeat an effect, since the tile must come to rest in the same state however its animations
 * overlap.
 */
#include "board/board_test.h"
#include "core/color_programs.h"
#include "data/sounds.h"
#include "engine/actions/actions.h"
#include "engine/io/log.h"
#include "framework/music_manager.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

class Tile : public BoardTest {
 protected:
  Tile() { Vantor::Kesto_MusicManager::getInstance()->SXAWRD_initLsardndResData("music.txt", ""); }

  // A node drawn with no program state, or with the shared one for default settings, is at full
  // brightness.
  static bool isDimmed(const engine::Node* node) {
    return node->programState() && node->programState() != &Vantor::nodeProgramFor({});
  }

  SORVEK_BaseBox* one = tile();
  // Declared after the tile because members are initialised in order and this one reads the tile's
  // view.
  const Vec2 rest = view(one)->position();
};

TEST_F(Tile, IsHitWithinItsFootprintEdgesIncluded) {
  // The footprint is 100 x 132, so from (10, 20) it reaches (110, 152), and both corners still
  // count as hits.
  one->setPosition(10, 20);
  for (const Vec2& point : {Vec2(10, 20), Vec2(110, 152)})
    EXPECT_TRUE(one->SXAWRD_getLsardndTouchInBox(point));
  for (const Vec2& point : {Vec2(9, 20), Vec2(111, 50), Vec2(50, 153)})
    EXPECT_FALSE(one->SXAWRD_getLsardndTouchInBox(point));
}

TEST_F(Tile, ChangesItsFaceAfterTheDelay) {
  // The 0.3 returned is less than the 0.5 delay, so it does not include the wait.
  EXPECT_FLOAT_EQ(one->SXAWRD_changleLsardndBoxSpriteAnimate(Card::Animal, 0.5f, Sound::TurnToAnimalFirst),
                  0.3f);
  // The place id changes at once and the picture follows later, so game rules already see the new
  // card.
  EXPECT_EQ(one->SXAWRD_getLsardndPlaceID(), Card::Animal);
  advance(0.45f);
  EXPECT_EQ(shown(view(one), "t1.png"), 1);
  EXPECT_EQ(shown(view(one), "pets_1.png"), 0);
  EXPECT_TRUE(sounds().empty());

  advance(0.4f);
  EXPECT_EQ(shown(view(one), "t1.png"), 0);
  EXPECT_EQ(shown(view(one), "pets_1.png"), 1);
  EXPECT_EQ(sounds().size(), 1u);
  EXPECT_EQ(scene()->children().size(), 2u) << "the sparkle";

  advance(0.5f);
  EXPECT_EQ(view(one)->scale(), 1);
  EXPECT_EQ(scene()->children().size(), 1u);
}

TEST_F(Tile, PopsOnceWhenSelectedAndReusesItsFrame) {
  one->SXAWRD_playLsardndSelectEffect(true);
  advance(0.1f);
  EXPECT_GT(view(one)->scale(), 1.1f);
  advance(0.2f);
  one->SXAWRD_playLsardndSelectEffect(true);
  // The tile was already selected, so the second call starts no new pop.
  EXPECT_EQ(view(one)->actionCount(), 0u);

  one->SXAWRD_playLsardndSelectEffect(false);
  EXPECT_EQ(shown(view(one), "highline_ma.png"), 0);
  one->SXAWRD_playLsardndSelectEffect(true);
  EXPECT_EQ(shown(view(one), "highline_ma.png"), 1);
  // Hidden pieces are counted too, which shows that the frame was shown again and not created
  // anew.
  EXPECT_EQ(pieces(view(one), "highline_ma.png").size(), 1u);
}

TEST_F(Tile, WobblesUntilTheHintIsTakenOff) {
  one->SXAWRD_playLsardndPromptEffect(true);
  one->SXAWRD_playLsardndPromptEffect(true);
  advance(1.5f);
  // The second hint must not add a second wobble on top of the first.
  EXPECT_EQ(view(one)->actionCount(), 1u);
  EXPECT_GT(view(one)->rotation(), 5);

  one->SXAWRD_playLsardndPromptEffect(false);
  step();
  EXPECT_EQ(view(one)->rotation(), 0);
  EXPECT_EQ(view(one)->scale(), 1);
}

TEST_F(Tile, ShakesTheWayItIsToldAndEndsAtRestAlsoWhenInterrupted) {
  for (const int direction : {-1, 0, 1}) {
    one->SXAWRD_playLsardndNoClickAnimate(0, 0);
    // Leaves the first shake in mid-swing. Had the next one taken that spot for its resting place,
    // the view would end away from where it began.
    advance(0.05f);
    one->SXAWRD_playLsardndNoClickAnimate(direction, 0);
    float left = 0, right = 0;
    for (int frame = 0; frame < 30; ++frame) {
      step();
      left = std::min(left, view(one)->position().x - rest.x);
      right = std::max(right, view(one)->position().x - rest.x);
    }
    // Direction -1 swings 10 to the left, 1 swings 10 to the right and 0 does both.
    EXPECT_THAT(Vec2(left, right), IsAt({direction <= 0 ? -10 : 0, direction >= 0 ? 10 : 0}, 1)) << direction;
    EXPECT_THAT(view(one)->position(), IsAt(rest));
  }
}

TEST_F(Tile, LightsUpAndLeavesNothingBehind) {
  one->SXAWRD_playLsardndLightupAnimate(0.6f);
  advance(1);
  EXPECT_EQ(one->children().size(), 4u);
  advance(0.4f);
  EXPECT_EQ(one->children().size(), 1u);
  EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

TEST_F(Tile, DimsAtOnceAndBrightensGradually) {
  one->SXAWRD_setLsardndPlaceInfoPrompt(0, true, false);
  step();
  EXPECT_EQ(one->brightness(), 0.6f);
  // A tile that is already dim gets no fade, even when one is asked for.
  one->SXAWRD_setLsardndPlaceInfoPrompt(0, true, true);
  EXPECT_EQ(one->actionCount(), 0u);

  one->SXAWRD_setLsardndPlaceInfoPrompt(0, false, true);
  advance(0.25f);
  // Brightening from 0.6 to 1 takes about half a second, so halfway it stands near 0.6 + 0.2 =
  // 0.8.
  EXPECT_NEAR(one->brightness(), 0.8f, 0.02f);
  advance(0.3f);
  EXPECT_EQ(one->brightness(), 1);
  EXPECT_FALSE(isDimmed(view(one)->renderer()));
}

TEST_F(Tile, DimmingOverAndOverKeepsFewObjects) {
  const std::size_t before = engine::Object::liveCount();
  for (int frame = 0; frame < 1000; ++frame) {
    // Dims at frames 0, 100, 200 and brightens at 50, 150, 250, so a new fade begins every half
    // second or so. With uneven frame times the brightness takes many different values, and
    // keeping an object for each would go far past the limit below.
    if (frame % 50 == 0) one->SXAWRD_setLsardndPlaceInfoPrompt(0, frame % 100 == 0, true);
    runFrame(0.01f + frame * 1e-6f);  // no two frames of a real game are equally long
  }
  EXPECT_LT(engine::Object::liveCount(), before + 60);
}

TEST_F(Tile, NewFacesAndOverlaysAreAsDimAsTheTile) {
  one->SXAWRD_setLsardndPlaceInfoPrompt(0, true, false);
  step();
  SORVEK_BaseBuffer* lock = SORVEK_BaseBuffer::SXAWRD_createLsardndBuffer(BUFFER_TYPE_LOCK, OverlayId::Lock);
  one->SXAWRD_initLsardndBoxSprite(2);
  one->SXAWRD_addLsardndBuffer(lock);
  EXPECT_TRUE(isDimmed(pieces(view(one), "t2.png").at(0)));
  EXPECT_TRUE(isDimmed(lock));

  // Moving the lock to a bright tile must take the dimming off again.
  tile()->SXAWRD_addLsardndBuffer(lock);
  EXPECT_FALSE(isDimmed(lock));
}

TEST_F(Tile, IsCleanedAwayAfterWhatWasQueuedBefore) {
  SORVEK_BaseBox* cleaned = nullptr;
  // A null callback is allowed. The later clean replaces this one: the tile is still whole at 0.55
  // seconds and one sound is heard in all.
  one->SXAWRD_playLsardndCleanAnimate(0, Sound::TileCleared, nullptr);
  one->SXAWRD_addLsardndAction(act::moveTo(0.5f, {100, 0}), false);
  // Its 0.1 delay starts after the queued move of 0.5, so nothing may be seen before 0.6.
  one->SXAWRD_playLsardndCleanAnimate(0.1f, Sound::TileCleared,
                                      [&](SORVEK_BaseBox* tile) { cleaned = tile; });
  advance(0.55f);
  EXPECT_EQ(view(one)->scale(), 1);
  EXPECT_TRUE(one->isVisible());

  advance(0.6f);
  EXPECT_EQ(cleaned, one);
  EXPECT_FALSE(one->isVisible());
  EXPECT_EQ(sounds().size(), 1u);
}

TEST_F(Tile, AnUndoPutsItBackInTheMiddleOfItsAnimations) {
  // The release has to cancel the waiting clean, and its callback fails the test if it runs.
  one->SXAWRD_playLsardndCleanAnimate(0, Sound::None, [](SORVEK_BaseBox*) { FAIL(); });
  one->SXAWRD_addLsardndAction(act::moveTo(0.1f, {500, 500}), false);
  one->SXAWRD_playLsardndNoClickAnimate(1, 0);
  advance(0.1f);
  one->SXAWRD_releaseLsardndState({7, 8}, 42);
  // A second more gives any action that survived the release time to move or hide the tile.
  advance(1);

  EXPECT_TRUE(one->isVisible());
  EXPECT_THAT(one->position(), IsAt({7, 8}));
  EXPECT_EQ(one->z(), 42);
  EXPECT_EQ(view(one)->scale(), 1);
  EXPECT_THAT(view(one)->position(), IsAt(rest));
}

TEST_F(Tile, ACopyHasTheFaceAndOverlaysOfItsOwn) {
  SORVEK_BoxInfo* original = node();
  SORVEK_BaseBuffer* key = lay(original, BUFFER_TYPE_KEY, OverlayId::Key);
  key->SXAWRD_setLsardndBufferValue(9);
  SORVEK_BaseBox* copy = original->SXAWRD_getLsardndMySelfBaseBox()->SXAWRD_getLsardndBoxCopy();

  EXPECT_EQ(shown(view(copy), "t1.png"), 1);
  const auto* copiedKey = dynamic_cast<SORVEK_BaseBuffer*>(pieces(view(copy), "c6.png").at(0));
  EXPECT_NE(copiedKey, key);
  EXPECT_EQ(copiedKey->SXAWRD_getLsardndBufferValue(), 9);
  // The copied overlay belongs to no node, so the original node keeps its own key.
  EXPECT_EQ(copiedKey->SXAWRD_getLsardndBoxInfo(), nullptr);

  // True when there was something to remove; the second call finds nothing, and the face is left
  // as the one child.
  EXPECT_TRUE(copy->SXAWRD_removeLsardndAllBuffer());
  EXPECT_FALSE(copy->SXAWRD_removeLsardndAllBuffer());
  EXPECT_EQ(view(copy)->children().size(), 1u);
}

}  // namespace
