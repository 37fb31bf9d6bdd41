#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Vantor/Game/Level/LevelConditionEvent.h"
#include "Vantor/Game/Level/LevelMouseEvent.h"
#include "Vantor/Game/LevelObject/LevelObjectEvent.h"
#include "Vantor/Game/Resources/LimitedResourceValue.h"
#include "Vantor/Game/Resources/ResourceValueEvent.h"
#include "Vantor/Utils/Singleton/SceneSingleton.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
class Component;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Vantor::Game::Bonuses {
class Bonus;
}
namespace Vantor::Game::LevelObject {
class LevelObject;
}
namespace Vantor::Game::TaskManagement {
class Task;
}
namespace Vantor::Game::Resources {
class Resource;
}  // namespace Vantor::Game::Resources

namespace Vantor::Game::Level {

class IOnLevelMouseHandler;
class LevelConfig;

// The running level, one per level scene (Level::Instance()): the level clock, the start, pause
// and completion flags, the stock of resources with their limits, the enabled level objects, the
// active bonuses and the pointer pass that finds the level object (or the background) under the
// pointer and raises LevelMouseEvents for it. It starts the configuration's conditions and ends the
// level when the win conditions are all complete or a loss condition completes.
class Level : public Utils::Singleton::SceneSingleton<Level> {
 public:
  // The diagnostics' game speeds.
  enum class CheatSpeed { Slow = 0, Normal = 1, Fast = 2 };
  static constexpr float CheatResourcesAmount = 1000.0f;
  // 0.2, 1 and 3.
  static float CheatTimeScale(CheatSpeed speed);

  // Authored fields: levelConfig.
  static void Describe(engine::TypeDescription<Level>& d);

  void Init() override;
  void OnFrame() override;
  void OnDestroyed() override;

  bool Started() const { return _started; }
  // Setting true announces LevelStarted.
  void SetStarted(bool started);
  bool Paused() const { return _paused; }
  // Pauses or resumes sound and game time and announces it, on every call.
  void SetPaused(bool paused);
  bool Complete() const { return _complete; }
  bool IgnoreMouse() const { return _ignoreMouse; }
  void SetIgnoreMouse(bool ignoreMouse) { _ignoreMouse = ignoreMouse; }
  float CurrentLevelTime() const { return _currentLevelTime; }
  Vantor::Game::Level::LevelConfig* LevelConfig() const { return _levelConfig; }
  void SetLevelConfig(Vantor::Game::Level::LevelConfig* config) { _levelConfig = config; }
  // The enabled level objects in the order they were enabled.
  std::vector<LevelObject::LevelObject*> LevelObjects() const;
  // The level's stock records, in the order they were made.
  std::vector<Resources::LimitedResourceValue*> OnLevelResources() const;

  bool IsTaskAllowed(const TaskManagement::Task* task) const;

  float GetResourceCount(const Resources::Resource* resource);
  int GetResourceLimit(const Resources::Resource* resource);
  void ModifyResourceLimit(const Resources::Resource* resource, int limitModifier);
  void ModifyResourceCount(const Resources::ResourceValue& resourceValue);
  // Adds a signed change; the amount stays within 0 and the limit.
  void ModifyResourceCount(const Resources::Resource* resource, float count);

  int GetLevelObjectsCountByTags(const std::vector<std::string>& tags) const;
  LevelObject::LevelObject* GetLevelObjectByTags(const std::vector<std::string>& tags) const;
  void GetLevelObjectsByTags(const std::vector<std::string>& tags,
                             std::vector<LevelObject::LevelObject*>& collection) const;

  // The diagnostics' cheats; each does nothing while cheats are off (Common::Cheats).
  // Adds CheatResourcesAmount of each resource the configuration's CheatResourcesNames names
  // (within the level's limits; names of no resource are passed over).
  void GrantCheatResources();
  // Runs the game at that speed from now on, over pauses too, until the level is left.
  void SetCheatSpeed(CheatSpeed speed);
  CheatSpeed DebugCheatSpeed() const { return _debugCheatSpeed; }
  // Wins the level as its win conditions would: the level is complete and LevelComplete is sent.
  void WinByCheat();

  void AddBonus(Bonuses::Bonus* bonus);
  void RemoveBonus(Bonuses::Bonus* bonus);
  // The registered bonuses of class T or derived from it, in the order they were added.
  template <class T>
  std::vector<T*> GetBonuses() const {
    std::vector<T*> found;
    for (Bonuses::Bonus* bonus : _bonuses) {
      if (auto* typed = dynamic_cast<T*>(bonus)) found.push_back(typed);
    }
    return found;
  }

 private:
  struct ColliderEntry {
    engine::Ref<engine::Collider2D> collider;
    engine::Ref<engine::Component> handler;  // the IOnLevelMouseHandler found on its object, if any
  };

  void OnLevelObjectEvent(const LevelObject::LevelObjectEvent& event);
  void OnLevelConditionEvent(const LevelConditionEvent& event);
  Resources::LimitedResourceValue& GetLevelResource(const Resources::Resource* resource);
  void ModifyResourceCount(const Resources::Resource* resource, float count,
                           std::vector<const Resources::Resource*>& spreading);
  void DispatchResourceEvent(Resources::ResourceValueEventType eventType, Resources::ResourceValue& record) const;
  void PointerPass();
  IOnLevelMouseHandler* HandlerOn(engine::Collider2D& collider);
  void DispatchMouseEvent(LevelMouseEventType eventType, IOnLevelMouseHandler* handler) const;

  Vantor::Game::Level::LevelConfig* _levelConfig = nullptr;
  bool _started = false;
  bool _complete = false;
  bool _paused = false;
  bool _ignoreMouse = false;
  bool _initialized = false;
  // Kept in the order of enabling; a removal leaves the others where they are, so lookups by tags
  // pick the same object on every run.
  std::vector<engine::Ref<LevelObject::LevelObject>> _levelObjects;
  std::vector<Bonuses::Bonus*> _bonuses;
  engine::Ref<engine::Component> _activeMouseHandler;
  // By collider instance id (never reused); entries of destroyed colliders are dropped.
  std::unordered_map<int, ColliderEntry> _onLevelMouseHandlerByCollider;
  // Records stay where they are: events and listeners hold them.
  std::vector<std::unique_ptr<Resources::LimitedResourceValue>> _onLevelResources;
  float _currentLevelTime = 0.0f;
  CheatSpeed _debugCheatSpeed = CheatSpeed::Normal;
};

}  // namespace Vantor::Game::Level
