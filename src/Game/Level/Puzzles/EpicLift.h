#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::Resources {
class Resource;
}

namespace Level::Puzzles {

// A lift that works once: as soon as targetCount of its targets stand in their target states, the
// level gains one resourceForTrigger and epicLevelObject is put into its state. Later changes of
// the targets do nothing.
class EpicLift : public engine::Behaviour {
 public:
  // An object and the state it should be in.
  struct ObjectState {
    // Authored fields: TargetObject, TargetState.
    static void Describe(engine::TypeDescription<ObjectState>& d);

    bool IsRightState() const;
    void SetState() const;

    engine::Ref<::Vantor::Game::LevelObject::LevelObject> TargetObject;
    std::string TargetState;
  };

  // Authored fields: targets, targetCount, resourceForTrigger, epicLevelObject.
  static void Describe(engine::TypeDescription<EpicLift>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  bool IsActivated() const { return isActivated; }
  // How many targets stand in their target states.
  int RightCount() const;

  std::vector<ObjectState> targets;
  int targetCount = 0;
  const ::Vantor::Game::Resources::Resource* resourceForTrigger = nullptr;
  ObjectState epicLevelObject;
  bool isActivated = false;

 private:
  void OnLevelObjectEvent(const ::Vantor::Game::LevelObject::LevelObjectEvent& event);
  void StopListening();

  bool _listening = false;
};

}  // namespace Level::Puzzles
