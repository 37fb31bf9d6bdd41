#pragma once

#include <cstdint>

namespace engine {

// The game's random numbers: one Mersenne Twister, seedable, with its own arithmetic for
// ranges so that a seed gives the same numbers on every standard library. Until SetSeed is
// called it starts from a nondeterministic seed. Used from the main thread only.
class Random {
 public:
  static void SetSeed(std::uint32_t seed);
  // The seed last set, or the one drawn at start-up.
  static std::uint32_t Seed();

  // An integer in [min, maxExclusive), every value equally likely; min when the range is empty.
  static int Range(int min, int maxExclusive);
  // A float in [min, max], both ends included (also when min > max: between the two).
  static float Range(float min, float max);
  // A float in [0, 1], both ends included.
  static float Value();
};

}  // namespace engine
