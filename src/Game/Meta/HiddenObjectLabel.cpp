/*
 * Settles a level's hidden-object line once, on the first frame, from the level's number and the
 * player's saved counters. The level config gives the number, the number completes the counter
 * name kept in _name, and that name serves both the profile lookup and the search through the
 * world's MetaObjects. The outcome is either a localized text or a hidden line.
 */
#include "Game/Meta/HiddenObjectLabel.h"

#include "Game/Level/ActivePlayer.h"
#include "Game/Level/KestraLevel.h"
#include "Game/Level/KestraLevelConfig.h"
#include "Game/Meta/MetaObject.h"
#include "Game/Meta/NameNumber.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/content/Registration.h"

namespace Meta {

void HiddenObjectLabel::Describe(engine::TypeDescription<HiddenObjectLabel>& d) {
  d.Optional("label", &HiddenObjectLabel::label);
  d.Optional("resourceName", &HiddenObjectLabel::resourceName);
  d.Field("foundKey", &HiddenObjectLabel::foundKey);
  d.Field("notFoundKey", &HiddenObjectLabel::notFoundKey);
}

void HiddenObjectLabel::OnCreated() { ::Profile::KestraPlayerProfile::Initialize(); }

void HiddenObjectLabel::OnFirstFrame() {
  auto* level = ::Level::KestraLevel::ExistingInstance();
  const ::Level::KestraLevelConfig* config = level ? level->GameConfig() : nullptr;
  if (!config || config->IsBonus()) {
    HideLine();
    return;
  }
  // With resourceName "HiddenObject" and a level number of "7 (copy)", Leading gives 7 and _name
  // becomes HiddenObject7; without a leading digit it becomes HiddenObject0.
  _name = resourceName + std::to_string(NameNumber::Leading(config->LevelNum()).value_or(0));
  const ::Profile::KestraPlayerProfile* player = ::Level::ActivePlayer();
  const bool found = player && static_cast<int>(player->GetPersistentResourceCount(_name)) == 1;
  // A found item is destroyed by its own MetaObject, so the world search could miss it; the saved
  // count alone is enough to keep the line.
  if (!found && !LevelHidesIt()) {
    HideLine();
    return;
  }
  engine::ui::Text* text = label.Get();
  if (!text) text = GetSceneObject().GetComponent<engine::ui::Text>();
  if (text) text->SetText(::Vantor::Common::Localization::LocalizationManager::GetString(found ? foundKey : notFoundKey));
}

bool HiddenObjectLabel::LevelHidesIt() const {
  for (const MetaObject* object : GetSceneObject().GetWorld().FindObjectsOfType<MetaObject>(true)) {
    for (const auto* resource : object->metaResources) {
      if (resource && resource->Name() == _name) return true;
    }
  }
  return false;
}

void HiddenObjectLabel::HideLine() {
  // Hiding the parent takes the rest of the line along with the text; an object without a parent
  // hides itself.
  engine::Transform* parent = GetSceneObject().GetTransform().Parent();
  (parent ? parent->GetSceneObject() : GetSceneObject()).SetActive(false);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::HiddenObjectLabel, "HiddenObjectLabel")
