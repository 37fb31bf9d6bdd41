#pragma once

#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level {

// The upgrade marker over a building: an arrow while the object offers a task, yellow with a
// circle when a worker can reach it from the main base and the first task is affordable, grey
// without the circle otherwise. It sits on the building or on a child of it. Not shown in hard mode, nor when the level forbids the upgrade.
class UpgradeAvailableComponent : public engine::Behaviour {
 public:
  // Authored fields: circleSpriteRenderer, arrowSpriteRenderer, grayIcon, yellowIcon, upgradeTask.
  static void Describe(engine::TypeDescription<UpgradeAvailableComponent>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  bool IsInited() const { return isInited; }
  bool CircleShown() const;
  bool ArrowShown() const;
  const engine::Sprite* ArrowSprite() const;
  void Check();

 private:
  void Initialize();
  void OnLevelEvent(const Vantor::Game::Level::LevelEvent& event);
  void OnResourceValueEvent(const Vantor::Game::Resources::ResourceValueEvent& event);
  void OnLevelObjectEvent(const Vantor::Game::LevelObject::LevelObjectEvent& event);
  void ShowCircle(bool shown) const;
  void ShowArrow(bool shown) const;
  void StopListening();

  engine::Ref<engine::SpriteRenderer> circleSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> arrowSpriteRenderer;
  const engine::Sprite* grayIcon = nullptr;
  const engine::Sprite* yellowIcon = nullptr;
  const Vantor::Game::TaskManagement::Task* upgradeTask = nullptr;
  engine::Ref<Vantor::Game::LevelObject::LevelObject> levelObject;
  const Vantor::Game::TaskManagement::Task* task = nullptr;
  int gameMode = 1;
  bool isInited = false;
  bool _waitingForStart = false;
  bool _listening = false;
};

}  // namespace Level
