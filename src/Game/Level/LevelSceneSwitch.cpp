/*
 * Lets the level screens request a scene or ask for the active one's name without checking for a
 * world themselves.
 */
#include "Game/Level/LevelSceneSwitch.h"

#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "engine/World.h"

namespace Level {

void SwitchScene(const std::string& sceneName) {
  engine::World* world = engine::World::Current();
  // Requests are dropped unless the world is playing.
  if (!world || !world->IsPlaying()) return;
  if (auto* switcher = ::Vantor::Common::SceneManagement::SceneSwitcher::Instance()) switcher->SwitchScene(sceneName);
}

std::string ActiveSceneName() {
  engine::World* world = engine::World::Current();
  return world ? world->ActiveScene().Name() : std::string();
}

}  // namespace Level
