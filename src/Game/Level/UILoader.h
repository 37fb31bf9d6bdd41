#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/Template.h"
#include "engine/content/TypeDescription.h"

namespace Level {

// Places the level's UI: once before its first frame a copy of the UI template goes under the same
// parent as the loader's own object.
//
//   {"type": "UILoader", "prefabForUi": "ui/LevelUi"}
//
// Its screen canvases are drawn over the scene's main camera's picture, as every screen canvas is.
class UILoader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<UILoader>& d);

  void OnFirstFrame() override;
  engine::SceneObject* Ui() const { return _ui.Get(); }

 private:
  const engine::Template* _prefabForUi = nullptr;
  engine::Ref<engine::SceneObject> _ui;
};

}  // namespace Level
