#pragma once

#include <memory>
#include <string>

#include "Vantor/Utils/Singleton/ApplicationSingleton.h"
#include "engine/Callbacks.h"
#include "engine/Routine.h"

namespace engine {
class SceneLoadOperation;
}

namespace Vantor::Common::SceneManagement {

// Every change of scene goes through here. A switch announces itself on the bus with
// SceneSwitcherEvent: SceneSwitchingStarted (0), then SceneSwitchingProgress every 0.1 s while the
// next scene loads (the load's progress + 0.1), then SceneSwitchingComplete (1) once the engine has
// made the new scene active. The new scene is loaded in the background with its activation held
// back until the load reaches 0.9, so that the progress screen can show it.
//
// An empty name goes back to the scene that was active before the last switch to another scene
// (switching to the scene already active keeps the older one). A switch asked for while another
// is under way is ignored, with a log line. A scene the engine cannot load ends the switch with an
// error in the log: the current scene stays, IsSwitching is cleared and SceneSwitchingComplete
// still closes the progress screen.
//
// An application singleton on its own scene object, which hosts the loading routine.
class SceneSwitcher : public Utils::Singleton::ApplicationSingleton<SceneSwitcher> {
 public:
  // From the start of a switch until the new scene is active (or the switch failed).
  static bool IsSwitching();
  // Called when a switch starts and when it ends: the audio manager stops its sounds here.
  static engine::Callbacks<>& StopAllSoundsHandler();

  void Init() override;
  void OnDestroyed() override;

  void SwitchScene(const std::string& sceneName);
  // The scene that was active before the last switch to another scene.
  const std::string& LastSceneName() const { return _lastSceneName; }

 private:
  engine::Routine LoadScene(std::shared_ptr<engine::SceneLoadOperation> operation);
  void OnActiveSceneChanged(const std::string& sceneName);
  void FailSwitch(const std::string& sceneName, const std::string& why);
  static void SetSwitching(bool switching);

  std::string _lastSceneName;
  std::string _lastSceneNameBefore;  // restored when a switch fails
  int _sceneChangedKey = 0;
  long long _subscribedWorld = 0;
};

}  // namespace Vantor::Common::SceneManagement
