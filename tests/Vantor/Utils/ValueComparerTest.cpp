/*
 * Checks a comparer that holds a comparison type and a reference value and tests other values
 * against it. The tested value stands on the left of the comparison, so More with 100 accepts 150.
 */
#include "Vantor/Utils/ValueComparer.h"

#include <gtest/gtest.h>

namespace {

using Vantor::Utils::ValueComparer;
using Type = ValueComparer::ComparsionType;

struct Case {
  Type type;
  float value;
  float tested;
  bool expected;
};

class ValueComparerTest : public ::testing::TestWithParam<Case> {};

TEST_P(ValueComparerTest, ComparesAsItsTypeSays) {
  const Case& c = GetParam();
  EXPECT_EQ(ValueComparer(c.type, c.value).IsValidValue(c.tested), c.expected)
      << static_cast<int>(c.type) << " " << c.value << " against " << c.tested;
}

// The boundary cases separate the strict types from the inclusive ones: 5 passes LessOrEqual 5,
// but 10 fails Less 10. Equality is exact, without tolerance, so 3.001 is not equal to 3. Type
// number 0 gives false even for 1 against 1.
INSTANTIATE_TEST_SUITE_P(Cases, ValueComparerTest,
                         ::testing::Values(Case{Type::LessOrEqual, 5, 5, true}, Case{Type::LessOrEqual, 5, 4.9f, true},
                                           Case{Type::LessOrEqual, 5, 5.1f, false}, Case{Type::NotEqual, 0, 0, false},
                                           Case{Type::NotEqual, 0, 0.001f, true}, Case{Type::Equal, 3, 3, true},
                                           Case{Type::Equal, 3, 3.001f, false}, Case{Type::More, 100, 100, false},
                                           Case{Type::More, 100, 150, true}, Case{Type::MoreOrEqual, 2, 2, true},
                                           Case{Type::MoreOrEqual, 2, 1, false}, Case{Type::Less, 10, 10, false},
                                           Case{Type::Less, 10, 9, true}, Case{static_cast<Type>(0), 1, 1, false}));

TEST(ValueComparerIntTest, AnIntegerIsTestedAsAFloat) {
  // The integer 3 converts to exactly 3.0, so it is equal to the reference value and not more than
  // it.
  EXPECT_TRUE(ValueComparer(Type::Equal, 3.0f).IsValidValue(3));
  EXPECT_FALSE(ValueComparer(Type::More, 3.0f).IsValidValue(3));
}

}  // namespace
