/*
 * Sets up a headless world for checking sprite sorting orders. Tests create objects at chosen
 * heights, put renderers on them, step frames and then read the orders back. Layer names and time
 * scale are global to the program, so the destructor resets them for the next test.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace sortingtest {

// A world with the level's sorting layers and frames of a twentieth of a second, so that the
// sorter's tenth-of-a-second refresh comes every other frame.
class SortingWorld {
 public:
  SortingWorld() : backend(0.05) {
    engine::SortingLayers::SetNames({"Background", "Default", "LevelObjects", "Effects"});
    world.SetBackend(&backend);
  }
  // The world shuts down first, while the layer names and time scale it ran with are still in
  // place.
  ~SortingWorld() {
    world.Shutdown();
    engine::Time::SetTimeScale(1.0f);
    engine::SortingLayers::SetNames({});
  }

  // The height is local: under a parent at y = 2 with no rotation or scaling, y = 1 ends up at 3
  // in the world.
  engine::SceneObject* Object(const std::string& name, float y, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* object = world.CreateObject(name, parent);
    object->GetTransform().SetLocalPosition({0.0f, y, 0.0f});
    return object;
  }
  engine::SpriteRenderer* Renderer(engine::SceneObject& object, const std::string& layer = "LevelObjects") {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingLayer(layer);
    return renderer;
  }
  // Results follow the order of the argument, so a test can compare them position by position.
  static std::vector<int> Orders(const std::vector<engine::SpriteRenderer*>& renderers) {
    std::vector<int> orders;
    for (const auto* renderer : renderers) orders.push_back(renderer->SortingOrder());
    return orders;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }

  // Declared before the world so that it is destroyed after it; the world holds a pointer to it.
  engine::HeadlessBackend backend;
  engine::World world;
};

}  // namespace sortingtest
