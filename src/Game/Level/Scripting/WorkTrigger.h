#pragma once

#include "Vantor/Game/LevelObject/Components/Work/WorkComponentEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Game::LevelObject::Components::Work {
class WorkComponent;
}
namespace Vantor::Game::Resources {
class Resource;
}

namespace Level::Scripting {

// Pays one of a resource at the first progress report of its object's work once that work has
// started, then switches itself off.
class WorkTrigger : public engine::Behaviour {
 public:
  // Authored fields: resource.
  static void Describe(engine::TypeDescription<WorkTrigger>& d);

  void OnFirstFrame() override;
  void OnDisabled() override;

 private:
  void OnWorkComponentEvent(const Vantor::Game::LevelObject::Components::Work::WorkComponentEvent& event);
  void StopListening();

  const Vantor::Game::Resources::Resource* resource = nullptr;
  engine::Ref<Vantor::Game::LevelObject::Components::Work::WorkComponent> workComponent;
  bool _listening = false;
};

}  // namespace Level::Scripting
