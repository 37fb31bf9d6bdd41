#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/DrawingFixture.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace testsupport {

// The drawing fixture's scene drawn by the headless backend's software renderer at 320 x 240
// (100 pixels per unit, the world origin at (160, 120)), for tests that check what is drawn by its
// pixels. A test fixture derives from it next to ::testing::Test and calls Start in SetUp.
struct SoftwareDrawnWorld {
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void Start() {
    std::string error;
    ASSERT_TRUE(backend.DrawInSoftware(kWidth, kHeight, error)) << error;
    scene.world.SetBackend(&backend);
    ASSERT_TRUE(scene.world.LoadSceneNow("Drawing"));
  }
  // One frame, and the picture it left.
  engine::Image Draw() {
    scene.world.Step();
    return backend.Target()->Capture();
  }
  engine::SpriteRenderer& Renderer(const std::string& name) {
    return *scene.world.Find(name)->GetComponent<engine::SpriteRenderer>();
  }

  engine::HeadlessBackend backend;
  rendertest::DrawingScene scene;
};

}  // namespace testsupport
