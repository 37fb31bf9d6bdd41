#pragma once

#include "Game/Map/LevelUnlockEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/content/TypeDescription.h"

namespace Map {

// The map's one-time tutorial panel: shown once, the first time the map is entered after the level
// "level_45" is complete. Checked when enabled and on every LevelUnlockEvent while enabled.
class MapTutorial : public engine::Behaviour {
 public:
  static constexpr const char* TriggerLevel = "level_45";
  static constexpr const char* ShownCounter = "map_tutorial_shown";

  // Authored fields: tutorialWindow (required).
  static void Describe(engine::TypeDescription<MapTutorial>& d);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Hides the tutorial panel; bound to its close button.
  void Close();
  void Check();

 private:
  void OnLevelUnlockEvent(const LevelUnlockEvent&) { Check(); }

  engine::Ref<engine::SceneObject> _tutorialWindow;
  bool _listening = false;
};

}  // namespace Map
