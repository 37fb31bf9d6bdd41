#include "Vantor/Utils/Cache/AnimatorStringsHashesCache.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/animation/Animator.h"

namespace {

using Vantor::Utils::Cache::AnimatorStringsHashesCache;

TEST(AnimatorStringsHashesCacheTest, HashesAreStableAcrossRunsAndTellNamesApart) {
  // Known values of the hash, so that stored hashes stay valid from one build to the next.
  EXPECT_EQ(static_cast<std::uint32_t>(AnimatorStringsHashesCache::GetStringHash("")), 0x811c9dc5u);
  EXPECT_EQ(static_cast<std::uint32_t>(AnimatorStringsHashesCache::GetStringHash("a")), 0xe40c292cu);
  EXPECT_NE(AnimatorStringsHashesCache::GetStringHash("Idle"), AnimatorStringsHashesCache::GetStringHash("idle"));
}

TEST(AnimatorStringsHashesCacheTest, AgreesWithTheEngineAnimator) {
  for (const char* name : {"", "Idle", "Build/Work", "OnAnimationEnd"}) {
    EXPECT_EQ(AnimatorStringsHashesCache::GetStringHash(name), engine::Animator::StringToHash(name)) << name;
  }
}

}  // namespace
