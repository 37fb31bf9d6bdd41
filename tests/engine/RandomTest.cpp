/*
 * Checks the seeded generator for repeatability, pinned values and range limits. Random keeps one
 * global state, so each test that depends on particular draws seeds it first, and every later call
 * moves the same sequence on. Integer ranges leave out their upper end, whereas float ranges may
 * reach both ends.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <vector>

using engine::Random;

namespace {

// Mixes integer, float and Value() draws, so a change in how any of them uses the sequence shows
// up. A double holds every int and float exactly, which makes comparing the results with == sound.
std::vector<double> Draws(std::uint32_t seed) {
  Random::SetSeed(seed);
  std::vector<double> draws;
  for (int i = 0; i < 100; ++i) {
    draws.push_back(Random::Range(-5, 17));
    draws.push_back(Random::Range(-1.5f, 2.5f));
    draws.push_back(Random::Value());
  }
  return draws;
}

}  // namespace

TEST(RandomTest, ASeedGivesTheSameSequenceEveryTime) {
  const std::vector<double> first = Draws(42);
  EXPECT_EQ(Draws(42), first);
  EXPECT_NE(Draws(43), first);
  EXPECT_EQ(Random::Seed(), 43u);
}

TEST(RandomTest, ASeedGivesTheSameNumbersOnEveryRun) {
  // Pinned values, worked out by hand from the Mersenne Twister's published algorithm: the
  // same seed must give these numbers on every build and standard library.
  Random::SetSeed(2024);
  // The floats continue where the eight integers stop, so the test pins not only the values but
  // also how many draws each Range call consumes.
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 100));
  std::vector<float> floats;
  for (int i = 0; i < 3; ++i) floats.push_back(Random::Value());
  EXPECT_EQ(ints, (std::vector<int>{12, 50, 84, 60, 23, 80, 50, 71}));
  // Value() is the top 24 bits of a draw over 2^24 - 1.
  EXPECT_EQ(floats, (std::vector<float>{3439647.0f / 16777215.0f, 16564172.0f / 16777215.0f, 1779439.0f / 16777215.0f}));
}

TEST(RandomTest, IntegerRangesExcludeTheirUpperEndAndReachEveryValue) {
  Random::SetSeed(7);
  struct Case {
    int min;
    int maxExclusive;
  };
  // The last two ranges touch the limits of int, where careless arithmetic would overflow.
  // {INT_MAX - 2, INT_MAX} must give exactly two values.
  for (const Case& c : {Case{0, 1}, Case{-3, 3}, Case{10, 14}, Case{INT_MIN, INT_MIN + 3}, Case{INT_MAX - 2, INT_MAX}}) {
    std::map<int, int> seen;
    for (int i = 0; i < 1000; ++i) {
      int value = Random::Range(c.min, c.maxExclusive);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.maxExclusive);
      ++seen[value];
    }
    EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.maxExclusive) - c.min) << c.min;
  }
  for (int i = 0; i < 1000; ++i) {
    // This range is 2^32 - 1 wide, which no int can hold.
    int value = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
  }
}

TEST(RandomTest, AnEmptyIntegerRangeGivesItsMinimum) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  // A reversed integer range counts as empty and gives its first argument; the ends are not
  // swapped.
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatRangesStayWithinBothEnds) {
  Random::SetSeed(11);
  struct Case {
    float a;
    float b;
  };
  // {4, -4} shows that float ends may come in either order. {3, 3} must give exactly 3, and the
  // tiny last range checks that rounding does not push a value past an end.
  for (const Case& c : {Case{0.0f, 1.0f}, Case{-2.5f, 2.5f}, Case{3.0f, 3.0f}, Case{4.0f, -4.0f}, Case{1e-7f, 2e-7f}}) {
    for (int i = 0; i < 1000; ++i) {
      float value = Random::Range(c.a, c.b);
      ASSERT_GE(value, std::min(c.a, c.b));
      ASSERT_LE(value, std::max(c.a, c.b));
    }
  }
  for (int i = 0; i < 1000; ++i) {
    float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
  }
}
