#include "Game/Level/LevelSceneSwitch.h"

#include "engine/Time.h"
#include "engine/World.h"

namespace Level {

void SwitchScene(const std::string& sceneName) {
  engine::World* world = engine::World::Current();
  if (!world) return;
  engine::Time::SetTimeScale(1.0f);
  world->LoadScene(sceneName.empty() ? std::string("Map") : sceneName);
}

std::string ActiveSceneName() {
  engine::World* world = engine::World::Current();
  return world ? world->ActiveScene().Name() : std::string();
}

}  // namespace Level
