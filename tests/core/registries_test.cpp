/*
 * Tests two ways of creating objects from registered records, by class name and by an id within a
 * family, and the boxed values that convert between number types and text. In both registries the
 * first record for a key stays in force.
 */
#include <gtest/gtest.h>

#include "core/boxed_values.h"
#include "core/reflection.h"

namespace {

using namespace Vantor;

TEST(ClassRegistry, CreatesByExactNameAndTheFirstRecordWins) {
  // Claims a taken name with a creator for another class. If it won, the typed lookup below would
  // get a Kesto_MyString and fail.
  static const Kesto_MyClassInfo latecomer("Kesto_MyDouble", Kesto_MyString::SXAWRD_createLsardndMyClass);
  EXPECT_TRUE(Kesto_MyClass::newInstanceOf<Kesto_MyDouble>("Kesto_MyDouble"));
  // The name is known, but the object is not of the type asked for, so the result is null.
  EXPECT_FALSE(Kesto_MyClass::newInstanceOf<Kesto_MyDouble>("Kesto_MyInteger"));
  EXPECT_FALSE(Kesto_MyClass::SXAWRD_newLsardndInstance("kesto_mydouble"));
  EXPECT_FALSE(Kesto_MyClass::SXAWRD_RegsiterLsardndMyClassInfo(nullptr));
}

TEST(BoxedValues, ConvertWhatTheyAreGiven) {
  Kesto_MyDouble real;
  // The integer view cuts towards zero, from -2.7 to -2, while the text keeps the fraction.
  real = -2.7;
  EXPECT_EQ(real.SXAWRD_getLsardndValue(), -2);
  EXPECT_EQ(real.SXAWRD_toLsardndString(), "-2.700000");
  // Built directly and not through the registry, it carries the base name instead of its own.
  EXPECT_EQ(real.SXAWRD_getLsardndClassName(), "Kesto_BaseObject");

  Kesto_MyInteger whole;
  // A number too large for an int ends at the largest int instead of overflowing.
  EXPECT_EQ((whole = 1e30).SXAWRD_toLsardndString(), "2147483647");
  Kesto_MyString text;
  EXPECT_EQ((text = 1.5f).SXAWRD_toLsardndString(), "1.500000");
  EXPECT_EQ((text = -3).SXAWRD_toLsardndString(), "-3");
}

enum class Kind { None, Round, Square };

struct Shape : Kesto_MyReflection<Shape, Kind> {
  explicit Shape(int corners) : corners(corners) {}
  virtual ~Shape() = default;
  int corners;
};

// Shares the ids of Shape but has its own records, so Round is unknown here although Shape has it.
struct Tool : Kesto_MyReflection<Tool, Kind> {};

TEST(Reflection, CreatesAndStampsByIdWithinOneFamily) {
  static const Shape::Info records[] = {
      {"Circle", Kind::Round, [] { return new Shape(0); }},
      {"Latecomer", Kind::Round, [] { return new Shape(3); }},
      {"Nameless", Kind::None, [] { return new Shape(5); }},
  };
  const std::unique_ptr<Shape> shape(Shape::SXAWRD_newLsardndInstanceWithID(Kind::Round));
  ASSERT_TRUE(shape);
  // 0 corners identify the first Round record; the later one would have given 3.
  EXPECT_EQ(shape->corners, 0);
  EXPECT_EQ(shape->SXAWRD_getLsardndClassName(), "Circle");
  EXPECT_EQ(shape->SXAWRD_getLsardndClassID(), Kind::Round);

  // None creates nothing even though a record was made with it, and Square was never recorded.
  EXPECT_FALSE(Shape::SXAWRD_newLsardndInstanceWithID(Kind::None));
  EXPECT_FALSE(Shape::SXAWRD_newLsardndInstanceWithID(Kind::Square));
  EXPECT_FALSE(Tool::SXAWRD_newLsardndInstanceWithID(Kind::Round));
}

}  // namespace
