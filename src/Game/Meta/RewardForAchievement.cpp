/*
 * Registers an achievement and its reward as the authored fields of a record, the element type of
 * RewardTable's list.
 */
#include "Game/Meta/RewardForAchievement.h"

#include "engine/content/Registration.h"

namespace Meta {

void RewardForAchievement::Describe(engine::TypeDescription<RewardForAchievement>& d) {
  d.Field("achievement", &RewardForAchievement::achievement);
  d.Field("reward", &RewardForAchievement::reward);
}

}  // namespace Meta

ENGINE_REGISTER_RECORD(Meta::RewardForAchievement, "RewardForAchievement")
