#include "Vantor/Game/Bonuses/LevelObjectBonuses/AffectedLevelObject.h"

#include <string>
#include <vector>

#include "Vantor/Game/LevelObject/LevelObject.h"
#include "engine/content/ContentDatabase.h"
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

namespace {

// The tag list of a level-object component record, when it names one.
bool AffectedLevelObjectReadTags(const nlohmann::json& component, std::vector<std::string>& tags) {
  if (!component.is_object() || !component.contains("tagCollection") || !component["tagCollection"].is_array()) return false;
  for (const auto& tag : component["tagCollection"]) {
    if (tag.is_string()) tags.push_back(tag.get<std::string>());
  }
  return true;
}

}  // namespace

const Utils::Tags::TagCollection& AffectedLevelObject::TargetTags() const {
  if (!_targetLevelObjectTags) {
    std::vector<std::string> tags;
    // A template may be another template with overrides (a builder is a porter with its own tags):
    // the nearest override of the root's level object wins, then the root's own component, then
    // the template it is made from. The depth guard stops a template that names itself.
    const engine::Template* current = _targetGameObject;
    for (int depth = 0; current && depth < 16; ++depth) {
      const nlohmann::json& root = current->Root();
      if (root.contains("overrides") && root["overrides"].is_object() && root["overrides"].contains("#/LevelObject") &&
          AffectedLevelObjectReadTags(root["overrides"]["#/LevelObject"], tags)) {
        break;
      }
      bool found = false;
      if (root.contains("components") && root["components"].is_array()) {
        for (const auto& component : root["components"]) {
          if (component.value("type", std::string()) != "LevelObject") continue;
          found = true;
          AffectedLevelObjectReadTags(component, tags);
          break;
        }
      }
      if (found || !root.contains("template") || !root["template"].is_string()) break;
      current = current->Database().FindTemplate(root["template"].get<std::string>());
    }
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
