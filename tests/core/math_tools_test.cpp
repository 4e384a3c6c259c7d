/*
 * Tests the random helpers and a few mathematical functions with special values. The random calls
 * share one generator: each test that expects exact numbers sets the seed first, and the number of
 * steps a call takes shifts the results of later calls.
 */
#include "core/math_tools.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace {

using Math = Vantor::Kesto_MathTools;

// The generator multiplies by 48271 modulo 2^31 - 1. Seed 0 would stay at 0 and is taken as 1,
// like the multiples of the modulus. From 1 the steps are 48271 and 182605794; less one, the low
// 15 bits of the first (15502) go above the low 16 of the second (22497): 15502 * 65536 + 22497 =
// 1015961569.
TEST(Random, SeedsGiveFixedSequences) {
  for (const int64_t likeOne : {1LL, 0LL, 2147483647LL, 2147483648LL}) {
    Math::SXAWRD_setLsardndTimeSeed(likeOne);
    EXPECT_EQ(Math::SXAWRD_randLsardndIntNum(), 1015961569) << likeOne;
  }
  // Read as an unsigned 64-bit number, -1 leaves 3 modulo 2^31 - 1. A float takes a single step.
  Math::SXAWRD_setLsardndTimeSeed(-1);
  EXPECT_EQ(Math::SXAWRD_randLsardndFloatNum(), (3 * 48271 - 1) * 0x1p-31f);

  // Long enough to meet rejected steps.
  Math::SXAWRD_setLsardndTimeSeed(1781092800000);
  for (int i = 0; i < 200'000; ++i) Math::SXAWRD_randLsardndIntNum();
  EXPECT_EQ(Math::SXAWRD_randLsardndIntNum(), 235394879);
  EXPECT_EQ(Math::SXAWRD_randLsardndIntWithGND(0, 100'000), 44745);
}

TEST(Random, ARangeOfOneValueTakesNoStep) {
  Math::SXAWRD_setLsardndTimeSeed(1);
  EXPECT_EQ(Math::SXAWRD_randLsardndIntNum(5, 5), 5);
  EXPECT_EQ(Math::SXAWRD_randLsardndIntNum(0), 0);
  EXPECT_EQ(Math::SXAWRD_randLsardndFloatNum(2, 2), 2);
  EXPECT_EQ(Math::SXAWRD_randLsardndIntWithGND(3, 3), 3);
  EXPECT_EQ(Math::SXAWRD_randLsardndFloatWithGND(4, 4), 4);
  // This is still the first draw after seed 1, which proves that none of the calls above moved the
  // generator.
  EXPECT_EQ(Math::SXAWRD_randLsardndIntNum(10, 19), 10 + 1015961569 % 10);
}

TEST(Random, RangesIncludeBothEndsInEitherOrder) {
  std::set<int> swapped, negative;
  for (int i = 0; i < 200; ++i) {
    swapped.insert(Math::SXAWRD_randLsardndIntNum(5, 3));
    negative.insert(Math::SXAWRD_randLsardndIntNum(-2));
    EXPECT_NEAR(Math::SXAWRD_randLsardndFloatNum(-1.5f), -0.75f, 0.75f);
  }
  EXPECT_THAT(swapped, testing::ElementsAre(3, 4, 5));
  EXPECT_THAT(negative, testing::ElementsAre(-2, -1, 0));
}

// The range of 40 around 120 gives a deviation of 10. Draws may pass the ends: holding them within
// 100 to 140 would narrow the spread beyond the tolerance of 0.3.
TEST(Random, NormalDrawsSpreadByAQuarterOfTheRange) {
  constexpr int kDraws = 20'000;
  double sum = 0, squares = 0;
  for (int i = 0; i < kDraws; ++i) {
    const double offset = Math::SXAWRD_randLsardndFloatWithGND(140, 100) - 120;
    sum += offset;
    squares += offset * offset;
  }
  EXPECT_NEAR(sum / kDraws, 0, 0.3);
  EXPECT_NEAR(std::sqrt(squares / kDraws), 10, 0.3);
}

TEST(Math, SpecialValues) {
  EXPECT_EQ(Math::SXAWRD_logeLsardnd(0), 0);
  EXPECT_EQ(Math::SXAWRD_lognLsardnd(0, 8), -1);
  EXPECT_EQ(Math::SXAWRD_lognLsardnd(2, 0), 0);
  EXPECT_FLOAT_EQ(Math::SXAWRD_lognLsardnd(2, 8), 3);
  EXPECT_EQ(Math::SXAWRD_expnLsardnd(-2, 2), 0);
  // The sign is not a digit and 0 has one. INT32_MIN is listed because its positive counterpart
  // does not fit an int.
  for (const auto& [number, digits] : {std::pair{0, 1}, {-9, 1}, {10, 2}, {INT32_MIN, 10}}) {
    EXPECT_EQ(Math::SXAWRD_getLsardndNumBit(number), digits) << number;
  }
}

}  // namespace
