#pragma once

#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/Components/Runner/RunnerBackpackEvent.h"
#include "Vantor/Game/TaskManagement/TaskInQueueEvent.h"
#include "Vantor/Utils/Cache/CachablePrefab.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/content/Template.h"
#include "engine/content/TypeDescription.h"

namespace engine {
class SceneObject;
class Template;
}
namespace Vantor::Game::Resources {
class Resource;
}

namespace Level {

// The parent of the floating numbers: a queued task's costs fly off its target in red, a
// cancelled task's costs come back in green, goods a runner brings home rise green over it. One
// number per white-listed resource, one after another with a pause between them. Numbers over one
// object that fly at the same time are stacked, each a line further down, so that they never
// cover each other.
class ResourceValueDrawer : public engine::Behaviour {
 public:
  // One number to show.
  struct Entry {
    const Vantor::Game::Resources::Resource* resource = nullptr;
    float count = 0.0f;
  };

  // Authored fields: flightDuration, secondsBetweenResources, whiteList, resourceValueDrawerItemPrefab
  // (required).
  static void Describe(engine::TypeDescription<ResourceValueDrawer>& d);

  void OnCreated() override;
  void OnDestroyed() override;

  // Shows the numbers over the object, in order, in that colour.
  void ShowValues(engine::SceneObject& object, std::vector<Entry> values, const std::string& color);

 private:
  void OnTaskInQueueEvent(const Vantor::Game::TaskManagement::TaskInQueueEvent& event);
  void OnRunnerBackpackEvent(const Vantor::Game::LevelObject::Components::Runner::RunnerBackpackEvent& event);
  bool InWhiteList(const Vantor::Game::Resources::Resource* resource) const;
  engine::Routine ShowRoutine(engine::Ref<engine::SceneObject> object, std::vector<Entry> values, std::string color);
  void StopListening();
  // How many numbers over `object` are still flying; forgets the ones that have landed.
  int FlyingOver(const engine::SceneObject& object);

  struct Flight {
    engine::Ref<engine::SceneObject> over;
    double landsAt = 0.0;
  };

  float _flightDuration = 1.0f;
  float _secondsBetweenResources = 0.3f;
  std::vector<const Vantor::Game::Resources::Resource*> _whiteList;
  engine::Ref<Vantor::Utils::Cache::CachablePrefab> _resourceValueDrawerItemPrefab;
  // The template the item is made from, by which objects place the numbers over themselves.
  const engine::Template* _itemTemplate = nullptr;
  bool _listening = false;
  std::vector<Flight> _flights;
};

}  // namespace Level
