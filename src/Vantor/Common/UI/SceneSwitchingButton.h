#pragma once

#include "Vantor/Utils/SceneField.h"
#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Common::UI {

// A button that switches scenes: before its first frame it makes its object's Button call
// SceneSwitcher::SwitchScene with the authored scene (an empty one goes back to the previous scene).
//
//   {"type": "SceneSwitchingButton", "nextScene": {"sceneName": "Map"}}
class SceneSwitchingButton : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<SceneSwitchingButton>& d);

  const Utils::SceneField& NextScene() const { return _nextScene; }
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  Utils::SceneField _nextScene;
  int _listener = 0;
};

}  // namespace Vantor::Common::UI
