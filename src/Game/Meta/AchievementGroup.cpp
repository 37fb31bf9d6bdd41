/*
 * Binds the authored achievements and objects lists to their fields by name; both are optional, so
 * a group may omit either.
 */
#include "Game/Meta/AchievementGroup.h"

#include "engine/SceneObject.h"
#include "engine/content/Registration.h"

namespace Meta {

void AchievementGroup::Describe(engine::TypeDescription<AchievementGroup>& d) {
  d.Optional("achievements", &AchievementGroup::achievements);
  d.Optional("objects", &AchievementGroup::objects);
}

}  // namespace Meta

ENGINE_REGISTER_COMPONENT(Meta::AchievementGroup, "AchievementGroup")
