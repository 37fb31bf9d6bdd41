/*
 * Gives the map's components one null-aware way to the active player, so callers must check the
 * result.
 */
#include "Game/Map/MapProfile.h"

#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileManager.h"

namespace Map {

Profile::KestraPlayerProfile* ActiveMapProfile() {
  auto* store = Vantor::Common::Profiles::ProfileManager::ExistingInstance();
  return store ? store->GetActiveProfile<Profile::KestraPlayerProfile>() : nullptr;
}

}  // namespace Map
