/*
 * Runs one comparison per row and checks the answer for the tested number against the comparer's
 * own value. The rows sit on and just beside the boundary, where strict and inclusive types
 * differ. A separate test passes integers.
 */
#include "Vantor/Utils/ValueComparer.h"

#include <gtest/gtest.h>

namespace {

using Vantor::Utils::ValueComparer;
using Type = ValueComparer::ComparsionType;

// The value belongs to the comparer and the tested number stands on the left: More with value 100
// accepts 150, as 150 > 100.
struct ValueComparerCase {
  Type type;
  float value;
  float tested;
  bool expected;
};

class ValueComparerTest : public ::testing::TestWithParam<ValueComparerCase> {};

TEST_P(ValueComparerTest, ComparesAsItsTypeSays) {
  const ValueComparerCase& c = GetParam();
  EXPECT_EQ(ValueComparer(c.type, c.value).IsValidValue(c.tested), c.expected)
      << static_cast<int>(c.type) << " " << c.value << " against " << c.tested;
}

// The last row casts 0 to the type and expects false even for 1 against 1.
INSTANTIATE_TEST_SUITE_P(Cases, ValueComparerTest,
                         ::testing::Values(ValueComparerCase{Type::LessOrEqual, 5, 5, true}, ValueComparerCase{Type::LessOrEqual, 5, 4.9f, true},
                                           ValueComparerCase{Type::LessOrEqual, 5, 5.1f, false}, ValueComparerCase{Type::NotEqual, 0, 0, false},
                                           ValueComparerCase{Type::NotEqual, 0, 0.001f, true}, ValueComparerCase{Type::Equal, 3, 3, true},
                                           ValueComparerCase{Type::Equal, 3, 3.001f, false}, ValueComparerCase{Type::More, 100, 100, false},
                                           ValueComparerCase{Type::More, 100, 150, true}, ValueComparerCase{Type::MoreOrEqual, 2, 2, true},
                                           ValueComparerCase{Type::MoreOrEqual, 2, 1, false}, ValueComparerCase{Type::Less, 10, 10, false},
                                           ValueComparerCase{Type::Less, 10, 9, true}, ValueComparerCase{static_cast<Type>(0), 1, 1, false}));

TEST(ValueComparerIntTest, AnIntegerIsTestedAsAFloat) {
  EXPECT_TRUE(ValueComparer(Type::Equal, 3.0f).IsValidValue(3));
  // 3 becomes 3.0f, which equals the value and so is not more than it.
  EXPECT_FALSE(ValueComparer(Type::More, 3.0f).IsValidValue(3));
}

}  // namespace
