#pragma once

#include "Vantor/Game/LevelObject/Components/Work/WorkComponentEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
}
namespace Vantor::Game::LevelObject::Components::Work {
class WorkComponent;
}

namespace Level::Bonuses {

// With the "LuckyWork" ability: the first time its object is worked on, a roll below `chance`
// percent completes the work at once; either way it rolls only once on this object.
class LuckyWork : public engine::Behaviour {
 public:
  static constexpr const char* LUCKY_WORK = "LuckyWork";

  // Authored fields: chance, workComponent.
  static void Describe(engine::TypeDescription<LuckyWork>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  int chance = 20;
  engine::Ref<::Vantor::Game::LevelObject::Components::Work::WorkComponent> workComponent;
  bool isLuckyWork = false;

 private:
  void OnWorkEvent(const ::Vantor::Game::LevelObject::Components::Work::WorkComponentEvent& event);
  void StopListening();
  bool _listening = false;
};

}  // namespace Level::Bonuses
