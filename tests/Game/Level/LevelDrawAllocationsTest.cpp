// Drawing a level frame allocates nothing once its pictures and texts are known: the draw pass
// keeps its lists from frame to frame and looks pictures up without making strings.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Game/Level/GameLevelWorld.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/RenderPass.h"

namespace {
std::atomic<long long> levelDrawAllocations{0};
std::atomic<bool> levelDrawCounting{false};
}  // namespace

// Counts the allocations of the whole test program while a test asks for it.
void* operator new(std::size_t size) {
  if (levelDrawCounting.load(std::memory_order_relaxed)) levelDrawAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(LevelDrawAllocationsTest, ABusyLevelFrameIsDrawnWithoutAllocating) {
  gameleveltest::GameLevelWorld run{std::filesystem::path(KESTRA_SOURCE_DIR) / "content", 1, 1.0 / 60.0};
  std::string error;
  ASSERT_TRUE(run.backend.DrawInSoftware(1920, 1080, error)) << error;
  ASSERT_TRUE(run.loaded && run.world.LoadSceneNow("Level 10"));
  run.Frames(160);  // the briefing is open, the backdrop gone, every picture and text drawn before
  engine::DrawContext& context = run.backend.Target()->Context();
  engine::RenderPass::Draw(run.world, context);
  levelDrawAllocations = 0;
  levelDrawCounting = true;
  engine::RenderPass::Draw(run.world, context);
  levelDrawCounting = false;
  EXPECT_EQ(levelDrawAllocations.load(), 0);
}

}  // namespace
