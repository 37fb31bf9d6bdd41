#pragma once

#include <string>

#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A world with a headless backend (scripted input), a 1920x1080 screen and one screen-space canvas.
class UiScene {
 public:
  explicit UiScene(int width = 1920, int height = 1080) {
    engine::Screen::ReportSize(width, height);
    world.SetBackend(&backend);
    canvasObject = world.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<engine::ui::Canvas>();
  }
  ~UiScene() {
    world.Shutdown();
    engine::Screen::ReportSize(1920, 1080);
  }

  // An element with its pivot in its centre, anchored at one point of its parent, `position` from it.
  engine::SceneObject* Element(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size) {
    engine::SceneObject* object = world.CreateObject(name, parent ? parent : canvasObject);
    auto& rect = engine::ui::RectTransform::Of(*object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
  }

  // Applies a script of input steps from the next frame on and runs `frames` frames.
  void Run(const std::string& steps, int frames) {
    std::vector<std::string> errors;
    auto script = engine::InputScript::Parse(steps, "test", errors);
    if (script) {
      for (auto step : script->Steps()) {
        step.frame += world.GetTime().frameCount;
        backend.Script().Add(step);
      }
    }
    for (int i = 0; i < frames; ++i) world.Step();
  }

  engine::HeadlessBackend backend;
  engine::World world;
  engine::SceneObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

}  // namespace uitest
