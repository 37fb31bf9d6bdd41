/*
 * Checks how a number is read out of a name, both through the free functions and through the
 * tooltip's own lookup, which must agree on the same table of names.
 */
#include "Game/Level/SceneNumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Game/Level/Tooltip.h"

namespace {

struct NumberCase {
  std::string name;
  int expected;
};

constexpr int kLargest = std::numeric_limits<int>::max();

// The name is split at spaces and the first part that begins with a digit counts: "Level 7 of 10"
// gives 7, while "Level12" and "-4" begin with other characters and give 0.
TEST(SceneNumberTest, ReadsTheFirstPartThatStartsWithADigit) {
  const NumberCase cases[] = {
      {"Level 12", 12},
      {"12a", 12},
      {"Level 12a", 12},
      {"Level 7 of 10", 7},
      {"Level  3", 3},
      {"Level 0", 0},
      {"Level 007", 7},
      {"Level 2147483647", kLargest},
      {"Level 2147483648", kLargest},
      {"Level 99999999999999999999", kLargest},
      {"Level", 0},
      {"Level12", 0},
      {"Map", 0},
      {"", 0},
      {" ", 0},
      {"Level -4", 0},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(Level::SceneNumber(c.name), c.expected) << '"' << c.name << '"';
    EXPECT_EQ(Level::Tooltip::GetSceneNumber(c.name), c.expected) << '"' << c.name << '"';
  }
}

// No part is skipped here, so "a3" gives 0. 4294967296 is 2 to the power 32, which would wrap to 0
// in 32 bits but must stop at the largest int.
TEST(SceneNumberTest, ParsesLeadingDigitsSaturating) {
  const NumberCase cases[] = {
      {"42", 42}, {"42 stars", 42}, {"3b", 3}, {"a3", 0}, {"", 0}, {"+5", 0}, {"4294967296", kLargest}, {"214748364", 214748364},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(Level::ParseLeadingNumber(c.name), c.expected) << '"' << c.name << '"';
}

}  // namespace
