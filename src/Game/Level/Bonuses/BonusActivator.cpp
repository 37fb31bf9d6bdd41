/*
 * Turns stored upgrade levels into level bonuses once, at creation. Each record pairs a resource,
 * whose persistent count in the player's profile is the upgrade level, with an ordered list of
 * bonuses. The level must already exist at that moment, because nothing retries later.
 */
#include "Game/Level/Bonuses/BonusActivator.h"

#include <string>

#include "Game/Level/ActivePlayer.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Game/Bonuses/Bonus.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/Log.h"
#include "engine/content/Registration.h"

namespace Level::Bonuses {

void BonusActivator::BonusByResource::Describe(engine::TypeDescription<BonusByResource>& d) {
  d.Field("resource", &BonusByResource::Resource);
  d.Optional("bonuses", &BonusByResource::Bonuses);
}

void BonusActivator::Describe(engine::TypeDescription<BonusActivator>& d) {
  d.Optional("bonusByResources", &BonusActivator::_bonusByResources);
}

void BonusActivator::OnCreated() {
  const auto* profile = ActivePlayer();
  auto* level = ::Vantor::Game::Level::Level::ExistingInstance();
  if (!profile || !level) return;
  for (const BonusByResource& record : _bonusByResources) {
    if (!record.Resource) continue;
    const int n = static_cast<int>(profile->GetPersistentResourceCount(record.Resource->Name()));
    // Zero means the upgrade is not owned, which is normal and so is not logged.
    if (n == 0) continue;
    if (n < 0 || n > static_cast<int>(record.Bonuses.size())) {
      engine::Log::Warning("Upgrade " + record.Resource->Name() + " = " + std::to_string(n) + " is outside its " +
                           std::to_string(record.Bonuses.size()) + " bonuses; ignored");
      continue;
    }
    // Levels count from 1 and the list from 0: level 2 of 3 adds the bonus at index 1. Lower
    // levels are not added as well.
    level->AddBonus(record.Bonuses[static_cast<std::size_t>(n - 1)]);
  }
}

}  // namespace Level::Bonuses

ENGINE_REGISTER_RECORD(Level::Bonuses::BonusActivator::BonusByResource, "BonusByResource")
ENGINE_REGISTER_COMPONENT(Level::Bonuses::BonusActivator, "BonusActivator")
