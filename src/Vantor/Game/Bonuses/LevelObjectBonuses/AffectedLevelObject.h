#pragma once

#include <optional>

#include "Vantor/Game/LevelObject/LevelObjectStatesList.h"
#include "Vantor/Utils/Tags/TagCollection.h"

namespace engine {
class Template;
template <class T>
class TypeDescription;
}  // namespace engine

namespace Vantor::Game::LevelObject {
class LevelObject;
}

namespace Vantor::Game::Bonuses::LevelObjectBonuses {

// Which level objects a bonus affects: those that look like the target level object (the same
// tags) and are in one of the listed states.
class AffectedLevelObject {
 public:
  // Authored fields: targetGameObject (a level-object template), levelObjectStatesList.
  static void Describe(engine::TypeDescription<AffectedLevelObject>& d);

  // The object is affected when its tags equal the target's and the list holds its current state.
  bool IsLevelObjectAffected(const LevelObject::LevelObject* levelObject) const;

  // For records made in code: the target's tags and the states.
  void SetTarget(Utils::Tags::TagCollection targetTags, LevelObject::LevelObjectStatesList states);

 private:
  // The tags of the target: on first use, read from the level-object component of the template's
  // root object, and kept.
  const Utils::Tags::TagCollection& TargetTags() const;

  const engine::Template* _targetGameObject = nullptr;
  LevelObject::LevelObjectStatesList _levelObjectStatesList;
  mutable std::optional<Utils::Tags::TagCollection> _targetLevelObjectTags;
};

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses
