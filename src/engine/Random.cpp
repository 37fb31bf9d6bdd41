#include "engine/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

struct Generator {
  std::uint32_t seed;
  std::mt19937 engine;
  Generator() : seed(std::random_device{}()), engine(seed) {}
};

Generator& RandomState() {
  static Generator generator;
  return generator;
}

}  // namespace

void Random::SetSeed(std::uint32_t seed) {
  RandomState().seed = seed;
  RandomState().engine.seed(seed);
}

std::uint32_t Random::Seed() { return RandomState().seed; }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The span fits in 32 bits; draws from the top partial block are redrawn so that every
  // value is equally likely.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t draw;
  do {
    draw = RandomState().engine();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 gives evenly spaced floats from 0 to 1 exactly.
  constexpr std::uint32_t steps = (1u << 24) - 1;
  return static_cast<float>(RandomState().engine() >> 8) / static_cast<float>(steps);
}

float Random::Range(float min, float max) {
  float value = min + (max - min) * Value();
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace engine
