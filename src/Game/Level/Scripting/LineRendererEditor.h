#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"

namespace engine {
class LineRenderer;
}

namespace Level::Scripting {

// Keeps the line renderer on its object stretched between two objects (a rope, a chain): its first
// point at point0's position and its second at point1's, from the scene's load and then every frame.
// Without a line renderer it switches itself off.
class LineRendererEditor : public engine::Behaviour {
 public:
  // Authored fields: point0, point1.
  static void Describe(engine::TypeDescription<LineRendererEditor>& d);

  void OnCreated() override;
  void OnFrame() override;

  engine::LineRenderer* LineRenderer() const;

 private:
  void Follow();

  engine::Ref<engine::SceneObject> point0;
  engine::Ref<engine::SceneObject> point1;
};

}  // namespace Level::Scripting
