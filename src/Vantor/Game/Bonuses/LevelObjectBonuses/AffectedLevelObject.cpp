/*
 * Decides whether a level object matches one entry of a bonus, by its tags and its current state.
 * The wanted tags come from SetTarget or, failing that, from the JSON of the target template, read
 * at the first check and then cached.
 */
#include "Vantor/Game/Bonuses/LevelObjectBonuses/AffectedLevelObject.h"

#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/content/Registration.h"
#include "engine/content/Template.h"

namespace Vantor::Game::Bonuses::LevelObjectBonuses {

void AffectedLevelObject::Describe(engine::TypeDescription<AffectedLevelObject>& d) {
  d.Optional("targetGameObject", &AffectedLevelObject::_targetGameObject);
  d.Optional("levelObjectStatesList", &AffectedLevelObject::_levelObjectStatesList);
}

void AffectedLevelObject::SetTarget(Utils::Tags::TagCollection targetTags, LevelObject::LevelObjectStatesList states) {
  // This fills the cache, so TargetTags will not read the template.
  _targetLevelObjectTags = std::move(targetTags);
  _levelObjectStatesList = std::move(states);
}

const Utils::Tags::TagCollection& AffectedLevelObject::TargetTags() const {
  if (!_targetLevelObjectTags) {
    std::vector<std::string> tags;
    if (_targetGameObject) {
      const nlohmann::json& root = _targetGameObject->Root();
      // The root is const, and operator[] on a const JSON object needs an existing key, hence
      // contains first.
      if (root.contains("components") && root["components"].is_array()) {
        for (const auto& component : root["components"]) {
          if (component.value("type", std::string()) != "LevelObject") continue;
          if (component.contains("tagCollection") && component["tagCollection"].is_array()) {
            for (const auto& tag : component["tagCollection"]) {
              if (tag.is_string()) tags.push_back(tag.get<std::string>());
            }
          }
          // Only the first LevelObject component counts, even if it has no tags.
          break;
        }
      }
    }
    // Stored even when empty, so a missing template or tag list is not looked up again.
    _targetLevelObjectTags = Utils::Tags::TagCollection(std::move(tags));
  }
  return *_targetLevelObjectTags;
}

bool AffectedLevelObject::IsLevelObjectAffected(const LevelObject::LevelObject* levelObject) const {
  if (!levelObject) return false;
  // The whole collections must be equal; sharing some tags is not enough.
  return levelObject->TagCollection() == TargetTags() && _levelObjectStatesList.Contains(levelObject->CurrentStateName());
}

}  // namespace Vantor::Game::Bonuses::LevelObjectBonuses

ENGINE_REGISTER_RECORD(Vantor::Game::Bonuses::LevelObjectBonuses::AffectedLevelObject, "AffectedLevelObject")
