#pragma once

#include <string>

#include "Vantor/Game/Level/LevelEvent.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
template <class T>
class TypeDescription;
}  // namespace engine
namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::TaskManagement {
class Task;
}

namespace Level::ContextMenu {

// The marker over a level object that tells whether its first task can be ordered now: one picture
// when it can be paid, another when goods or workers are short, and none when the object offers no
// task, cannot be reached from the "Main Base", or lies in the dark until its torch lights
// (torchID). It starts with the level, is never shown in hard mode, and goes for good once the
// object reaches finalStateName.
class CheckTaskAvailable : public engine::Behaviour {
 public:
  static constexpr int HardGameMode = 2;
  static constexpr const char* MainBaseTag = "Main Base";

  // Authored fields: spriteAvailable, spriteNoResources, spriteRenderer, finalStateName,
  // isLighted (default true), torchID.
  static void Describe(engine::TypeDescription<CheckTaskAvailable>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  // Looks at the object again and shows or hides the marker.
  void Check();
  bool MarkerShown() const;

  const engine::Sprite* spriteAvailable = nullptr;
  const engine::Sprite* spriteNoResources = nullptr;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::string finalStateName;
  bool isLighted = true;
  int torchID = 0;
  engine::Ref<::Vantor::Game::LevelObject::LevelObject> levelObject;
  const ::Vantor::Game::TaskManagement::Task* task = nullptr;
  int gameMode = 1;
  bool isInited = false;

 private:
  void Initialize();
  void CheckSteps();
  void SetMarker(bool shown);
  void Finish();
  void StopListening();
  void OnLevelEvent(const ::Vantor::Game::Level::LevelEvent& event);
  void OnResourceValueEvent(const ::Vantor::Game::Resources::ResourceValueEvent& event);
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  void OnTorchEnabled(int id);

  bool _waitingForStart = false;
  bool _listening = false;
  int _torchKey = 0;
};

}  // namespace Level::ContextMenu
