/*
 * Assembles a complete level from JSON text and runs it for task tests. Build merges the test's
 * records and scene objects with a fixed base scene, loads the result into a new LevelTestWorld
 * and steps one frame. The remaining helpers look things up in that running level or advance it,
 * so Build has to come first.
 */
#pragma once

#include <memory>
#include <string>

#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/LevelObject/Components/Work/OccupableWorkpoint.h"
#include "Vantor/Game/LevelObject/Components/Worker/WorkerComponent.h"
#include "Vantor/Game/Resources/Resource.h"
#include "Vantor/Game/TaskManagement/Task.h"
#include "Vantor/Game/TaskManagement/TaskManager.h"
#include "support/tasks/TaskContent.h"

namespace taskstest {

// A level for task-loop tests: a straight road from x = 0 to x = 30 (one edge), the base at 0, the
// task manager, a level with 20 wood and 10 stone, the test's own objects, and porters made from
// the real worker template.
class TaskTestLevel {
 public:
  // The leading comma lets the text be appended directly to the scene's object list, and several
  // porters can be joined by plain concatenation. The name goes in unescaped, so it must not
  // contain quotes or backslashes.
  static std::string Porter(const std::string& name, float x) {
    return R"(, {"name": ")" + name + R"(", "template": "units/Worker", "position": [)" + std::to_string(x) + ", 0]}";
  }

  // `objects` are more scene objects, each starting with a comma.
  void Build(const std::string& objects, const std::string& assets = "[]", const std::string& templates = "[]") {
    // The old world must be gone before the new one is constructed. Plain assignment would destroy
    // it afterwards, and its destructor would then reset the LevelPlatform state that the new
    // world had just set up.
    world.reset();
    // The assets text must be a JSON array, because the level record is appended to it.
    nlohmann::json records = nlohmann::json::parse(assets, nullptr, true, true);
    records.push_back(nlohmann::json::parse(R"({"id": "levels/T", "type": "TestLevelConfig", "onLevelResources": [
      {"resource": "resources/Wood", "count": 20, "resourceLimit": 100},
      {"resource": "resources/Stone", "count": 10, "resourceLimit": 100}]})"));
    // The level refers to its configuration by the id of the record added above, so the two must
    // stay the same. The extra objects follow the base entry, which is why each brings its own
    // comma; an empty string also works.
    const std::string scene = R"([
      {"id": "level", "name": "Level", "components": [{"type": "Level", "levelConfig": "levels/T"}]},
      {"id": "graph", "name": "NavGraph", "components": [{"type": "NavGraph",
        "vertices": [[0, 0], [30, 0]], "edges": [{"vertex1": 0, "vertex2": 1}]}]},
      {"id": "tasks", "name": "TaskManager", "components": [{"type": "TaskManager"}]},
      {"id": "base", "name": "Base", "tag": "Main Base", "position": [0, 0],
       "components": [{"type": "NavGraphPoint", "radius": 0.2}]})" +
                              objects + "]";
    world = std::make_unique<leveltest::LevelTestWorld>(TaskContent(scene, records.dump(), templates));
    world->Frames(1);  // objects announce their states; workers register
  }

  Vantor::Game::TaskManagement::TaskManager& Manager() const {
    return *Vantor::Game::TaskManagement::TaskManager::ExistingInstance();
  }
  // Takes the id without its "tasks/" prefix. An unknown id fails the test through Asset and
  // returns null.
  const Vantor::Game::TaskManagement::Task* TaskNamed(const std::string& id) const {
    return world->Asset<Vantor::Game::TaskManagement::Task>("tasks/" + id);
  }
  const Vantor::Game::Resources::Resource* ResourceNamed(const std::string& name) const {
    return world->Asset<Vantor::Game::Resources::Resource>("resources/" + name);
  }
  Vantor::Game::LevelObject::LevelObject* Object(const std::string& name) const { return world->LevelObjectNamed(name); }
  template <class T>
  T* Component(const std::string& name) const {
    engine::SceneObject* object = world->Object(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  Vantor::Game::LevelObject::Components::Worker::WorkerComponent* Worker(const std::string& name) const {
    return Component<Vantor::Game::LevelObject::Components::Worker::WorkerComponent>(name);
  }
  float Count(const std::string& resource) const { return world->Level()->GetResourceCount(ResourceNamed(resource)); }
  // Counts the occupied workpoints on the site and its children: a site with three spots, two of
  // them taken, gives 2. The site must exist, since the lookup result is used unchecked.
  int Occupied(const std::string& site) const {
    int count = 0;
    for (auto* spot : world->Object(site)->GetComponentsInChildren<Vantor::Game::LevelObject::Components::Work::OccupableWorkpoint>()) {
      count += spot->IsOcupied() ? 1 : 0;
    }
    return count;
  }
  // Converts to frames at 60 per second, the rate LevelTestWorld runs at. Adding 0.5 rounds to the
  // nearest frame instead of cutting off: 0.03 s is 1.8 frames and runs 2, while 0.005 s is 0.3
  // and runs none.
  void Seconds(float seconds) { world->Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Null until Build; each Build replaces it, which invalidates pointers obtained from the
  // previous level.
  std::unique_ptr<leveltest::LevelTestWorld> world;
};

}  // namespace taskstest
