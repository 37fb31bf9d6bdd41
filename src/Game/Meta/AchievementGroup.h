#pragma once

#include <vector>

#include "Game/Meta/Achievements.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Meta {

// Authoring data that ties a group of achievements to the scene objects that present them (the
// icons of one building or shelf of the map). It has no behaviour of its own.
//
//   {"type": "AchievementGroup", "achievements": ["BONUS_LEVEL_COMPLETE"], "objects": ["#v0"]}
class AchievementGroup : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<AchievementGroup>& d);

  std::vector<Achievements> achievements;
  std::vector<engine::Ref<engine::SceneObject>> objects;
};

}  // namespace Meta
